// Archive layout: header, scrambled names, directory, then the files' data in name order.
#include "render/resource_archive_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "platform/file_read.h"
#include "platform/paths.h"
#include "render/resource_archive.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

// Stores the value lowest byte first, whatever the host's byte order. It overwrites bytes in
// place, so `out` must already reach at least to at + 4.
void PutU32(std::vector<uint8_t>& out, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Sorting lower-case copies of the names puts any two that match side by side, so one pass over
// neighbours finds a clash. The names in `files` keep their own letter case.
bool CheckNames(const std::vector<ArchiveFile>& files, std::string& error) {
  std::vector<std::string> folded;
  for (const ArchiveFile& file : files) {
    if (file.name.empty() || file.name.size() > kArchiveMaxNameBytes) {
      error = "the name \"" + file.name + "\" is empty or longer than 255 bytes";
      return false;
    }
    std::string lower = file.name;
    // Folds A to Z only; any other byte is compared as it stands, independent of the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    folded.push_back(std::move(lower));
  }
  std::sort(folded.begin(), folded.end());
  auto twin = std::adjacent_find(folded.begin(), folded.end());
  if (twin != folded.end()) {
    error = "two files are both named \"" + *twin + "\" when letter case is ignored";
    return false;
  }
  return true;
}

}  // namespace

bool BuildArchive(const std::vector<ArchiveFile>& files, uint32_t seed, std::vector<uint8_t>& out,
                  std::string& error) {
  if (!CheckNames(files, error)) return false;
  std::mt19937 keys(seed);
  // The generator is drawn from once for the name key, then once per file in order. Changing that
  // order changes the archive a given seed produces.
  const uint32_t nameKey = static_cast<uint32_t>(keys());

  uint64_t namesBytes = 0;
  uint64_t dataBytes = 0;
  for (const ArchiveFile& file : files) {
    namesBytes += 1 + file.name.size();
    dataBytes += file.bytes.size();
  }
  // For two files with names of 5 and 7 bytes, the names take 6 + 8 = 14 bytes, so the directory
  // starts at 30 and the data at 30 + 2 * 16 = 62.
  const uint64_t directoryOffset = kArchiveHeaderBytes + namesBytes;
  const uint64_t dataOffset = directoryOffset + files.size() * kArchiveEntryBytes;
  // The sums are 64-bit, so the total cannot wrap before this test. Passing it also makes the
  // 32-bit casts below lossless.
  if (dataOffset + dataBytes > UINT32_MAX) {
    error = "the archive would pass 4 GiB, beyond what its 32-bit offsets can address";
    return false;
  }

  // The buffer starts zeroed, which leaves the first word of each directory entry 0, as nothing
  // below writes it.
  std::vector<uint8_t> archive(static_cast<std::size_t>(dataOffset + dataBytes));
  PutU32(archive, 0, kArchiveMagic);
  PutU32(archive, 4, static_cast<uint32_t>(files.size()));
  PutU32(archive, 8, nameKey);
  PutU32(archive, 12, static_cast<uint32_t>(directoryOffset));
  std::size_t nameAt = kArchiveHeaderBytes;
  std::size_t entryAt = static_cast<std::size_t>(directoryOffset);
  std::size_t dataAt = static_cast<std::size_t>(dataOffset);
  for (const ArchiveFile& file : files) {
    const std::size_t length = file.name.size();
    archive[nameAt++] = static_cast<uint8_t>(length);
    for (std::size_t b = 0; b < length; ++b) {
      // Byte b takes key byte b % 4, lowest first, matching a little-endian word. In a 10-byte
      // name, bytes 0 to 7 are scrambled and the last two stay plain.
      const uint8_t key = b < length / 4 * 4 ? static_cast<uint8_t>(nameKey >> (8 * (b % 4))) : 0;
      archive[nameAt++] = static_cast<uint8_t>(file.name[b]) ^ key;
    }
    const uint32_t dataKey = static_cast<uint32_t>(keys());
    PutU32(archive, entryAt + 4, static_cast<uint32_t>(dataAt));
    PutU32(archive, entryAt + 8, static_cast<uint32_t>(file.bytes.size()));
    PutU32(archive, entryAt + 12, dataKey);
    entryAt += kArchiveEntryBytes;
    std::copy(file.bytes.begin(), file.bytes.end(), archive.begin() + dataAt);
    const std::size_t scrambled = std::min(file.bytes.size(), kArchiveScrambledBytes);
    for (std::size_t i = 0; i < scrambled; ++i) archive[dataAt + i] ^= dataKey & 0xFF;
    dataAt += file.bytes.size();
  }
  out = std::move(archive);
  return true;
}

bool CollectArchiveFiles(const fs::path& folder, const fs::path& root,
                         std::vector<ArchiveFile>& files, std::string& error) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  fs::recursive_directory_iterator it(folder, ec);
  if (ec) {
    error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  std::vector<ArchiveFile> found;
  // A failed increment sets `ec` and ends the loop, so the check after it tells a broken listing
  // from a finished one.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const fs::path& path = it->path();
    if (platform::WildcardMatch("*.arf", path.filename().string())) continue;
    const fs::path relative = fs::weakly_canonical(path, typeError).lexically_relative(base);
    // The relative path is empty when none can be formed, and begins with ".." when the file lies
    // outside the root.
    if (relative.empty() || *relative.begin() == "..") {
      error = path.string() + " is not inside " + root.string();
      return false;
    }
    ArchiveFile file;
    const platform::FileRead read = platform::ReadFileBytes(path, file.bytes);
    if (!read.Ok()) {
      error = read.error;
      return false;
    }
    file.name = relative.generic_string();
    std::replace(file.name.begin(), file.name.end(), '/', '\\');
    found.push_back(std::move(file));
  }
  if (ec) {
    error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // Directory iteration has no fixed order; sorting by name bytes gives the same list for the same
  // tree.
  std::sort(found.begin(), found.end(),
            [](const ArchiveFile& a, const ArchiveFile& b) { return a.name < b.name; });
  // `files` is replaced only here, so a failure leaves the caller's list as it was.
  files = std::move(found);
  return true;
}

}  // namespace vantrel
