// The UTF-16 text-file reader: a streamed pass over the file, one bounded line at a time.
#include "render/unicode_ini.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/paths.h"

namespace vantrel {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';
constexpr std::size_t kLineEndUnits = 2;  // CR LF

// Little-endian UTF-16 units from a file, read in chunks; a last odd byte is never a unit.
class UnitReader {
 public:
  // Only a regular file is opened: a pipe in its place would hold the game at the open.
  explicit UnitReader(std::string_view gamePath) {
    const std::filesystem::path file = platform::ResolvePath(gamePath);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) in_.open(file, std::ios::binary);
  }

  bool IsOpen() const { return in_.is_open(); }

  bool Next(char16_t& unit) {
    if (pos_ + 2 > end_ && !Refill()) return false;
    unit = static_cast<char16_t>(static_cast<unsigned char>(chunk_[pos_]) |
                                 static_cast<unsigned char>(chunk_[pos_ + 1]) << 8);
    pos_ += 2;
    return true;
  }

 private:
  // Keeps a left-over odd byte at the front, so a unit split across two chunks stays whole.
  bool Refill() {
    std::size_t kept = end_ - pos_;
    if (kept == 1) chunk_[0] = chunk_[pos_];
    pos_ = 0;
    end_ = kept;
    if (!in_) return false;
    in_.read(chunk_.data() + kept, static_cast<std::streamsize>(chunk_.size() - kept));
    end_ += static_cast<std::size_t>(in_.gcount());
    return end_ >= 2;
  }

  std::ifstream in_;
  std::array<char, 4096> chunk_{};
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// The next line's text: its units up to and including CR LF (or the end of the file), cut to the
// line buffer, then ended at its first NUL. False at the end of the file.
bool ReadLine(UnitReader& reader, std::u16string& text) {
  text.clear();
  std::size_t units = 0;
  bool endedByLineEnd = false;
  char16_t previous = 0;
  char16_t unit = 0;
  while (reader.Next(unit)) {
    ++units;
    if (text.size() < kUnicodeIniLineUnits + kLineEndUnits) text.push_back(unit);
    if (unit == kLineFeed && previous == kCarriageReturn) {
      endedByLineEnd = true;
      break;
    }
    previous = unit;
  }
  if (units == 0) return false;
  std::size_t bodyUnits = endedByLineEnd ? units - kLineEndUnits : units;
  if (bodyUnits > kUnicodeIniLineUnits) text.resize(kUnicodeIniLineUnits);
  std::size_t nul = text.find(u'\0');
  if (nul != std::u16string::npos) text.resize(nul);
  return true;
}

// Names in the file compare by the low byte of each unit, as the game's 8-bit names are written.
std::string LowBytes(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<char>(text[i] & 0xFF);
  return bytes;
}

bool IsSectionLine(std::u16string_view text) {
  return !text.empty() && text.front() == u'[';
}

std::string SectionName(std::u16string_view text) {
  std::u16string_view name = text.substr(1);
  return LowBytes(name.substr(0, name.find(u']')));
}

// Where the key of a key line ends: after its first character, at the first space or "=".
std::size_t KeyEnd(std::u16string_view text) {
  if (text.empty()) return 0;
  std::size_t end = 1;
  while (end < text.size() && text[end] != u' ' && text[end] != u'=') ++end;
  return end;
}

// Where the value starts: past the spaces and the first "=" after the key; a second "=" belongs
// to the value.
std::size_t ValueStart(std::u16string_view text, std::size_t keyEnd) {
  std::size_t pos = keyEnd;
  bool equalsSeen = false;
  while (pos < text.size()) {
    if (text[pos] == u' ') {
      ++pos;
    } else if (text[pos] == u'=' && !equalsSeen) {
      equalsSeen = true;
      ++pos;
    } else {
      break;
    }
  }
  return pos;
}

// What the caller's buffer of `size` characters holds after copying `text` into it, if it fits.
std::u16string Fitting(std::u16string_view text, std::u16string_view fallback, std::size_t size) {
  if (text.size() < size) return std::u16string(text);
  if (fallback.size() < size) return std::u16string(fallback);
  return {};
}

bool FindSection(UnitReader& reader, std::string_view section, std::u16string& line) {
  while (ReadLine(reader, line)) {
    if (IsSectionLine(line) && SectionName(line) == section) return true;
  }
  return false;
}

}  // namespace

std::u16string ReadUnicodeIni(std::string_view section, std::string_view key,
                              std::u16string_view defaultValue, std::size_t size,
                              std::string_view file) {
  // The default is a C string to the game: it ends at its first NUL.
  defaultValue = defaultValue.substr(0, defaultValue.find(u'\0'));
  std::u16string fallback = Fitting(defaultValue, defaultValue, size);

  UnitReader reader(file);
  char16_t first = 0;
  if (!reader.IsOpen() || !reader.Next(first) || first != kByteOrderMark) return fallback;

  std::u16string line;
  if (!FindSection(reader, section, line)) return fallback;
  while (ReadLine(reader, line)) {
    if (IsSectionLine(line)) return fallback;
    std::size_t keyEnd = KeyEnd(line);
    if (LowBytes(std::u16string_view(line).substr(0, keyEnd)) != key) continue;
    return Fitting(std::u16string_view(line).substr(ValueStart(line, keyEnd)), defaultValue, size);
  }
  return fallback;
}

}  // namespace vantrel
