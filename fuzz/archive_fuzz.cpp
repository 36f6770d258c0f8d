// Resource archives: opened from a file as the game opens Data\data.arf, every served name looked
// up and read.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "render/resource_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  fuzz::WriteFile("Data/data.arf", fuzz::AsText(data, size));
  ResourceArchive archive(kMainArchivePath, kMainArchiveNames);
  if (!archive.Open()) return 0;
  std::vector<uint8_t> out;
  for (const std::string& name : archive.Names()) {
    if (const auto index = archive.Find(name)) archive.Read(*index, out);
  }
  archive.Find("Data\\Menu\\Fonts\\Button_Font.dds");
  return 0;
}
