// The desktop icon, drawn as vector art so that every size is sharp.
#include "assetgen/art/icon_art.h"

#include <cairo.h>

#include "assetgen/art/art_style.h"
#include "assetgen/art/character_hero.h"

namespace vantrel::assetgen {

namespace {

// The face and helmet span about 20 units about this point (helmet lamp to chin, ear to ear).
constexpr double kFaceCentreY = -1.3;
constexpr double kFaceSpan = 20.5;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// A rounded badge of the sunlit sky by the sea with a strip of grass at its foot, inside a clear
// margin: the blue sets his yellow helmet and his face off at every size.
void PaintBadge(cairo_t* cr, double size) {
  const WorldPalette& palette = PaletteOf(1);
  const double margin = size / 16.0;
  const double side = size - 2 * margin;
  cairo_save(cr);
  RoundedRectPath(cr, margin, margin, side, side, side * 0.22);
  cairo_clip_preserve(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, margin, 0, margin + side);
  AddStop(sky, 0, palette.skyTop);
  AddStop(sky, 1, palette.skyBottom);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  const Rgb grass = palette.near;
  cairo_rectangle(cr, 0, margin + side * 0.80, size, size);
  cairo_set_source_rgba(cr, grass.r, grass.g, grass.b, grass.a);
  cairo_fill(cr);
  cairo_restore(cr);
  // The badge's rim, a darker shade of the sky as every outline in the game is.
  const Rgb rim = OutlineTone(palette.skyTop);
  RoundedRectPath(cr, margin, margin, side, side, side * 0.22);
  cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, rim.a);
  cairo_set_line_width(cr, size >= 48 ? size / 48.0 : 1.0);
  cairo_stroke(cr);
}

}  // namespace

std::vector<uint8_t> IconPng(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  PaintBadge(cr, size);
  // The face fills most of the badge; the smallest sizes drop the badge's margin for it.
  const double scale = size * (size <= 16 ? 0.92 : 0.78) / kFaceSpan;
  cairo_translate(cr, size / 2.0, size / 2.0 + size * 0.03);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, 0, -kFaceCentreY);
  characters::PaintHeroFace(cr, {characters::Eyes::kOpen, characters::Mouth::kGrin, 0});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<uint8_t> png;
  if (cairo_surface_write_to_png_stream(surface, AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    png.clear();
  }
  cairo_surface_destroy(surface);
  return png;
}

}  // namespace vantrel::assetgen
