// How long the settings readers take on an object INI file of typical size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini_file.h"

namespace {

// An INI file shaped like the game's object files: a dozen sections of thirty keys.
std::string MakeIniFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "vantrel_bench.ini";
  std::ofstream out(path, std::ios::binary);
  for (int s = 0; s < 12; ++s) {
    out << "[SECTION" << s << "]\r\n";
    for (int k = 0; k < 30; ++k) out << "Key_" << k << " = " << (s * 100 + k) << "\r\n";
  }
  return path.string();
}

void BM_ReadLastKey(benchmark::State& state) {
  const std::string file = MakeIniFile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::GetPrivateProfileIntA("section11", "key_29", -1, file));
  }
}
BENCHMARK(BM_ReadLastKey);

void BM_ReadMissingKey(benchmark::State& state) {
  const std::string file = MakeIniFile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::GetPrivateProfileIntA("SECTION5", "Missing", 7, file));
  }
}
BENCHMARK(BM_ReadMissingKey);

}  // namespace
