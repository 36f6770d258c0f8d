// Lettering drawn into pictures: font faces read with FreeType and lines of text painted as lit
// shapes or as flat outlined labels.
#pragma once

#include <cairo.h>

#include <string_view>

#include "assetgen/art/canvas.h"

namespace vantrel::assetgen {

// The font files the art letters with (Debian packages fonts-lato and fonts-comic-neue).
inline constexpr char kLatoBlack[] = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
inline constexpr char kLatoBold[] = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
inline constexpr char kComicBold[] = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// A Cairo face for a font file, or null when it cannot be read. The caller destroys it.
cairo_font_face_t* LoadFace(const char* file);

// One line centred on (cx, baseline), shaded like every other shape.
void PaintTitleLine(cairo_t* cr, cairo_font_face_t* font, const char* text, double size, double cx,
                    double baseline, const Rgb& colour);

enum class Align { kLeft, kCentre, kRight };

// A flat line of text with an outline of `outline` pixels round it; `x` is its left end, middle
// or right end by `align`. Returns the line's width.
double PaintLabel(cairo_t* cr, cairo_font_face_t* font, std::string_view text, double size,
                  double x, double baseline, Align align, const Rgb& fill, const Rgb& outline,
                  double outlineWidth = 3);

// The width of a line at a size.
double TextWidth(cairo_t* cr, cairo_font_face_t* font, std::string_view text, double size);

}  // namespace vantrel::assetgen
