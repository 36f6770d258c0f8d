// The UTF-16 text files (unistring.ini, gamestring.ini): the first line of the input names a
// section and a key ("section|key|buffer size"), the rest is the file, read through a file as
// the game reads its texts.
#include <string>

#include "fuzz_support.h"
#include "render/unicode_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = vantrel::fuzz::AsText(data, size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  std::string_view names = input.substr(0, lineEnd);
  const std::string_view file = input.substr(std::min(lineEnd + 1, input.size()));
  const std::size_t bar = std::min(names.find('|'), names.size());
  const std::string_view section = names.substr(0, bar);
  names.remove_prefix(std::min(bar + 1, names.size()));
  const std::size_t bar2 = std::min(names.find('|'), names.size());
  const std::string_view key = names.substr(0, bar2);
  const std::size_t bufferSize = names.size() - bar2;  // the rest of the line's length
  vantrel::fuzz::WriteFile("Data/strings.ini", file);
  vantrel::ReadUnicodeIni(section, key, u"default", bufferSize, "Data\\Strings.ini");
  vantrel::ReadUnicodeIni(section, key, u"", 1024, "Data\\strings.ini");
  return 0;
}
