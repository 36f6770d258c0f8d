// Bitmap fonts: loading, glyph lookup, measuring, plain and rolling drawing, and layout.
#include "render/bitmap_font.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/codepage.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "render/renderer.h"
#include "render/resource_archive.h"

namespace vantrel {

namespace {

// Truncation toward zero that stays defined for widths no int can hold.
int TruncateToInt(double value) {
  return static_cast<int>(
      std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// An 8-bit text ends at its first NUL, as the game's C strings do.
std::u16string FromCp1252(std::string_view text) {
  return platform::Cp1252ToUtf16(text.substr(0, text.find('\0')));
}

// The loose glyph table, read no further than the largest table there can be.
bool ReadLooseFile(std::string_view gamePath, std::vector<uint8_t>& out) {
  return platform::ReadFileBytes(platform::ResolvePath(gamePath), out, kMaxGlyphTableBytes).Ok();
}

}  // namespace

void BitmapFont::LoadFont(Renderer& renderer, std::string_view pagePath,
                          std::string_view glyphPath) {
  // A font loaded again (a pack change reloads the interface) gives back its old page first.
  Release();
  renderer_ = &renderer;
  LoadTexture(renderer, page_, pagePath);
  if (glyphPath.empty()) {
    DropCellsOutsidePage();
  } else {
    LoadGlyphFile(glyphPath);
  }
}

void BitmapFont::Release() {
  if (renderer_ != nullptr) ReleaseTexture(*renderer_, page_);
  page_ = Texture();
  // The renderer may go before the font does (the shared button fonts outlive a menu and its
  // renderer): a released font keeps no hold on it, and draws nothing until loaded again.
  renderer_ = nullptr;
}

void BitmapFont::LoadGlyphFile(std::string_view glyphPath) {
  platform::Log& log = renderer_->Log();
  const int pathLength = static_cast<int>(glyphPath.size());
  std::vector<uint8_t> bytes;
  if (!ReadResource(glyphPath, bytes) && !ReadLooseFile(glyphPath, bytes)) {
    log.Write("Can't load glyph table - %.*s\n", pathLength, glyphPath.data());
    return;
  }
  GlyphTable table;
  GlyphTableError error = ParseGlyphTable(bytes, table);
  if (error != GlyphTableError::kNone) {
    log.Write("Glyph table refused - %.*s: %s\n", pathLength, glyphPath.data(),
              DescribeGlyphTableError(error));
    return;
  }
  std::size_t dropped = TakeGlyphs(std::move(table));
  if (dropped > 0) {
    log.Write("Glyph table - %.*s: %zu glyphs left out (cell 1000 or outside the page)\n",
              pathLength, glyphPath.data(), dropped);
  }
}

GlyphTableError BitmapFont::LoadGlyphs(std::span<const uint8_t> bytes) {
  GlyphTable table;
  GlyphTableError error = ParseGlyphTable(bytes, table);
  if (error == GlyphTableError::kNone) TakeGlyphs(std::move(table));
  return error;
}

std::size_t BitmapFont::TakeGlyphs(GlyphTable table) {
  table_ = std::move(table);
  // The reserved cell would show a character that FindGlyph reports as missing.
  std::size_t reserved =
      std::erase_if(table_.glyphs, [](const GlyphRecord& glyph) { return glyph.cell == kNoGlyph; });
  return reserved + DropCellsOutsidePage();
}

std::size_t BitmapFont::DropCellsOutsidePage() {
  // Without a page nothing is drawn anyway, and the text still measures as the table says.
  if (page_.width <= 0 || page_.height <= 0) return 0;
  return table_.DropCellsOutside(page_.width, page_.height);
}

const GlyphRecord* BitmapFont::FindRecord(char16_t c) const {
  for (const GlyphRecord& glyph : table_.glyphs) {
    if (glyph.character == c) return &glyph;
  }
  return nullptr;
}

int BitmapFont::FindGlyph(char16_t c) const {
  const GlyphRecord* glyph = FindRecord(c);
  return glyph != nullptr ? glyph->cell : kNoGlyph;
}

double BitmapFont::MeasureText(double scale, std::u16string_view text) const {
  double width = 0;
  for (char16_t c : text) {
    if (const GlyphRecord* glyph = FindRecord(c)) width += glyph->advance * scale;
  }
  return width;
}

double BitmapFont::MeasureText(double scale, std::string_view text) const {
  return MeasureText(scale, FromCp1252(text));
}

void BitmapFont::DrawCell(int cell, double centreX, double y, double scale, int filter,
                          uint32_t colour, const float* cornerOffsets) {
  // Without a page there is nothing to show; a sprite without a texture would be a solid block.
  if (page_.texture == 0) return;
  CellRect source = table_.CellRectangle(cell);
  const float scales[2] = {static_cast<float>(scale), static_cast<float>(scale)};
  renderer_->DrawSprite(page_, centreX, y, 0, 1, colour, nullptr, source.data(), scales, nullptr, 0,
                        filter, cornerOffsets);
}

void BitmapFont::DrawGlyph(const GlyphRecord& glyph, double x, double pen, double y, double scale,
                           int filter, uint32_t colour) {
  DrawCell(glyph.cell, x + scale * (pen + glyph.advance * 0.5), y, scale, filter, colour);
}

int BitmapFont::DrawText(std::u16string_view text, double x, double y, double scale, int filter,
                         int centred, uint32_t colour) {
  if (renderer_ == nullptr) return static_cast<int>(text.size());
  if (centred != 0) x -= MeasureText(scale, text) * 0.5;
  double pen = 0;
  for (char16_t c : text) {
    const GlyphRecord* glyph = FindRecord(c);
    if (glyph == nullptr) continue;
    DrawGlyph(*glyph, x, pen, y, scale, filter, colour);
    pen += glyph->advance;
  }
  return static_cast<int>(text.size());
}

int BitmapFont::DrawText(std::string_view text, double x, double y, double scale, int filter,
                         int centred, uint32_t colour) {
  return DrawText(FromCp1252(text), x, y, scale, filter, centred, colour);
}

void BitmapFont::DrawRollingText(std::u16string_view text, double x, double y,
                                 RollingTextState& state, double scale, int filter, int centred,
                                 uint32_t colour) {
  if (renderer_ == nullptr) return;
  if (centred != 0) x -= MeasureText(scale, text) * 0.5;
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (state.snapshots.size() >= 2) {
      pen += DrawRollingPosition(state, i, x, pen, y, scale, filter, colour);
      continue;
    }
    // Too few snapshots to roll between: the text is shown as it is and sampled.
    const GlyphRecord* glyph = FindRecord(text[i]);
    if (glyph == nullptr) continue;
    DrawGlyph(*glyph, x, pen, y, scale, filter, colour);
    pen += glyph->advance;
    state.snapshots.emplace_back(text);
  }
  if (state.snapshots.size() < 2) return;
  if (state.progress < 1) {
    state.progress = std::min(1.0, state.progress + renderer_->FrameStep() * state.speed);
  } else {
    state.snapshots.erase(state.snapshots.begin());
    state.progress = 0;
  }
}

void BitmapFont::DrawRollingText(std::string_view text, double x, double y, RollingTextState& state,
                                 double scale, int filter, int centred, uint32_t colour) {
  DrawRollingText(FromCp1252(text), x, y, state, scale, filter, centred, colour);
}

double BitmapFont::DrawRollingPosition(const RollingTextState& state, std::size_t position,
                                       double x, double pen, double y, double scale, int filter,
                                       uint32_t colour) {
  const std::u16string& newer = state.snapshots[state.snapshots.size() - 1];
  const std::u16string& older = state.snapshots[state.snapshots.size() - 2];
  // A position past a snapshot's end has no glyph there.
  const GlyphRecord* shown = position < newer.size() ? FindRecord(newer[position]) : nullptr;
  const GlyphRecord* leaving = position < older.size() ? FindRecord(older[position]) : nullptr;
  if (shown == nullptr) return 0;
  if (leaving != nullptr && leaving->cell == shown->cell) {
    DrawGlyph(*shown, x, pen, y, scale, filter, colour);
    return shown->advance;
  }
  // Both glyphs squeeze within the one cell: the new one's top edge rises from the bottom as the
  // old one's bottom edge rises to the top (offsets in y-up pixels: TL, TR, BR, BL).
  const double centreX = x + scale * (pen + shown->advance * 0.5);
  const float drop = static_cast<float>(-(1 - state.progress) * table_.cellHeight);
  const float rise = static_cast<float>(state.progress * table_.cellHeight);
  const float growing[8] = {0, drop, 0, drop, 0, 0, 0, 0};
  DrawCell(shown->cell, centreX, y, scale, filter, colour, growing);
  if (leaving != nullptr) {
    const float shrinking[8] = {0, 0, 0, 0, 0, rise, 0, rise};
    DrawCell(leaving->cell, centreX, y, scale, filter, colour, shrinking);
  }
  return shown->advance;
}

void BitmapFont::LayoutText(std::u16string_view text, int x, int y, double scale, int /*filter*/,
                            int centred, uint32_t /*colour*/,
                            std::vector<GlyphPlacement>& out) const {
  if (centred != 0) x -= TruncateToInt(MeasureText(scale, text)) / 2;
  double pen = 0;
  for (char16_t c : text) {
    const GlyphRecord* glyph = FindRecord(c);
    if (glyph == nullptr) continue;
    // The middle of the letter's advance, where DrawText centres it: a letter placed at the end
    // of its own advance would stand off by half its width, so wide letters crowd the next one.
    const double middle = pen + glyph->advance * scale * 0.5;
    pen += glyph->advance * scale;
    CellRect cell = table_.CellRectangle(glyph->cell);
    out.push_back({x + middle, static_cast<double>(y), {cell[0], cell[1], cell[2], cell[3]}});
  }
}

}  // namespace vantrel
