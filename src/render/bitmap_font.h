// Text drawn from a bitmap font: a page image of glyph cells and the glyph table that maps UTF-16
// characters to cells, with plain, rolling and per-letter layouts of a text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/glyph_table.h"
#include "render/texture.h"

namespace vantrel {

// What FindGlyph answers for a character the font cannot show; no glyph may use this cell.
constexpr int kNoGlyph = 1000;

// Where LayoutText puts one letter: the middle of its advance, and its page cell.
struct GlyphPlacement {
  double x = 0;  // screen pixels
  double y = 0;
  int32_t cell[4] = {0, 0, 0, 0};  // left, top, right, bottom in page pixels
};
static_assert(sizeof(GlyphPlacement) == 32);

// The memory of one rolling text (a counter of the status panel), kept by its owner for as long
// as the text is shown, across levels.
struct RollingTextState {
  double speed = 0;     // progress per tick; set by the owner
  double progress = 0;  // 0..1: how far the roll between the two newest snapshots has gone
  std::vector<std::u16string> snapshots;  // the texts in the order taken, the newest last
};

class Renderer;

// A font draws through the renderer it was loaded with; until LoadFont it draws nothing. It owns
// its page texture, which Release gives back (the renderer must still exist then); a released
// font holds no renderer and draws nothing until loaded again.
class BitmapFont {
 public:
  BitmapFont() = default;
  BitmapFont(const BitmapFont&) = delete;
  BitmapFont& operator=(const BitmapFont&) = delete;

  // Loads the page image (a failure shows the loader's "Can't load - " box and leaves the page
  // empty), then, unless `glyphPath` is empty, the glyph table from the resource archives or the
  // loose file. A missing or corrupt table is logged and leaves the glyphs as they were, so fonts
  // can share one table by loading it with each page.
  void LoadFont(Renderer& renderer, std::string_view pagePath, std::string_view glyphPath);
  void Release();

  // Takes the glyph table in `bytes` when it is sound, replacing the font's glyphs; otherwise the
  // font keeps what it had. Glyphs naming the reserved cell kNoGlyph, or a cell outside a loaded
  // page, are left out: they would show nothing, or what lies beyond the picture.
  GlyphTableError LoadGlyphs(std::span<const uint8_t> bytes);

  // The page cell of the first glyph of `c`, or kNoGlyph.
  int FindGlyph(char16_t c) const;
  // Width in pixels: the advances of the characters that have glyphs, times `scale`.
  double MeasureText(double scale, std::u16string_view text) const;
  // As above, for a Windows-1252 text (up to its first NUL, like every 8-bit overload).
  double MeasureText(double scale, std::string_view text) const;

  // Draws each character with a glyph as one sprite of its page cell, scaled by `scale`, the cell
  // centred on the middle of the character's advance and vertically on y (the middle of the
  // line). Centred: x is the middle of the text instead of its left end. Characters without a
  // glyph are skipped and take no room. Returns the number of characters of the text.
  int DrawText(std::u16string_view text, double x, double y, double scale, int filter, int centred,
               uint32_t colour);
  // As above, for a Windows-1252 text.
  int DrawText(std::string_view text, double x, double y, double scale, int filter, int centred,
               uint32_t colour);

  // Draws the text as it was sampled into `state`, a changed character rolling from its old glyph
  // (shrinking up into its top edge) to the new one (growing up from the bottom edge). A state
  // with fewer than two snapshots takes copies of the text; then each call moves the roll on by
  // the renderer's FrameStep times the state's speed, and the call after the roll completes drops
  // the oldest snapshot, so that the next call samples the text again. The text's length bounds
  // the positions drawn; the characters come from the snapshots. Call once a frame.
  void DrawRollingText(std::u16string_view text, double x, double y, RollingTextState& state,
                       double scale, int filter, int centred, uint32_t colour);
  // As above, for a Windows-1252 text.
  void DrawRollingText(std::string_view text, double x, double y, RollingTextState& state,
                       double scale, int filter, int centred, uint32_t colour);

  // Appends one placement per letter with a glyph, the pen starting at (x, y) (or, centred, half
  // the text's whole-pixel width further left). `filter` and `colour` are taken for symmetry with
  // DrawText and not used: the caller draws the letters itself.
  void LayoutText(std::u16string_view text, int x, int y, double scale, int filter, int centred,
                  uint32_t colour, std::vector<GlyphPlacement>& out) const;

  const GlyphTable& Glyphs() const { return table_; }
  const Texture& Page() const { return page_; }

 private:
  // The first record of `c`, or null.
  const GlyphRecord* FindRecord(char16_t c) const;
  // Replaces the glyphs; returns how many were left out (reserved or outside the page).
  std::size_t TakeGlyphs(GlyphTable table);
  std::size_t DropCellsOutsidePage();
  void LoadGlyphFile(std::string_view glyphPath);
  // One glyph cell centred on (centreX, y), squeezed by the corner offsets when given.
  void DrawCell(int cell, double centreX, double y, double scale, int filter, uint32_t colour,
                const float* cornerOffsets = nullptr);
  // One glyph placed as DrawText places it, the pen at `pen` (unscaled) from x.
  void DrawGlyph(const GlyphRecord& glyph, double x, double pen, double y, double scale, int filter,
                 uint32_t colour);
  // One position of a rolling text whose state has two snapshots; returns the pen's advance.
  double DrawRollingPosition(const RollingTextState& state, std::size_t position, double x,
                             double pen, double y, double scale, int filter, uint32_t colour);

  Renderer* renderer_ = nullptr;
  Texture page_;
  GlyphTable table_;
};

}  // namespace vantrel
