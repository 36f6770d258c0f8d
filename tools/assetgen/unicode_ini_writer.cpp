// UTF-8 text sources to the UTF-16 INI files the game reads.
#include "assetgen/unicode_ini_writer.h"

#include <set>

#include "assetgen/byte_writer.h"
#include "platform/codepage.h"

namespace vantrel::assetgen {

namespace {

// Only the CR of a CR LF source goes: a trailing space is part of a value ("Level " is followed
// by the level number on screen).
std::string_view TrimLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Checks a key line the way the game's reader will split it: the key runs to the first space
// or "=", then come spaces and one "=" before the value, so a leading space of a value would be
// lost (a second "=" is kept: "key==" gives "=").
bool CheckKeyLine(std::string_view line, std::string& key, std::string& reason) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    reason = "a text line must be key=value";
    return false;
  }
  key = std::string(line.substr(0, equals));
  if (key.find(' ') != std::string::npos) {
    reason = "a key must not hold a space";
    return false;
  }
  const std::string_view value = line.substr(equals + 1);
  if (!value.empty() && value.front() == ' ') {
    reason = "a value must not start with a space";
    return false;
  }
  return true;
}

bool HasReplacement(std::u16string_view text) {
  return text.find(u'\uFFFD') != text.npos;
}

}  // namespace

bool EncodeUnicodeIni(std::string_view utf8Source, std::vector<uint8_t>& out, std::string& error) {
  std::vector<uint8_t> bytes;
  PutU16(bytes, 0xFEFF);
  std::set<std::string> sections;
  std::set<std::string> keysOfSection;
  std::size_t lineNumber = 0;
  while (!utf8Source.empty()) {
    ++lineNumber;
    const std::size_t end = utf8Source.find('\n');
    const std::string_view line = TrimLineEnd(utf8Source.substr(0, end));
    utf8Source.remove_prefix(end == std::string_view::npos ? utf8Source.size() : end + 1);
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') continue;

    std::string reason;
    const std::u16string text = platform::Utf8ToUtf16(line);
    if (HasReplacement(text) && line.find("\xEF\xBF\xBD") == std::string_view::npos) {
      reason = "invalid UTF-8";
    } else if (text.size() > kTextLineUnits) {
      reason = "longer than " + std::to_string(kTextLineUnits) + " UTF-16 units";
    } else if (line.front() == '[') {
      if (line.back() != ']') reason = "a section line must end with ']'";
      if (!sections.insert(std::string(line)).second) reason = "section given twice";
      keysOfSection.clear();
    } else {
      std::string key;
      if (CheckKeyLine(line, key, reason) && !keysOfSection.insert(key).second) {
        reason = "key " + key + " given twice in its section";
      }
    }
    if (!reason.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + reason;
      return false;
    }
    for (char16_t unit : text) PutU16(bytes, unit);
    PutU16(bytes, u'\r');
    PutU16(bytes, u'\n');
  }
  out = std::move(bytes);
  return true;
}

}  // namespace vantrel::assetgen
