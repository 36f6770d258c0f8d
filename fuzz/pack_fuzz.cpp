// Level packs: the game's reader through a file, as the pack library opens them, and the level
// compiler's reader that takes a pack apart again.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "levelsource/pack_source.h"
#include "progress/level_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  fuzz::WriteFile("fuzz.lpk", fuzz::AsText(data, size));
  Pack records;
  const PackStatus status = ReadPack("fuzz.lpk", records);
  DescribePackStatus(status);
  for (const LevelRecord& record : records) {
    WorldOf(record);
    TileLayer(record);
    GemLayer(record);
  }
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource pack =
      lpkc::ParsePackBytes(fuzz::AsText(data, size), "fuzz.lpk", diagnostics);
  if (!lpkc::HasErrors(diagnostics)) lpkc::PackFolderFiles(pack);
  return 0;
}
