// Where the generator puts its files: the program folder, written only where bytes change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::assetgen {

// The program folder the generator fills. Game paths ("Data\Game\Hero\Run.dds") are turned into
// files below the root; a folder that already exists under another letter case is reused, so
// the game's case-insensitive resolver never meets two spellings of one folder.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes `bytes` at `gamePath` unless the file already holds exactly these bytes, so that an
  // unchanged output keeps its time stamp and whatever depends on it stays built. The file is
  // replaced whole through a temporary file. Fails with a reason when the folder cannot be made,
  // the file cannot be written, or the same path is written twice in one run (two recipes claim
  // one file).
  bool Write(std::string_view gamePath, const std::vector<uint8_t>& bytes, std::string& error);

  // The file a game path lands on.
  std::filesystem::path FileFor(std::string_view gamePath) const;

  int WrittenCount() const { return written_; }
  int UnchangedCount() const { return unchanged_; }

 private:
  std::filesystem::path root_;
  std::set<std::string> claimed_;  // lower-case game paths written in this run
  int written_ = 0;
  int unchanged_ = 0;
};

// The source files one generation step has read, for the depfile that tells the build when the
// step must run again.
class SourceLog {
 public:
  // Reads a whole file as bytes and records it. False when it cannot be read.
  bool Read(const std::filesystem::path& file, std::string& contents);
  // Records a file read some other way (a font file opened by FreeType).
  void Note(const std::filesystem::path& file);

  // A Make-style depfile: "target: source source ...", with spaces escaped.
  std::string Depfile(const std::string& target) const;

 private:
  std::set<std::string> files_;
};

}  // namespace vantrel::assetgen
