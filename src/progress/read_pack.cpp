// Reading a pack file from the disk.
#include <fstream>
#include <string>

#include "platform/paths.h"
#include "progress/level_record.h"

namespace vantrel {

PackStatus ReadPack(std::string_view path, Pack& records) {
  std::ifstream in(platform::ResolvePath(path), std::ios::binary);
  if (!in) return PackStatus::kMissing;
  std::string bytes(kPackHeaderBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() < kPackHeaderBytes) return PackStatus::kShortHeader;
  // Only as many records as the header counts are read, one at a time, so a count far beyond
  // the file's size costs nothing.
  const uint64_t count = PackLevelCount(bytes);
  std::string record(kRecordBytes, '\0');
  for (uint64_t level = 0; level < count; ++level) {
    in.read(record.data(), static_cast<std::streamsize>(kRecordBytes));
    if (static_cast<std::size_t>(in.gcount()) != kRecordBytes) break;
    bytes += record;
  }
  return ParsePack(bytes, records);
}

}  // namespace vantrel
