// The read-only resource archives Data\data.arf and Data\customdata.arf that every loader asks
// for a file's bytes before it opens the loose file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Log;
}

namespace vantrel {

// The archive format, all integers unsigned 32-bit little-endian:
//   header     magic 0x00005241 ("AR\0\0"), file count, name key, directory offset;
//   names      from byte 16, one per file: a length byte L, then L bytes whose first L / 4 whole
//              32-bit words are exclusive-or'd with the name key (the last L % 4 bytes are plain);
//   directory  at the directory offset, 16 bytes per file in name order: a word nobody reads,
//              data offset, data size, data key;
//   data       anywhere; the first 20 bytes of each file are exclusive-or'd with the lowest byte of
//              its data key.
constexpr uint32_t kArchiveMagic = 0x00005241;
constexpr std::size_t kArchiveHeaderBytes = 16;
constexpr std::size_t kArchiveEntryBytes = 16;
constexpr std::size_t kArchiveScrambledBytes = 20;  // leading bytes of each file's data
constexpr std::size_t kArchiveMaxNameBytes = 255;   // a name's length is one byte

// How many files each archive serves: the game's name tables hold this many names.
constexpr std::size_t kMainArchiveNames = 1000;
constexpr std::size_t kCustomArchiveNames = 100;

constexpr const char* kMainArchivePath = "Data\\data.arf";
constexpr const char* kCustomArchivePath = "Data\\customdata.arf";

// One archive file: its names and directory, read once, and the open stream its files are read
// from for the rest of the program.
class ResourceArchive {
 public:
  // `gamePath` is resolved like every game path (backslashes, any letter case) at each opening
  // attempt. Problems with the archive are written to `log` when one is given.
  ResourceArchive(std::string gamePath, std::size_t nameCapacity, platform::Log* log = nullptr);

  // Reads the header, names and directory unless that has been done. A file that cannot be
  // opened leaves the archive closed and empty, to be tried again at the next call (it may appear
  // later). A malformed file (wrong magic, names or directory past its end) is refused with one
  // log line and stays refused: the archive serves nothing. An archive with more files than
  // `nameCapacity` serves only the first `nameCapacity`; an entry whose data lies outside the file
  // is left out. Returns whether the archive is open.
  bool Open();
  bool IsOpen() const { return state_ == State::kOpen; }

  // The served entry that names the same file as `path` under the loose-file resolver's rules
  // (letter case, backslash or slash, "." components do not matter; see platform::ResolvePath):
  // the one spelled like `path` when there is one, otherwise the byte-order smallest spelling.
  std::optional<std::size_t> Find(std::string_view path) const;
  // Reads entry `index` (from Find) into `out` and undoes its scrambling. False, with `out`
  // untouched, for an unknown index or when the file can no longer be read in full.
  bool Read(std::size_t index, std::vector<uint8_t>& out);

  // The decoded names of the served entries, in archive order.
  std::vector<std::string> Names() const;

 private:
  enum class State { kClosed, kOpen, kRefused };
  struct Entry {
    std::string name;
    std::string spelled;  // the name in platform::SpellGamePath's spelling ...
    std::string folded;   // ... and in FoldGamePath's, which lookups compare
    uint32_t offset = 0;
    uint32_t size = 0;
    uint8_t key = 0;
    bool valid = false;  // its data lies inside the file
  };

  bool ReadTables(uint64_t fileSize);
  bool ReadNames(uint32_t nameKey, std::size_t count, uint64_t fileSize);
  bool ReadDirectory(uint32_t directoryOffset, uint64_t fileSize);
  void Refuse(const std::string& reason);

  std::string gamePath_;
  std::size_t capacity_;
  platform::Log* log_;
  State state_ = State::kClosed;
  std::ifstream stream_;
  std::vector<Entry> entries_;
};

// The main and the custom archive, asked in that order.
class ResourceArchives {
 public:
  explicit ResourceArchives(platform::Log* log = nullptr, std::string mainPath = kMainArchivePath,
                            std::string customPath = kCustomArchivePath);

  // Opens both archives now, so that problems with them are logged at start-up. Without this
  // call they open at the first lookup; either way a missing archive is retried at every lookup.
  void Open();

  // The bytes of the file that the game would open at `path`: from the main archive when it holds
  // the path (as ResourceArchive::Find matches it), else from the custom archive. False, with
  // `out` untouched, when neither holds it: the caller then reads the loose file.
  bool Read(std::string_view path, std::vector<uint8_t>& out);
  // True when an archive holds `path` (matched as Read matches it, so what Exists reports is what
  // Read serves), or when a readable regular file lies at `path` on disk.
  bool Exists(std::string_view path);

  ResourceArchive& Main() { return main_; }
  ResourceArchive& Custom() { return custom_; }

 private:
  ResourceArchive main_;
  ResourceArchive custom_;
};

// The archives that ReadResource and ResourceExists serve from: the program installs its own at
// start-up and removes them (nullptr) before they are destroyed. While none is installed, a
// program-wide set for the current folder, opened at its first lookup and logging nowhere, is used.
void UseResourceArchives(ResourceArchives* archives);
ResourceArchives& CurrentResourceArchives();

// CurrentResourceArchives().Read and .Exists: what every loader calls before the loose file.
bool ReadResource(std::string_view path, std::vector<uint8_t>& out);
bool ResourceExists(std::string_view path);

}  // namespace vantrel
