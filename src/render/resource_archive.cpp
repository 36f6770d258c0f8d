// Reading the resource archives: tables read once and checked against the file, files on demand.
#include "render/resource_archive.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/paths.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

// Builds a little-endian value byte by byte, so neither the host's byte order nor the alignment of
// p matters: 10 02 00 00 (hex) gives 0x210.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads exactly `count` bytes at `offset`; false when the stream ends first.
bool ReadAt(std::ifstream& stream, uint64_t offset, uint8_t* into, std::size_t count) {
  // An earlier read that hit the end leaves the stream's failure flags set, and every later read
  // would fail without this.
  stream.clear();
  stream.seekg(static_cast<std::streamoff>(offset));
  stream.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(stream.gcount()) == count;
}

// The file is also opened, so one that exists but cannot be read counts as missing. The error code
// keeps the file system query from throwing.
bool LooseFileExists(std::string_view path) {
  const fs::path file = platform::ResolvePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  return std::ifstream(file, std::ios::binary).is_open();
}

// Borrowed, not owned; null selects the fallback in CurrentResourceArchives.
ResourceArchives* gInstalledArchives = nullptr;

}  // namespace

// ---- ResourceArchive --------------------------------------------------------------------------

ResourceArchive::ResourceArchive(std::string gamePath, std::size_t nameCapacity, platform::Log* log)
    : gamePath_(std::move(gamePath)), capacity_(nameCapacity), log_(log) {}

// Can be called before every lookup: once the archive is open or refused, the first line answers
// at once. A missing file leaves the state closed, so a later call tries again and finds a file
// that has appeared since.
bool ResourceArchive::Open() {
  if (state_ != State::kClosed) return state_ == State::kOpen;
  const fs::path file = platform::ResolvePath(gamePath_);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  stream_.open(file, std::ios::binary);
  if (!stream_.is_open()) return false;
  stream_.seekg(0, std::ios::end);
  const std::streamoff end = stream_.tellg();
  if (end < 0) {
    Refuse("its length cannot be read");
    return false;
  }
  if (!ReadTables(static_cast<uint64_t>(end))) return false;  // refused, and logged why
  // Set only after both tables have been read, so an open archive always has complete entries.
  state_ = State::kOpen;
  return true;
}

// The header holds the magic at byte 0, the file count at 4, the name key at 8 and the directory's
// offset at 12.
bool ResourceArchive::ReadTables(uint64_t fileSize) {
  uint8_t header[kArchiveHeaderBytes];
  if (fileSize < kArchiveHeaderBytes || !ReadAt(stream_, 0, header, sizeof header)) {
    Refuse("it is " + std::to_string(fileSize) + " bytes long, shorter than its header");
    return false;
  }
  if (ReadU32(header) != kArchiveMagic) {
    Refuse("it does not start with the archive magic \"AR\"");
    return false;
  }
  const uint32_t count = ReadU32(header + 4);
  // A count of 500 with a capacity of 300 serves 300. The surplus files are ignored, and the
  // archive stays usable.
  const std::size_t served = std::min<std::size_t>(count, capacity_);
  if (count > capacity_ && log_ != nullptr) {
    log_->Write("Resource archive %s holds %u files; only the first %zu are used\n",
                gamePath_.c_str(), count, capacity_);
  }
  // Names must come first: they create the entries, and ReadDirectory takes its record count from
  // them.
  return ReadNames(ReadU32(header + 8), served, fileSize) &&
         ReadDirectory(ReadU32(header + 12), fileSize);
}

// Walks names stored back to back, each a length byte followed by that many characters. A name can
// only be located by passing over those before it, so one that overruns refuses the whole archive.
bool ResourceArchive::ReadNames(uint32_t nameKey, std::size_t count, uint64_t fileSize) {
  // Each name takes at most 256 bytes, so this is all the table can span.
  const uint64_t span = std::min<uint64_t>(
      fileSize - kArchiveHeaderBytes, static_cast<uint64_t>(count) * (kArchiveMaxNameBytes + 1));
  std::vector<uint8_t> table(static_cast<std::size_t>(span));
  if (!ReadAt(stream_, kArchiveHeaderBytes, table.data(), table.size())) {
    Refuse("its name table cannot be read");
    return false;
  }
  entries_.assign(count, Entry{});
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t length = at < table.size() ? table[at] : 0;
    // The position is tested first so that the subtraction cannot wrap below zero. In a table of
    // 20 bytes, a name at 15 has 20 - 15 - 1 = 4 bytes left: length 4 fits, 5 is refused.
    if (at >= table.size() || table.size() - at - 1 < length) {
      Refuse("name " + std::to_string(i + 1) + " of " + std::to_string(count) +
             " runs past the end of the file");
      return false;
    }
    std::string& name = entries_[i].name;
    name.assign(reinterpret_cast<const char*>(&table[at + 1]), length);
    // Whole 32-bit words are scrambled with the key's bytes in little-endian order.
    for (std::size_t b = 0; b < length / 4 * 4; ++b) {
      // With the key 0x04030201, bytes 0 to 3 are xored with 1, 2, 3 and 4, then the pattern
      // repeats. A name of 10 characters has 8 scrambled; the last two are stored plainly.
      name[b] =
          static_cast<char>(static_cast<uint8_t>(name[b]) ^ ((nameKey >> (8 * (b % 4))) & 0xFF));
    }
    // Both forms are worked out once here, so Find only has to convert the path it is asked for.
    entries_[i].spelled = platform::SpellGamePath(name);
    entries_[i].folded = platform::FoldGamePath(name);
    at += 1 + length;
  }
  return true;
}

bool ResourceArchive::ReadDirectory(uint32_t directoryOffset, uint64_t fileSize) {
  const uint64_t bytes = static_cast<uint64_t>(entries_.size()) * kArchiveEntryBytes;
  // Capped at the file's size, so a table that cannot fit does not cause a larger allocation
  // before the check below refuses it.
  std::vector<uint8_t> directory(static_cast<std::size_t>(std::min(bytes, fileSize)));
  // The sum is made in 64 bits and cannot wrap. Once it passes, the buffer holds every record in
  // full, which the loop relies on.
  if (directoryOffset + bytes > fileSize ||
      !ReadAt(stream_, directoryOffset, directory.data(), directory.size())) {
    Refuse("its directory of " + std::to_string(entries_.size()) + " entries at offset " +
           std::to_string(directoryOffset) + " runs past the end of the file (" +
           std::to_string(fileSize) + " bytes)");
    return false;
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const uint8_t* record = &directory[i * kArchiveEntryBytes];
    entry.offset = ReadU32(record + 4);
    entry.size = ReadU32(record + 8);
    entry.key = record[12];
    // Also summed in 64 bits: offset 4294967290 plus size 10 would wrap to 4 in 32 bits and appear
    // to fit.
    entry.valid = static_cast<uint64_t>(entry.offset) + entry.size <= fileSize;
    // A bad entry is only marked, not removed. Find, Read and Names skip it, and the other files
    // stay available.
    if (!entry.valid && log_ != nullptr) {
      log_->Write(
          "Resource archive %s: the data of %s (%u bytes at offset %u) lies outside the "
          "file; it is left out\n",
          gamePath_.c_str(), entry.name.c_str(), entry.size, entry.offset);
    }
  }
  return true;
}

// Final for this object: Open returns false from now on without trying again, so the reason is
// logged once. With the entries cleared, Find matches nothing.
void ResourceArchive::Refuse(const std::string& reason) {
  if (log_ != nullptr) {
    log_->Write("Resource archive %s is not used: %s\n", gamePath_.c_str(), reason.c_str());
  }
  stream_.close();
  entries_.clear();
  state_ = State::kRefused;
}

// Returns an index for Read. Among entries whose folded names match, an exact spelling wins at
// once; otherwise the one whose spelling sorts first is taken, so the choice does not depend on
// their order in the archive.
std::optional<std::size_t> ResourceArchive::Find(std::string_view path) const {
  // The archive keeps names as they were spelled on disk ("Data\menu\Surfaces\x.dds") while the
  // game asks in its own spelling ("data\menu\surfaces\x.dds"): they must meet as they would on
  // the disk, or a folder holding only the archive loses files that loose folders show.
  const std::string spelled = platform::SpellGamePath(path);
  const std::string folded = platform::FoldGamePath(path);
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (!entry.valid || entry.folded != folded) continue;
    if (entry.spelled == spelled) return i;
    if (!best || entry.spelled < entries_[*best].spelled) best = i;
  }
  return best;
}

// Reads into a local buffer and moves it out at the end, so `out` is untouched on failure.
bool ResourceArchive::Read(std::size_t index, std::vector<uint8_t>& out) {
  if (index >= entries_.size() || !entries_[index].valid) return false;
  const Entry& entry = entries_[index];
  std::vector<uint8_t> bytes(entry.size);
  if (!ReadAt(stream_, entry.offset, bytes.data(), bytes.size())) {
    if (log_ != nullptr) {
      log_->Write("Resource archive %s: %s could not be read in full\n", gamePath_.c_str(),
                  entry.name.c_str());
    }
    return false;
  }
  // Files shorter than the scrambled stretch are scrambled only as far as they go.
  const std::size_t scrambled = std::min(bytes.size(), kArchiveScrambledBytes);
  // The entry's single key byte is applied to each of these bytes; the rest of the file is stored
  // plainly.
  for (std::size_t i = 0; i < scrambled; ++i) bytes[i] ^= entry.key;
  out = std::move(bytes);
  return true;
}

// Gives the unscrambled names in archive order, neither folded nor respelled. The list is empty
// until the archive has been opened.
std::vector<std::string> ResourceArchive::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) {
    if (entry.valid) names.push_back(entry.name);
  }
  return names;
}

// ---- ResourceArchives -------------------------------------------------------------------------

ResourceArchives::ResourceArchives(platform::Log* log, std::string mainPath, std::string customPath)
    : main_(std::move(mainPath), kMainArchiveNames, log),
      custom_(std::move(customPath), kCustomArchiveNames, log) {}

// The results can be ignored: an archive that did not open has no entries and simply finds
// nothing.
void ResourceArchives::Open() {
  main_.Open();
  custom_.Open();
}

bool ResourceArchives::Read(std::string_view path, std::vector<uint8_t>& out) {
  main_.Open();
  // The main archive takes precedence. If it lists the file but the read fails, that failure is
  // returned and the custom archive is not tried.
  if (std::optional<std::size_t> index = main_.Find(path)) return main_.Read(*index, out);
  // The custom archive is opened only once a lookup misses the main one.
  custom_.Open();
  if (std::optional<std::size_t> index = custom_.Find(path)) return custom_.Read(*index, out);
  // Loose files are not tried here, although Exists counts them; false means that neither archive
  // supplied the file.
  return false;
}

bool ResourceArchives::Exists(std::string_view path) {
  // Both tables are consulted whether or not an earlier lookup had opened them.
  Open();
  if (main_.Find(path) || custom_.Find(path)) return true;
  return LooseFileExists(path);
}

// ---- The program's archives -------------------------------------------------------------------

void UseResourceArchives(ResourceArchives* archives) {
  // The caller keeps ownership and must keep the object alive while it is installed. Passing null
  // brings the fallback back.
  gInstalledArchives = archives;
}

ResourceArchives& CurrentResourceArchives() {
  if (gInstalledArchives != nullptr) return *gInstalledArchives;
  // Built on the first call that finds nothing installed, then kept, so its opened tables serve
  // later lookups.
  static ResourceArchives fallback;
  return fallback;
}

bool ReadResource(std::string_view path, std::vector<uint8_t>& out) {
  // The current set is looked up on every call, so a newly installed one takes effect at the next
  // read.
  return CurrentResourceArchives().Read(path, out);
}

bool ResourceExists(std::string_view path) {
  return CurrentResourceArchives().Exists(path);
}

}  // namespace vantrel
