// The level source format: one level as readable text (name, world, ASCII-art tile and gem
// grids), turned into a pack's level record and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/level_record.h"

namespace lpkc {

// One character of a grid and the code it stands for.
struct LegendEntry {
  char symbol;
  uint16_t code;
  const char* meaning;
};

// Every character a tile grid may hold, and those of a gem grid.
const std::vector<LegendEntry>& TileLegend();
const std::vector<LegendEntry>& GemLegend();

// A refusal or a warning, placed in its source file ("01.lvl:12:7: error: ...").
struct Diagnostic {
  std::string file;
  int line = 0;    // 1-based; 0 for the file as a whole
  int column = 0;  // 1-based; 0 for the whole line
  bool error = true;
  std::string message;
};

std::string FormatDiagnostic(const Diagnostic& diagnostic);
bool HasErrors(const std::vector<Diagnostic>& diagnostics);

struct LevelSource {
  vantrel::LevelRecord record;
  // The level's name; the pack keeps names beside its records, where the game does not look.
  std::optional<std::string> name;
};

// Reads one level's text. Refusals (errors) and warnings are appended to `diagnostics` under
// `fileName`; the result is only usable when no error was added.
LevelSource ParseLevelSource(std::string_view text, const std::string& fileName,
                             std::vector<Diagnostic>& diagnostics);

// The canonical text of a level: parsing it gives the same record and name back.
std::string FormatLevelSource(const LevelSource& level);

}  // namespace lpkc
