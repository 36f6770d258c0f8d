// Encoding of glyph tables.
#include "assetgen/glyph_table_writer.h"

#include "assetgen/byte_writer.h"

namespace vantrel::assetgen {

// Serialises a table in one pass, header fields first and then the glyph records in vector order,
// so the record at index i sits at a fixed offset.
std::vector<uint8_t> EncodeGlyphTable(const GlyphTable& table) {
  std::vector<uint8_t> out;
  // The exact final size, so no append below has to reallocate.
  out.reserve(kGlyphTableHeaderBytes + kGlyphRecordBytes * table.glyphs.size());
  PutU32(out, kGlyphTableMagic);
  PutU16(out, static_cast<uint32_t>(table.glyphs.size()));
  PutU16(out, table.cellWidth);
  PutU16(out, table.cellHeight);
  PutU16(out, table.cellsPerRow);
  PutU16(out, table.extraValue);
  PutU16(out, 0);
  for (const GlyphRecord& glyph : table.glyphs) {
    PutU16(out, glyph.cell);
    PutU16(out, glyph.character);
    PutU16(out, glyph.advance);
  }
  return out;
}

}  // namespace vantrel::assetgen
