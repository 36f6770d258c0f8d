// Glyph tables (.ufpt): the reader, and the page cells of what it accepts.
#include <span>

#include "fuzz_support.h"
#include "render/glyph_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  GlyphTable table;
  const GlyphTableError error = ParseGlyphTable(std::span<const uint8_t>(data, size), table);
  DescribeGlyphTableError(error);
  if (error != GlyphTableError::kNone) return 0;
  for (const GlyphRecord& glyph : table.glyphs) table.CellRectangle(glyph.cell);
  table.DropCellsOutside(512, 512);
  return 0;
}
