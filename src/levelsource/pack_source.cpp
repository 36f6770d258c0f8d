// Pack folders to pack bytes and back.
#include "levelsource/pack_source.h"

#include <algorithm>
#include <charconv>

#include "platform/file_read.h"
#include "progress/little_endian.h"

namespace lpkc {

using namespace vantrel;

namespace {

// The level names follow the last record under this mark; the game never reads that far.
constexpr std::string_view kNamesMark = "LPKNAMES";
constexpr char kPackFile[] = "pack.txt";
constexpr char kLevelExtension[] = ".lvl";

std::string ReadText(const std::filesystem::path& path, bool& ok) {
  std::string text;
  ok = platform::ReadFileBytes(path, text).Ok();
  return text;
}

// "pack.txt": comment lines, blank lines and "reserved: N".
void ReadPackFile(const std::filesystem::path& path, PackSource& pack,
                  std::vector<Diagnostic>& diagnostics) {
  bool ok = false;
  // Only the text is used here: when nothing was read, the loop below has no lines and
  // `pack.reserved` keeps its value.
  const std::string text = ReadText(path, ok);
  const std::string name = path.string();
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // A last line without a newline makes find return npos, which the min turns into the end of
    // the text; `at` then lands one past the size and the loop stops.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    const std::string prefix = "reserved: ";
    uint32_t value = 0;
    const char* first = line.data() + prefix.size();
    const char* last = line.data() + line.size();
    // from_chars takes no "0x" of its own, so the mark is detected here and skipped below:
    // "reserved: 0x10" gives 16. A bare "0x" is not counted as hex; it is read as decimal, stops
    // at the 'x' and is refused.
    const bool hex = line.size() > prefix.size() + 2 && line.compare(prefix.size(), 2, "0x") == 0;
    const auto [ptr, ec] =
        line.starts_with(prefix)
            ? std::from_chars(hex ? first + 2 : first, last, value, hex ? 16 : 10)
            : std::from_chars_result{first, std::errc::invalid_argument};
    // The whole rest of the line must be the number: "12 a" stops before `last`, and 4294967296
    // does not fit 32 bits, so both are refused.
    if (ec != std::errc() || ptr != last) {
      diagnostics.push_back({name, number, 1, true, "expected 'reserved: NUMBER'"});
      continue;
    }
    // When several lines are valid, the last one wins.
    pack.reserved = value;
  }
}

// Zero padding makes the byte order of the names equal the level order, which ReadPackFolder
// relies on: unpadded, "10.lvl" would sort before "2.lvl". Index 4 of 120 levels gives "005.lvl",
// of 9 levels "05.lvl". `index` must be below `count`, or the padding width could wrap around.
std::string LevelFileName(std::size_t index, std::size_t count) {
  const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
  std::string number = std::to_string(index + 1);
  return std::string(width - number.size(), '0') + number + kLevelExtension;
}

bool AnyNamed(const PackSource& pack) {
  return std::any_of(pack.levels.begin(), pack.levels.end(),
                     [](const LevelSource& level) { return level.name.has_value(); });
}

// The names after the last record; false when the bytes are not exactly such a block for
// `count` levels.
bool ParseNames(std::string_view bytes, std::size_t count, std::vector<std::string>& names) {
  // The mark and the count take 12 bytes, so this size check has to come before the count is
  // loaded.
  if (!bytes.starts_with(kNamesMark) || bytes.size() < kNamesMark.size() + 4) return false;
  std::size_t at = kNamesMark.size();
  if (LoadU32(bytes, at) != count) return false;
  at += 4;
  for (std::size_t i = 0; i < count; ++i) {
    // `at` never passes the size, so the subtraction cannot wrap, whatever length the bytes claim.
    if (bytes.size() - at < 2) return false;
    const std::size_t length = LoadU16(bytes, at);
    at += 2;
    if (bytes.size() - at < length) return false;
    const std::string_view name = bytes.substr(at, length);
    // A name is one line of a level file.
    if (name.find_first_of("\r\n") != std::string_view::npos) return false;
    names.emplace_back(name);
    at += length;
  }
  // Bytes left over after the last name refuse the block. `names` may be partly filled on a false
  // return, so it counts only on true.
  return at == bytes.size();
}

}  // namespace

PackSource ReadPackFolder(const std::filesystem::path& folder,
                          std::vector<Diagnostic>& diagnostics) {
  PackSource pack;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With `ec` given, a folder that cannot be opened yields an empty range instead of an exception,
  // and the error is reported after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == kLevelExtension) {
      files.push_back(entry.path());
    }
  }
  if (ec) {
    diagnostics.push_back({folder.string(), 0, 0, true, "cannot read the folder: " + ec.message()});
    return pack;
  }
  // Directory iteration has no defined order, and a file's place in this list becomes its level's
  // place in the pack.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  if (files.empty()) diagnostics.push_back({folder.string(), 0, 0, true, "no .lvl files"});
  if (std::filesystem::exists(folder / kPackFile)) {
    ReadPackFile(folder / kPackFile, pack, diagnostics);
  }
  for (const std::filesystem::path& file : files) {
    bool ok = false;
    const std::string text = ReadText(file, ok);
    if (!ok) {
      diagnostics.push_back({file.string(), 0, 0, true, "cannot be read"});
      continue;
    }
    pack.levels.push_back(ParseLevelSource(text, file.string(), diagnostics));
  }
  return pack;
}

std::string BuildPackBytes(const PackSource& pack) {
  std::string out;
  AppendU32(out, kPackMagic);
  AppendU32(out, pack.reserved);
  AppendU32(out, static_cast<uint32_t>(pack.levels.size()));
  for (const LevelSource& level : pack.levels) {
    for (uint16_t word : level.record.words) AppendU16(out, word);
  }
  if (!AnyNamed(pack)) return out;
  out += kNamesMark;
  AppendU32(out, static_cast<uint32_t>(pack.levels.size()));
  for (const LevelSource& level : pack.levels) {
    // The length is stored in 16 bits, so a name is cut at 65535 bytes; a level without a name is
    // written with length 0.
    const std::string name = level.name.value_or("").substr(0, 0xFFFF);
    AppendU16(out, static_cast<uint16_t>(name.size()));
    out += name;
  }
  return out;
}

PackSource ParsePackBytes(std::string_view bytes, const std::string& fileName,
                          std::vector<Diagnostic>& diagnostics) {
  PackSource pack;
  Pack records;
  const PackStatus status = ParsePack(bytes, records);
  if (status != PackStatus::kOk) {
    diagnostics.push_back({fileName, 0, 0, true, std::string(DescribePackStatus(status))});
    return pack;
  }
  // The reserved value is loaded straight from the bytes, which is done only after ParsePack has
  // accepted them.
  pack.reserved = LoadU32(bytes, 4);
  const std::size_t end = kPackHeaderBytes + records.size() * kRecordBytes;
  std::vector<std::string> names;
  const std::string_view trailing = bytes.substr(end);
  const bool named = ParseNames(trailing, records.size(), names);
  // Unrecognised trailing bytes are only a warning: the levels are still returned, without names.
  if (!named && !trailing.empty()) {
    diagnostics.push_back(
        {fileName, 0, 0, false,
         std::to_string(trailing.size()) + " bytes after the last level are not kept"});
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    LevelSource& level = pack.levels.emplace_back();
    level.record = records[i];
    // Once a names block is found, each level gets a name, an empty one where the stored length
    // was 0.
    if (named) level.name = names[i];
  }
  return pack;
}

std::vector<std::pair<std::string, std::string>> PackFolderFiles(const PackSource& pack) {
  std::vector<std::pair<std::string, std::string>> files;
  // Zero needs no file, since it is what PackSource starts with when "pack.txt" is absent.
  if (pack.reserved != 0) {
    files.emplace_back(kPackFile, "reserved: " + std::to_string(pack.reserved) + "\n");
  }
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    files.emplace_back(LevelFileName(i, pack.levels.size()), FormatLevelSource(pack.levels[i]));
  }
  return files;
}

}  // namespace lpkc
