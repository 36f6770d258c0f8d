// 8-bit INI files with the Windows profile functions: the first line of the input names a section
// and a key ("section|key|value"), the rest is the file. Reads the key as text and number, writes
// it, and reads it back.
#include <string>

#include "fuzz_support.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform;
  std::string_view input = vantrel::fuzz::AsText(data, size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  std::string_view names = input.substr(0, lineEnd);
  const std::string_view file = input.substr(std::min(lineEnd + 1, input.size()));
  auto field = [&names] {
    const std::size_t bar = std::min(names.find('|'), names.size());
    const std::string_view part = names.substr(0, bar);
    names.remove_prefix(std::min(bar + 1, names.size()));
    return part;
  };
  const std::string_view section = field();
  const std::string_view key = field();
  const std::string_view value = field();
  vantrel::fuzz::WriteFile("Data/fuzz.ini", file);
  const char* path = "Data\\fuzz.ini";
  GetPrivateProfileIntA(section, key, -7, path);
  GetPrivateProfileStringA(section, key, "default", 1 + value.size() % 300, path);
  if (WritePrivateProfileStringA(section, key, value, path)) {
    GetPrivateProfileStringA(section, key, "", 4096, path);
    GetPrivateProfileIntA(section, key, 0, path);
  }
  return 0;
}
