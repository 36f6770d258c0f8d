// Font faces and lines of lettering for the drawn pictures.
#include "assetgen/art/art_text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

// Turns text into Cairo glyph paths and paints them, either as lit shapes through PaintShape or as
// a flat fill over a stroked outline. FreeType opens the font file, and the Cairo face built on it
// takes over the FreeType face. PaintLabel treats a null face as nothing to draw and returns 0.
FT_Library FontLibrary() {
  // Kept for the whole run: Cairo may hold on to faces made from it.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
  }();
  return library;
}

}  // namespace

cairo_font_face_t* LoadFace(const char* file) {
  FT_Library library = FontLibrary();
  FT_Face face = nullptr;
  if (library == nullptr || FT_New_Face(library, file, 0, &face) != 0) return nullptr;
  cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo identifies user data by the key's address, so the key has to be static. The callback
  // frees the FreeType face only once Cairo has dropped its last reference to the font.
  static const cairo_user_data_key_t kFaceKey{};
  if (cairo_font_face_set_user_data(font, &kFaceKey, face, [](void* f) {
        FT_Done_Face(static_cast<FT_Face>(f));
      }) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    return nullptr;
  }
  return font;
}

void PaintTitleLine(cairo_t* cr, cairo_font_face_t* font, const char* text, double size, double cx,
                    double baseline, const Rgb& colour) {
  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  // Centres the ink, not the advance: with width 100, bearing 4 and cx 200 the pen starts at 146
  // and the ink spans 150 to 250.
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, baseline);
  cairo_text_path(cr, text);
  PaintShape(cr, Shade{colour, size * 0.07, size * 0.035, 0.25, 0.95, 0.7});
}

double TextWidth(cairo_t* cr, cairo_font_face_t* font, std::string_view text, double size) {
  cairo_set_font_face(cr, font);
  cairo_set_font_size(cr, size);
  const std::string line(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  return extents.x_advance;
}

double PaintLabel(cairo_t* cr, cairo_font_face_t* font, std::string_view text, double size,
                  double x, double baseline, Align align, const Rgb& fill, const Rgb& outline,
                  double outlineWidth) {
  if (font == nullptr) return 0;
  // Also sets the font and size that cairo_text_path uses below; being set before the save, they
  // stay on the context afterwards.
  const double width = TextWidth(cr, font, text, size);
  const double left = align == Align::kLeft     ? x
                      : align == Align::kCentre ? x - width / 2
                                                : x - width;
  const std::string line(text);
  cairo_save(cr);
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, line.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (outlineWidth > 0) {
    // A stroke straddles the path, so the default 3 needs a 6-pixel line; the fill painted
    // afterwards covers the inner half.
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
    cairo_stroke_preserve(cr);
  }
  cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
  cairo_fill(cr);
  cairo_restore(cr);
  return width;
}

}  // namespace vantrel::assetgen
