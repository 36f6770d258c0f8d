// Level sources (.lvl) as the level compiler reads them; what it accepts is written back out and
// read again.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "levelsource/level_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::LevelSource level =
      lpkc::ParseLevelSource(vantrel::fuzz::AsText(data, size), "fuzz.lvl", diagnostics);
  for (const lpkc::Diagnostic& diagnostic : diagnostics) lpkc::FormatDiagnostic(diagnostic);
  if (lpkc::HasErrors(diagnostics)) return 0;
  const std::string text = lpkc::FormatLevelSource(level);
  std::vector<lpkc::Diagnostic> again;
  const lpkc::LevelSource reread = lpkc::ParseLevelSource(text, "fuzz.lvl", again);
  // The canonical text must read back as the same level.
  if (lpkc::HasErrors(again) || !(reread.record == level.record) || reread.name != level.name) {
    __builtin_trap();
  }
  return 0;
}
