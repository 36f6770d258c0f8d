// The profile functions over whole-file reads and whole-file replacement.
#include "platform/ini_file.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// INI files are a few kilobytes; anything this big is not one, and is treated as unreadable
// rather than loaded whole.
constexpr std::size_t kMaxIniBytes = 16 * 1024 * 1024;  // bytes
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsSpace(char c) {
  // 0x1A is the old end-of-file mark some editors leave behind.
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// One line of the file: its text is [begin, end), the next line starts at `next`.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};

Line LineAt(std::string_view text, std::size_t begin) {
  std::size_t end = begin;
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
  std::size_t next = end;
  if (next < text.size()) {
    next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
  }
  return {begin, end, next};
}

enum class LineKind { kOther, kSection, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

ParsedLine ParseLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return {};
  if (line.front() == '[') {
    // The last ']' closes the name, as Windows reads "[a]b]" as section "a]b".
    std::size_t close = line.rfind(']');
    if (close != std::string_view::npos) {
      return {LineKind::kSection, Trim(line.substr(1, close - 1)), {}};
    }
  }
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::kKey, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a key is, or where it would go, in the text of an INI file.
struct Location {
  bool sectionFound = false;
  bool keyFound = false;
  Line keyLine;            // when keyFound
  Line lastLineOfSection;  // when sectionFound: its last key line, or its header
  std::string_view value;  // when keyFound
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
  Location location;
  bool inside = false;  // inside the first section of that name
  std::size_t pos = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  while (pos < text.size()) {
    Line line = LineAt(text, pos);
    pos = line.next;
    ParsedLine parsed = ParseLine(text.substr(line.begin, line.end - line.begin));
    if (parsed.kind == LineKind::kSection) {
      if (inside) break;
      if (EqualsIgnoreCase(parsed.name, section)) {
        inside = true;
        location.sectionFound = true;
        location.lastLineOfSection = line;
      }
    } else if (inside && parsed.kind == LineKind::kKey) {
      if (EqualsIgnoreCase(parsed.name, key)) {
        location.keyFound = true;
        location.keyLine = line;
        location.value = parsed.value;
        break;
      }
      location.lastLineOfSection = line;
    }
  }
  return location;
}

enum class ReadResult { kRead, kMissing, kFailed };

// The whole file into `text`; `mode` receives its permission bits so a rewrite can keep them.
// A read error or a file past the size limit fails the whole read, so a rewrite never saves half
// of the old file.
ReadResult ReadIniFile(const fs::path& path, std::string& text, mode_t& mode) {
  const FileRead read = ReadFileBytes(path, text, kMaxIniBytes + 1);
  if (read.status == ReadStatus::kMissing) return ReadResult::kMissing;
  if (!read.Ok() || text.size() > kMaxIniBytes) return ReadResult::kFailed;
  mode = static_cast<mode_t>(read.mode);
  return ReadResult::kRead;
}

// The value of the key with one pair of matching surrounding quotes removed, when present.
std::optional<std::string> LookUp(std::string_view section, std::string_view key,
                                  std::string_view file) {
  section = Trim(section);
  key = Trim(key);
  if (key.empty()) return std::nullopt;
  std::string text;
  mode_t mode = 0;
  if (ReadIniFile(ResolvePath(file), text, mode) != ReadResult::kRead) return std::nullopt;
  Location location = Locate(text, section, key);
  if (!location.keyFound) return std::nullopt;
  std::string_view value = location.value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// Windows' integer reading of an already trimmed value: see GetPrivateProfileIntA.
int ParseProfileInt(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  std::uint32_t value = 0;  // unsigned, so overflow wraps as it does in Windows
  for (; i < text.size(); ++i) {
    char c = text[i];
    std::uint32_t digit = 99;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    if (digit >= base) break;
    value = value * base + digit;
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

// The line break new lines get: the file's own (its first one), CR LF when it has none yet.
std::string_view LineBreakOf(std::string_view text) {
  std::size_t at = text.find_first_of("\r\n");
  return (at != std::string_view::npos && text[at] == '\n') ? "\n" : "\r\n";
}

// The text of the file with the key set, every other line kept byte for byte.
std::string WithKeySet(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value) {
  const std::string_view lineBreak = LineBreakOf(text);
  std::string entry = std::string(key) + "=" + std::string(value);
  Location location = Locate(text, section, key);
  std::string out;
  if (location.keyFound) {
    // The whole line is rewritten with the caller's spelling of the key; its line break stays.
    out.append(text.substr(0, location.keyLine.begin));
    out.append(entry);
    out.append(text.substr(location.keyLine.end));
  } else if (location.sectionFound) {
    Line after = location.lastLineOfSection;
    out.append(text.substr(0, after.next));
    if (after.next == after.end) out.append(lineBreak);  // the last line of a file had no break
    out.append(entry);
    out.append(lineBreak);
    out.append(text.substr(after.next));
  } else {
    out.append(text);
    bool onlyBom = text == kUtf8Bom;
    if (!text.empty() && !onlyBom && text.back() != '\n' && text.back() != '\r') {
      out.append(lineBreak);
    }
    out.append("[").append(section).append("]").append(lineBreak);
    out.append(entry);
    out.append(lineBreak);
  }
  return out;
}

bool HasLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

int GetPrivateProfileIntA(std::string_view section, std::string_view key, int defaultValue,
                          std::string_view file) {
  std::optional<std::string> value = LookUp(section, key, file);
  // Windows gives the default for an empty value too, not 0.
  if (!value || value->empty()) return defaultValue;
  return ParseProfileInt(*value);
}

std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultValue, std::size_t bufferSize,
                                     std::string_view file) {
  std::optional<std::string> value = LookUp(section, key, file);
  if (!value) {
    while (!defaultValue.empty() && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
    value = std::string(defaultValue);
  }
  if (bufferSize == 0) return {};
  if (value->size() > bufferSize - 1) value->resize(bufferSize - 1);
  return std::move(*value);
}

bool WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                std::string_view value, std::string_view file) {
  section = Trim(section);
  key = Trim(key);
  if (key.empty() || HasLineBreakOrNul(section) || HasLineBreakOrNul(key) ||
      HasLineBreakOrNul(value)) {
    return false;
  }
  // One writer at a time, so two settings saved together do not undo each other.
  static std::mutex writeLock;
  std::lock_guard<std::mutex> hold(writeLock);
  fs::path path = ResolvePath(file);
  std::string text;
  mode_t mode = 0;
  ReadResult read = ReadIniFile(path, text, mode);
  if (read == ReadResult::kFailed) return false;
  std::optional<unsigned> keepMode;
  if (read == ReadResult::kRead) keepMode = mode & 07777;
  return ReplaceFileContents(path, WithKeySet(text, section, key, value), nullptr, kNeverFail,
                             keepMode);
}

}  // namespace platform
