// The ".ufpt" glyph table of a baked bitmap font, in the layout the game's font loader reads.
#pragma once

#include <cstdint>
#include <vector>

#include "render/glyph_table.h"

namespace vantrel::assetgen {

// The table's bytes: the magic, the glyph count, cell width and height, cells per row, the extra
// value, two unused bytes, then 6 bytes per glyph in the table's order. The header fields are
// 16-bit: a table with more glyphs or a larger value than 65535 is a generator fault.
std::vector<uint8_t> EncodeGlyphTable(const GlyphTable& table);

}  // namespace vantrel::assetgen
