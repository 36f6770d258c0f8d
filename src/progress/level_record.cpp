// The bytes of pack files and the grids made from their records.
#include "progress/level_record.h"

#include "progress/little_endian.h"

namespace vantrel {

namespace {

// Turns the bytes of a pack into level records, and a record into grids. ParsePack checks the
// header, then appends the whole records that both the header's count and the byte length allow.
// TileLayer and GemLayer share Transpose and differ only in the word their layer starts at.
LayerGrid Transpose(const LevelRecord& record, std::size_t base) {
  LayerGrid grid{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      grid[CellIndex(column, row)] = record.words[StoredCellWord(base, column, row)];
    }
  }
  return grid;
}

}  // namespace

std::string_view DescribePackStatus(PackStatus status) {
  switch (status) {
    case PackStatus::kOk:
      return "read";
    case PackStatus::kMissing:
      return "no such file";
    case PackStatus::kShortHeader:
      return "too short for a pack header";
    case PackStatus::kBadMagic:
      return "not a level pack (bad magic)";
    case PackStatus::kTruncated:
      return "cut short: only its whole levels are kept";
    case PackStatus::kFolder:
      return "is a folder";
    case PackStatus::kUnreadable:
      return "cannot be read (not a regular file, or a read error)";
  }
  return "unknown";
}

uint32_t PackLevelCount(std::string_view header) {
  // The size is tested first so that the magic is read only from a full header. The count returned
  // is the header's claim, not checked against the records present.
  if (header.size() < kPackHeaderBytes || LoadU32(header, 0) != kPackMagic) return 0;
  return LoadU32(header, 8);
}

PackStatus ParsePack(std::string_view bytes, Pack& records) {
  if (bytes.size() < kPackHeaderBytes) return PackStatus::kShortHeader;
  if (LoadU32(bytes, 0) != kPackMagic) return PackStatus::kBadMagic;
  const uint64_t count = LoadU32(bytes, 8);
  // The division drops a partial record: bytes for two and a half records give 2, so a count of 3
  // keeps 2 and reports kTruncated.
  const uint64_t whole = (bytes.size() - kPackHeaderBytes) / kRecordBytes;
  const uint64_t kept = count < whole ? count : whole;
  // Records already in the list stay in front. Reserving by kept, not count, ties the memory asked
  // for to the bytes really there.
  records.reserve(records.size() + static_cast<std::size_t>(kept));
  for (uint64_t level = 0; level < kept; ++level) {
    const std::size_t start = kPackHeaderBytes + static_cast<std::size_t>(level) * kRecordBytes;
    LevelRecord& record = records.emplace_back();
    for (std::size_t word = 0; word < kRecordWords; ++word) {
      record.words[word] = LoadU16(bytes, start + word * 2);
    }
  }
  // Bytes beyond the counted records are ignored and still give kOk.
  return kept < count ? PackStatus::kTruncated : PackStatus::kOk;
}

LayerGrid TileLayer(const LevelRecord& record) {
  return Transpose(record, kTileLayerWord);
}
LayerGrid GemLayer(const LevelRecord& record) {
  return Transpose(record, kGemLayerWord);
}
int WorldOf(const LevelRecord& record) {
  return record.words[kWorldWord];
}

}  // namespace vantrel
