// Common effect sheets. Most play once and hold their last frame while the particle fades or
// shrinks, so a last frame is always a finished look, never a half-drawn one; the waves end
// empty because they are removed when their animation ends. Glow pictures stay near white at
// their rims: the brightening blend multiplies the scene by colour plus alpha there.
#include "assetgen/art/effects_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// A soft lumpy round shape: a closed curve through points at hashed radii.
void BlobPath(cairo_t* cr, double cx, double cy, double r, uint32_t seed, double lumps = 0.25) {
  const int n = 9;
  double px[n], py[n];
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kArtPi * i / n;
    const double k = 1 + (HashNoise(seed, i, 0) - 0.5) * 2 * lumps;
    px[i] = cx + r * k * std::cos(a);
    py[i] = cy + r * k * std::sin(a);
  }
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double mx = (px[i] + px[j]) / 2;
    const double my = (py[i] + py[j]) / 2;
    if (i == 0) cairo_move_to(cr, (px[n - 1] + px[0]) / 2, (py[n - 1] + py[0]) / 2);
    cairo_curve_to(cr, px[i], py[i], px[i], py[i], mx, my);
  }
  cairo_close_path(cr);
}

// Crumbs of a dug block. One sheet serves every world's blocks, so the crumbs carry no colour of
// their own: the "black" layer is each crumb's body and shadow, a see-through shade of whatever
// lies beneath, and the "white" layer lights its upper left. On sandstone they read as sandstone
// crumbs, on snow as snow. They settle into a loose clump as the animation runs.
void PaintCrumbs(cairo_t* cr, double cx, double cy, double size, double p, bool dark) {
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kArtPi * i / 6 + 0.4;
    const double spread = size * (0.5 - 0.2 * p) * (0.35 + HashNoise(71, i, 1) * 0.65);
    const double x = cx + spread * std::cos(a);
    const double y = cy + spread * std::sin(a) * 0.8;
    const double r = size * (0.11 + HashNoise(71, i, 2) * 0.08);
    if (dark) {
      BlobPath(cr, x + 0.6, y + 1, r + 0.6, 80 + i);
      cairo_set_source_rgba(cr, 0.1, 0.08, 0.07, 0.22);
      cairo_fill(cr);
      BlobPath(cr, x, y, r, 80 + i);
      cairo_set_source_rgba(cr, 0.1, 0.08, 0.07, 0.08);
      cairo_fill(cr);
    } else {
      BlobPath(cr, x, y, r, 80 + i);
      cairo_pattern_t* light =
          cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, 0, x - r * 0.2, y - r * 0.2, r);
      cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.62);
      cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0.14);
      cairo_set_source(cr, light);
      cairo_fill(cr);
      cairo_pattern_destroy(light);
    }
  }
}

// A billowing puff; the dark variant is its shadowed underside.
void PaintPuffCloud(cairo_t* cr, double cx, double cy, double r, double p, bool dark,
                    uint32_t seed) {
  for (int i = 0; i < 4; ++i) {
    const double a = 2 * kArtPi * i / 4 + p * 0.8;
    const double x = cx + r * 0.35 * std::cos(a);
    const double y = cy + r * 0.3 * std::sin(a);
    BlobPath(cr, dark ? x + 1.5 : x, dark ? y + 2 : y, r * 0.55, seed + i, 0.15);
  }
  // See-through, so the dust takes on some of what it rises from and reads as dust in every
  // world rather than as white cotton.
  if (dark) {
    cairo_set_source_rgba(cr, 0.3, 0.25, 0.22, 0.3);
    cairo_fill(cr);
    return;
  }
  cairo_pattern_t* fill = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.86, 0.82, 0.76, 0.5);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

void PaintStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
               double rotation, const Rgb& colour) {
  StarPath(cr, cx, cy, outer, inner, points, rotation);
  PaintShape(cr, Shade{colour, 1.2, 1.0, 0.2, 0.9, 0.6});
}

// A leaf turning in the air: the frames squeeze it across as it flips over.
void PaintLeaf(cairo_t* cr, double cx, double cy, double length, double t, const Rgb& colour,
               const Rgb& vein) {
  const double turn = std::cos(2 * kArtPi * t);
  const double width = length * 0.45 * std::max(0.25, std::fabs(turn));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, 0.6 + 0.4 * std::sin(2 * kArtPi * t));
  cairo_move_to(cr, 0, -length / 2);
  cairo_curve_to(cr, width, -length / 4, width, length / 4, 0, length / 2);
  cairo_curve_to(cr, -width, length / 4, -width, -length / 4, 0, -length / 2);
  cairo_close_path(cr);
  PaintShape(cr, Shade{turn >= 0 ? colour : colour.Darker(0.15), std::max(1.0, length / 12),
                       std::max(0.5, length / 20), 0.15, 0.8, 0.6});
  cairo_move_to(cr, 0, -length / 2 + 1);
  cairo_line_to(cr, 0, length / 2);
  cairo_set_line_width(cr, std::max(0.8, length / 16));
  SetSource(cr, vein);
  cairo_stroke(cr);
  cairo_restore(cr);
}

Rgb LeafColour(std::string_view name, Rgb& vein) {
  struct Named {
    const char* name;
    uint32_t colour, vein;
  };
  static const Named kLeaves[] = {
      {"leaf_blue", 0x4A8AF0, 0x2850A0},      {"leaf_bluered", 0x5A70E0, 0xE84050},
      {"leaf_green", 0x52C040, 0x2C7A24},     {"leaf_orange", 0xF59A30, 0xA85A10},
      {"leaf_red", 0xE8404A, 0x90202A},       {"leaf_white", 0xF4F4F0, 0xB8B8B0},
      {"leaf_white2", 0xE4F0FF, 0x90B0D8},    {"leaf_yellow", 0xF6D840, 0xB09010},
      {"leaf_yellowred", 0xF6C838, 0xE04030}, {"leaf_big", 0x8CC838, 0x4E7C1C},
  };
  for (const Named& leaf : kLeaves) {
    if (name == leaf.name) {
      vein = Rgb::Hex(leaf.vein);
      return Rgb::Hex(leaf.colour);
    }
  }
  vein = Rgb::Hex(0x4E7C1C);
  return Rgb::Hex(0x8CC838);
}

// An expanding ring; `p` 0..1 through the wave, which is gone by its last frame.
void PaintRing(cairo_t* cr, double cx, double cy, double maxRadius, double p, const Rgb& colour,
               double width) {
  const double r = 3 + (maxRadius - 3) * std::sqrt(p);
  const double alpha = std::pow(1 - p, 1.3);
  if (alpha <= 0.01) return;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kArtPi);
  cairo_set_line_width(cr, width * (1 - 0.5 * p) + 1);
  SetSource(cr, colour.WithAlpha(alpha * 0.5));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * (1 - 0.5 * p) * 0.45);
  SetSource(cr, colour.Lighter(0.6).WithAlpha(alpha));
  cairo_stroke(cr);
}

void PaintFireball(cairo_t* cr, double cx, double cy, double size, double p) {
  // Flash, fire, then smoke: the colours cool and the cloud thins as it grows.
  const double r = size * (0.35 + 0.6 * std::sqrt(p));
  const double smoke = std::clamp((p - 0.35) / 0.65, 0.0, 1.0);
  const double alpha = 1 - 0.75 * smoke;
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kArtPi * i / 7;
    BlobPath(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.4 * std::sin(a) - smoke * 6, r * 0.45,
             90 + i, 0.2);
  }
  BlobPath(cr, cx, cy, r * 0.6, 99, 0.2);
  cairo_pattern_t* fire = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  const Rgb core = Rgb::Hex(0xFFF6C0).Mix(Rgb::Hex(0x8A8078), smoke);
  const Rgb mid = Rgb::Hex(0xFFA020).Mix(Rgb::Hex(0x6E625C), smoke);
  const Rgb edge = Rgb::Hex(0xD03A18).Mix(Rgb::Hex(0x4E4642), smoke);
  cairo_pattern_add_color_stop_rgba(fire, 0, core.r, core.g, core.b, alpha);
  cairo_pattern_add_color_stop_rgba(fire, 0.5, mid.r, mid.g, mid.b, alpha);
  // Fire has a crisp edge; smoke thins out to nothing at its rim instead of ending in a flat
  // cut-out shape.
  cairo_pattern_add_color_stop_rgba(fire, 1, edge.r, edge.g, edge.b, alpha * 0.9 * (1 - smoke));
  cairo_set_source(cr, fire);
  cairo_fill(cr);
  cairo_pattern_destroy(fire);
  if (p < 0.2) PaintGlow(cr, cx, cy, size * 0.9, Rgb::Hex(0xFFFFE0), 1 - p * 5);
}

void PaintShard(cairo_t* cr, double cx, double cy, double size, int variant, double t) {
  static const double kShapes[4][5][2] = {
      {{0, -1}, {0.55, -0.2}, {0.3, 0.9}, {-0.35, 0.6}, {-0.5, -0.3}},
      {{-0.2, -1}, {0.6, -0.6}, {0.5, 0.5}, {-0.1, 1}, {-0.6, 0.1}},
      {{0.1, -0.9}, {0.7, 0.2}, {0, 0.7}, {-0.7, 0.4}, {-0.4, -0.5}},
      {{0, -1}, {0.4, 0}, {0.2, 1}, {-0.3, 0.7}, {-0.4, -0.1}},
  };
  const auto& shape = kShapes[std::clamp(variant, 0, 3)];
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, 2 * kArtPi * t);
  // Tumbling: the shard shows its narrow side half-way round.
  cairo_scale(cr, size * (0.45 + 0.55 * std::fabs(std::cos(2 * kArtPi * t))), size);
  cairo_new_sub_path(cr);
  for (const auto& point : shape) cairo_line_to(cr, point[0], point[1]);
  cairo_close_path(cr);
  cairo_restore(cr);
  PaintShape(cr, Shade{Rgb::Hex(0xA8E0F8), 1.0, 0.8, 0.25, 0.95, 0.6});
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

Image DrawEffectSheet(const SpriteDeclaration& sprite, std::string_view fileName);

}  // namespace

bool IsGlowEffect(std::string_view fileName) {
  std::string name = Lower(fileName);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name == "gemstar_field" || name == "exit_wave" || name == "smallstar" ||
         name == "hero_wave";
}

Image DrawEffect(const SpriteDeclaration& sprite, std::string_view fileName) {
  Image sheet = DrawEffectSheet(sprite, fileName);
  if (IsGlowEffect(fileName)) MakeGlowPicture(sheet);
  return sheet;
}

namespace {

Image DrawEffectSheet(const SpriteDeclaration& sprite, std::string_view fileName) {
  std::string name = Lower(fileName);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  const double w = sprite.frameWidth;
  const double h = sprite.frameHeight;
  const double cx = w / 2;
  const double cy = h / 2;
  const double radius = std::min(w, h) / 2 - 2;
  auto progress = [](int frame, int frames) {
    return frames > 1 ? double(frame) / (frames - 1) : 1.0;
  };

  if (name == "edgefoam_black" || name == "edgefoam_white") {
    const bool dark = name == "edgefoam_black";
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      PaintCrumbs(cr, cx, cy, radius * 1.1, progress(frame, frames), dark);
    });
  }
  if (name == "foam_black" || name == "foam_white") {
    const bool dark = name == "foam_black";
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      PaintPuffCloud(cr, cx, cy, radius * 0.9, progress(frame, frames), dark, 120);
    });
  }
  if (name == "gemstar") {
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      const double p = progress(frame, frames);
      const double size = radius * (0.75 + 0.25 * std::cos(p * 4 * kArtPi));
      PaintGlow(cr, cx, cy, radius, Rgb::Hex(0xFFF4B0), 0.5);
      PaintStar(cr, cx, cy, size, size * 0.42, 5, p * kArtPi / 5, Rgb::Hex(0xFFD838));
      PaintSpecular(cr, cx - size * 0.2, cy - size * 0.2, size * 0.22, size * 0.16, 0.9);
    });
  }
  if (name == "gemstar_field") {
    // The stars draw their glow with their own animation: a 32-pixel frame cut from this sheet
    // where their own sheet's frame lies, whatever this sheet's layout says. So every 32-pixel
    // cell holds a whole glow, the one for the star frame that reads it; a glow spread over
    // this sheet's 64-pixel frames would show through a star's frame as a lit square.
    constexpr int kStarCell = 32;
    constexpr int kStarFramesInLine = 4;
    constexpr int kStarFrames = 8;
    const int cellsAcross = sprite.frameWidth / kStarCell;
    const int cellsDown = sprite.frameHeight / kStarCell;
    const int framesInLine = std::max(1, sprite.framesInLine);
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int, double) {
      for (int sy = 0; sy < cellsDown; ++sy) {
        for (int sx = 0; sx < cellsAcross; ++sx) {
          const int column = (frame % framesInLine) * cellsAcross + sx;
          const int row = (frame / framesInLine) * cellsDown + sy;
          const int star = (row * kStarFramesInLine + column) % kStarFrames;
          const double p = progress(star, kStarFrames);
          const double glow = kStarCell / 2.0 - 2;
          PaintGlow(cr, sx * kStarCell + kStarCell / 2.0, sy * kStarCell + kStarCell / 2.0,
                    glow * (0.85 + 0.15 * std::cos(p * 4 * kArtPi)), Rgb::Hex(0xFFF8D8), 0.6);
        }
      }
    });
  }
  if (name == "vortex") {
    // White, so that each bonus tints it its own colour; the particle turns it. The arms are
    // drawn opaque and then faded by their distance from the middle, so the overlapping round
    // ends of their pieces never show as beads along them.
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      const double p = progress(frame, frames);
      const double inner = 0.1;
      const double span = 0.78;
      cairo_push_group(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      for (int arm = 0; arm < 5; ++arm) {
        const double start = arm * 2 * kArtPi / 5 + p * 0.6;
        for (int seg = 0; seg < 18; ++seg) {
          const double s0 = seg / 18.0;
          const double s1 = (seg + 1) / 18.0;
          auto point = [&](double s, double& x, double& y) {
            const double a = start + s * 3.4;
            const double r = radius * (inner + s * span);
            x = cx + r * std::cos(a);
            y = cy + r * std::sin(a);
          };
          double x0, y0, x1, y1;
          point(s0, x0, y0);
          point(s1, x1, y1);
          cairo_move_to(cr, x0, y0);
          cairo_line_to(cr, x1, y1);
          cairo_set_line_width(cr, 2 + 9 * std::sin(kArtPi * s0) * (0.7 + 0.3 * p));
          cairo_stroke(cr);
        }
      }
      cairo_pattern_t* arms = cairo_pop_group(cr);
      // Along an arm the distance from the middle grows with s, so a radial fade gives each
      // point of it the opacity of its place along the arm.
      cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
      for (int k = 0; k <= 24; ++k) {
        const double f = k / 24.0;
        const double s = std::clamp((f - inner) / span, 0.0, 1.0);
        cairo_pattern_add_color_stop_rgba(fade, f, 1, 1, 1, 0.85 * std::sin(kArtPi * s) + 0.1);
      }
      cairo_set_source(cr, arms);
      cairo_mask(cr, fade);
      cairo_pattern_destroy(fade);
      cairo_pattern_destroy(arms);
      PaintGlow(cr, cx, cy, radius * 0.35, Rgb::Hex(0xFFFFFF), 0.9);
    });
  }
  if (name.rfind("leaf_", 0) == 0) {
    Rgb vein;
    const Rgb colour = LeafColour(name, vein);
    return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
      PaintLeaf(cr, cx, cy, std::min(w, h) - 4, t, colour, vein);
    });
  }
  if (name == "smallstar") {
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      const double p = progress(frame, frames);
      const double size = radius * (0.75 + 0.25 * std::cos(kArtPi * p * 2));
      PaintGlow(cr, cx, cy, radius, Rgb::Hex(0xFFFFF0), 0.7);
      StarPath(cr, cx, cy, size, size * 0.25, 4, p * kArtPi / 8);
      cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
      cairo_fill(cr);
    });
  }
  if (name == "teleport_wave1" || name == "exit_wave" || name == "life_wave" ||
      name == "hero_wave") {
    const Rgb colour = name == "teleport_wave1" ? Rgb::Hex(0x50B8FF)
                       : name == "life_wave"    ? Rgb::Hex(0xF04868)
                                                : Rgb::Hex(0xFFF0C8);
    const bool inward = name == "hero_wave";
    const bool hearts = name == "life_wave";
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      // The last frame is empty: the wave is removed when its animation ends.
      if (frame == frames - 1) return;
      const double p = double(frame) / (frames - 1);
      const double q = inward ? 1 - p : p;
      PaintRing(cr, cx, cy, radius - 3, q, colour, 7);
      if (inward || hearts) {
        for (int i = 0; i < 6; ++i) {
          const double a = i * kArtPi / 3 + p * 1.5;
          const double r = 3 + (radius - 8) * std::sqrt(q);
          const double x = cx + r * std::cos(a);
          const double y = cy + r * std::sin(a);
          const double s = 3.5 * (1 - p * 0.6);
          if (hearts) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s / 4, s / 4);
            cairo_move_to(cr, 0, 4);
            cairo_curve_to(cr, -6, -1, -3, -6, 0, -2);
            cairo_curve_to(cr, 3, -6, 6, -1, 0, 4);
            cairo_restore(cr);
            SetSource(cr, Rgb::Hex(0xFF7090).WithAlpha(1 - p));
            cairo_fill(cr);
          } else {
            StarPath(cr, x, y, s, s * 0.3, 4, 0);
            cairo_set_source_rgba(cr, 1, 1, 0.9, 1 - p * 0.8);
            cairo_fill(cr);
          }
        }
      }
    });
  }
  if (name == "dust") {
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      const double p = progress(frame, frames);
      BlobPath(cr, cx, cy, radius * (0.6 + 0.3 * p), 140, 0.22);
      cairo_pattern_t* fill =
          cairo_pattern_create_radial(cx - 3, cy - 3, 0, cx, cy, radius * (0.6 + 0.3 * p));
      cairo_pattern_add_color_stop_rgba(fill, 0, 0.96, 0.92, 0.84, 0.95);
      cairo_pattern_add_color_stop_rgba(fill, 1, 0.8, 0.74, 0.66, 0.75);
      cairo_set_source(cr, fill);
      cairo_fill(cr);
      cairo_pattern_destroy(fill);
    });
  }
  if (name == "bomb_field") {
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      PaintFireball(cr, cx, cy, radius, progress(frame, frames));
    });
  }
  if (name == "bomb_field2") {
    // The shock ring and scorched smoke after the blast; it holds its last, faint frame while
    // the splinters keep bursting over the blast's cells.
    return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double) {
      const double p = progress(frame, frames);
      PaintRing(cr, cx, cy, radius, std::min(1.0, p * 1.2), Rgb::Hex(0xFFD890), 10);
      for (int i = 0; i < 5; ++i) {
        const double a = 2 * kArtPi * i / 5 + 0.5;
        const double r = radius * (0.3 + 0.4 * p);
        BlobPath(cr, cx + r * std::cos(a), cy + r * std::sin(a) - p * 10, radius * 0.16, 150 + i);
        cairo_set_source_rgba(cr, 0.45, 0.42, 0.4, 0.45 * (1 - p) + 0.08);
        cairo_fill(cr);
      }
    });
  }
  if (name.rfind("splinter_ice", 0) == 0) {
    const int variant = name.back() - '1';
    return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
      PaintShard(cr, cx, cy, radius * 0.9, variant, t);
    });
  }
  return Image();
}

}  // namespace

}  // namespace vantrel::assetgen
