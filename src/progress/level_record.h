// One level as stored in a pack, the pack file that holds them, and the grid layers made from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

constexpr int kColumns = 40;
constexpr int kRows = 30;
constexpr int kCells = kColumns * kRows;

// A 40x30 layer in memory: column-major, cell (column, row) at column * 30 + row.
using LayerGrid = std::array<uint16_t, kCells>;

// Pack file: a 12-byte header (magic, a reserved word, the level count), then the records.
constexpr uint32_t kPackMagic = 20556;  // "LP\0\0"
constexpr std::size_t kPackHeaderBytes = 12;
constexpr std::size_t kRecordWords = 2410;
constexpr std::size_t kRecordBytes = kRecordWords * 2;
// Record words: the world, nine reserved words, then the two layers stored row by row.
constexpr std::size_t kWorldWord = 0;
constexpr std::size_t kReservedWordFirst = 1;
constexpr std::size_t kReservedWordCount = 9;
constexpr std::size_t kTileLayerWord = 10;
constexpr std::size_t kGemLayerWord = 1210;

// One level exactly as a pack stores it; the words are in host order once read.
struct LevelRecord {
  std::array<uint16_t, kRecordWords> words{};

  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

using Pack = std::vector<LevelRecord>;

// How reading a pack file went. Every outcome but kOk leaves a pack the game can still list.
enum class PackStatus {
  kOk,
  kMissing,      // the file cannot be opened
  kShortHeader,  // fewer than 12 bytes: no header to read
  kBadMagic,     // not a level pack; no levels
  kTruncated,    // fewer whole records than the header counts; the whole ones are kept
  kFolder,       // a folder where the pack file is expected
  kUnreadable,   // a pipe or a device, or the system refused the read
};

// A line for the log about a pack that did not read cleanly ("not a level pack (bad magic)").
std::string_view DescribePackStatus(PackStatus status);

// The records of a pack file's bytes, appended to `records`. Never reads past `bytes`: a file
// shorter than its level count keeps the records it holds whole. Trailing bytes are ignored.
PackStatus ParsePack(std::string_view bytes, Pack& records);

// The level count of a pack file's first 12 bytes; 0 when they are not a pack header.
uint32_t PackLevelCount(std::string_view header);

// Reads one pack file (a game path, or an absolute path) into `records`, as ParsePack does. An
// unreadable or foreign file adds nothing.
PackStatus ReadPack(std::string_view path, Pack& records);

// The record's stored layers as in-memory column-major grids.
LayerGrid TileLayer(const LevelRecord& record);
LayerGrid GemLayer(const LevelRecord& record);
// The visual world of the level: 0, 1 or 2 in every pack the game makes.
int WorldOf(const LevelRecord& record);

// The record word that holds cell (column, row) of the layer stored from word `base`.
constexpr std::size_t StoredCellWord(std::size_t base, int column, int row) {
  return base + static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
}

// The in-memory index of cell (column, row).
constexpr int CellIndex(int column, int row) {
  return column * kRows + row;
}

}  // namespace vantrel
