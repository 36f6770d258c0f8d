// Writing generated files into the program folder, and the record of the sources read.
#include "assetgen/output_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {

namespace fs = std::filesystem;

namespace {

// The entry of `folder` equal to `name` without regard to case, or `name` itself.
std::string ExistingSpelling(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // An exact match wins without listing the folder.
  if (fs::exists(folder / name, ec)) return name;
  std::string found;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string entryName = entry.path().filename().string();
    // Directory order is unspecified, so among several matches the smallest name is taken, DATA
    // before Data, to give the same answer on each run.
    if (Lower(entryName) == Lower(name) && (found.empty() || entryName < found)) found = entryName;
  }
  return found.empty() ? name : found;
}

// Compares the sizes first, so a file of another length is never read. A missing file sets ec and
// counts as different.
bool SameContents(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (fs::file_size(file, ec) != bytes.size() || ec) return false;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

}  // namespace

// Resolves the backslash-separated parts one by one, each inside the folder found so far. For
// data\game with an existing Data, the first part becomes Data and game is then looked up in
// there. Empty parts and "." are skipped.
fs::path OutputFolder::FileFor(std::string_view gamePath) const {
  fs::path file = root_;
  std::size_t start = 0;
  while (start <= gamePath.size()) {
    std::size_t end = gamePath.find('\\', start);
    if (end == std::string_view::npos) end = gamePath.size();
    const std::string part(gamePath.substr(start, end - start));
    if (!part.empty() && part != ".") file /= ExistingSpelling(file, part);
    start = end + 1;
  }
  return file;
}

bool OutputFolder::Write(std::string_view gamePath, const std::vector<uint8_t>& bytes,
                         std::string& error) {
  // The path is claimed before anything is written and stays claimed if the write fails, so a
  // second try through the same object is refused as well.
  if (!claimed_.insert(Lower(gamePath)).second) {
    error = std::string(gamePath) + " is made twice";
    return false;
  }
  const fs::path file = FileFor(gamePath);
  if (SameContents(file, bytes)) {
    ++unchanged_;
    return true;
  }
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // The temporary file lies beside its target, so the rename stays in one folder and puts the
  // whole file in place in one step.
  const fs::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  ++written_;
  return true;
}

bool SourceLog::Read(const fs::path& file, std::string& contents) {
  // Noted before opening, so a source that cannot be read still appears in the depfile.
  Note(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void SourceLog::Note(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  // Normalising the absolute path makes /a/x/../b.txt and /a/b.txt one entry. If no absolute path
  // can be formed, the path is kept as given.
  files_.insert((ec ? file : absolute).lexically_normal().string());
}

// Spaces and # get a backslash and $ is doubled, as Make expects. The set is sorted, so the same
// sources give the same text whatever order they were read in.
std::string SourceLog::Depfile(const std::string& target) const {
  auto escape = [](const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == ' ' || c == '#') out += '\\';
      if (c == '$') out += '$';
      out += c;
    }
    return out;
  };
  std::string text = escape(target) + ":";
  for (const std::string& file : files_) text += " \\\n  " + escape(file);
  return text + "\n";
}

}  // namespace vantrel::assetgen
