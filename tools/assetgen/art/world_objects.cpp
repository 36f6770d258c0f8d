// Gems, exits, pointers and teleports of the three worlds.
#include "assetgen/art/world_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen/art/art_style.h"

namespace vantrel::assetgen {

namespace {

// A point in frame pixels, with y growing downwards as in Cairo's default space.
struct Pt {
  double x, y;
};

void SetSource(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Appends a closed polygon to the current path and leaves painting to the caller. The new sub-path
// drops any current point, so the first cairo_line_to acts as a move and no line joins the polygon
// to what was drawn before.
void PolygonPath(cairo_t* cr, const std::vector<Pt>& points) {
  cairo_new_sub_path(cr);
  for (const Pt& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// Angle 0 points straight up, because y subtracts the cosine, and the corners run clockwise on
// screen. Four sides with rotation 0 give top, right, bottom, left.
std::vector<Pt> RegularPolygon(Pt c, double rx, double ry, int sides, double rotation) {
  std::vector<Pt> points;
  for (int i = 0; i < sides; ++i) {
    const double a = rotation + 2 * kArtPi * i / sides;
    points.push_back({c.x + rx * std::sin(a), c.y - ry * std::cos(a)});
  }
  return points;
}

// Light falls from the top left: a facet facing that way is lit, one facing away is shaded.
Rgb FacetTone(const Rgb& base, double nx, double ny) {
  // The floor on the length avoids dividing by zero when a facet's middle falls on the centre. The
  // light direction (-0.6, -0.8) has length 1, so b stays within -1 to 1: a facet facing right,
  // (1, 0), gives b = -0.6 and is darkened by 0.21.
  const double len = std::max(1e-6, std::hypot(nx, ny));
  const double b = (-0.6 * nx - 0.8 * ny) / len;
  return b > 0 ? base.Lighter(0.55 * b) : base.Darker(-0.35 * b);
}

// Paints a cut stone from the outside in: rim, a ring of facets, then the flat table on top.
// Facets join neighbouring corners, so the outline must list its corners in order around the
// centre.
void PaintFaceted(cairo_t* cr, const std::vector<Pt>& outline, Pt centre, const Rgb& base) {
  PolygonPath(cr, outline);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, OutlineTone(base));
  // The stroke is 4 wide and centred on the outline. The facets painted next cover its inner half,
  // which leaves a rim of about 2 pixels outside the shape.
  cairo_stroke(cr);
  std::vector<Pt> table;
  for (const Pt& p : outline) {
    // The table is the outline shrunk halfway to the centre: with centre (16, 16), corner (27, 11)
    // becomes (21.5, 13.5). It keeps the outline's order and count, so index i matches in both
    // lists.
    table.push_back({centre.x + (p.x - centre.x) * 0.5, centre.y + (p.y - centre.y) * 0.5});
  }
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt& a = outline[i];
    const Pt& b = outline[(i + 1) % n];
    PolygonPath(cr, {a, b, table[(i + 1) % n], table[i]});
    // The offset from the centre to the middle of the outer edge stands in for the facet's normal.
    SetSource(cr, FacetTone(base, (a.x + b.x) / 2 - centre.x, (a.y + b.y) / 2 - centre.y));
    // The path is kept so that a hairline in the same tone can follow the fill. It closes the pale
    // seams that antialiasing leaves between facets sharing an edge.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  PolygonPath(cr, table);
  cairo_pattern_t* top =
      cairo_pattern_create_linear(centre.x - 6, centre.y - 6, centre.x + 6, centre.y + 6);
  AddStop(top, 0, base.Lighter(0.35));
  AddStop(top, 1, base.Lighter(0.05));
  FillWith(cr, top);
}

// A polished stone: a dome of colour with a bright spot and a reflected rim of light.
void PaintCabochon(cairo_t* cr, const std::vector<Pt>& outline, Pt centre, double size,
                   const Rgb& base) {
  PolygonPath(cr, outline);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, OutlineTone(base));
  cairo_stroke_preserve(cr);
  // `size` scales the shading only, while the outline fixes the silhouette. For centre (16, 16)
  // and size 12 the bright focus sits at (12.4, 11.8) and the dome's radius is 13.2.
  cairo_pattern_t* dome = cairo_pattern_create_radial(centre.x - size * 0.3, centre.y - size * 0.35,
                                                      0, centre.x, centre.y, size * 1.1);
  AddStop(dome, 0, base.Lighter(0.5));
  AddStop(dome, 0.45, base);
  AddStop(dome, 1, base.Darker(0.35));
  FillWith(cr, dome);
  cairo_save(cr);
  PolygonPath(cr, outline);
  // The reflection has to be clipped because it can be wider than the stone: at size 12 it reaches
  // x = 25.6, past the notch in the right side of the star shape. The restore below lifts the clip
  // again before the bright spot.
  cairo_clip(cr);
  EllipsePath(cr, centre.x + size * 0.25, centre.y + size * 0.3, size * 0.55, size * 0.35);
  SetSource(cr, base.Lighter(0.35).WithAlpha(0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  PaintSpecular(cr, centre.x - size * 0.32, centre.y - size * 0.38, size * 0.32, size * 0.22, 0.95);
}

// A hexagonal crystal standing up: lit left face, plain front, shaded right face, bright tip.
void PaintPrism(cairo_t* cr, double cx, double bottom, double w, double h, double lean,
                const Rgb& base) {
  const double tipX = cx + lean;
  const double tipY = bottom - h;
  // For w = 12, h = 23 and bottom = 28 the tip is at y = 5 and the shoulders at y = 13.4.
  const double shoulder = tipY + w * 0.7;
  const std::vector<Pt> outline = {{cx - w / 2, bottom},
                                   {cx - w / 2 + lean * 0.7, shoulder},
                                   {tipX, tipY},
                                   {cx + w / 2 + lean * 0.7, shoulder},
                                   {cx + w / 2, bottom}};
  PolygonPath(cr, outline);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, OutlineTone(base));
  cairo_stroke(cr);
  // This is half the width of one face, measured from the middle line. With w = 12 it is 2, so the
  // faces span -6 to -2, -2 to 2 and 2 to 6.
  const double third = w / 6;
  // Paints one vertical face between two offsets from the middle line. Towards the tip the offsets
  // shrink to 15 percent, so the three faces converge without overlapping.
  auto face = [&](double x0, double x1, const Rgb& tone) {
    PolygonPath(cr, {{cx + x0, bottom},
                     {cx + x0 + lean * 0.7, shoulder},
                     {tipX + x0 * 0.15, tipY + 1},
                     {tipX + x1 * 0.15, tipY + 1},
                     {cx + x1 + lean * 0.7, shoulder},
                     {cx + x1, bottom}});
    SetSource(cr, tone);
    cairo_fill(cr);
  };
  face(-w / 2, -third, base.Lighter(0.4));
  face(-third, third, base);
  face(third, w / 2, base.Darker(0.3));
  PolygonPath(cr,
              {{cx - w / 2 + lean * 0.7, shoulder}, {tipX, tipY}, {cx + lean * 0.7, shoulder + 1}});
  SetSource(cr, base.Lighter(0.65));
  cairo_fill(cr);
}

// Indexed by kind - 1. GemColour clamps to 1..6, so the length and that clamp must change
// together.
const Rgb kGemColours[6] = {Rgb::Hex(0xE8324E), Rgb::Hex(0x2EC45E), Rgb::Hex(0x3A70EC),
                            Rgb::Hex(0xF7BE22), Rgb::Hex(0xA24AE4), Rgb::Hex(0x8CF0F4)};

// The outline of a gem of the desert (cut) or the ruins (polished), centred in a 32-pixel frame.
std::vector<Pt> GemShape(int kind, bool polished) {
  const Pt c{16, 16};
  switch (kind) {
    case 1:
      // With 8 sides the turn of an eighth of pi puts an edge, not a corner, at the top. With 24
      // sides the shape passes for a circle.
      return RegularPolygon(c, 11, 11, polished ? 24 : 8, kArtPi / 8);
    case 2:
      if (polished) return RegularPolygon(c, 12, 9.5, 24, 0);
      return {{8, 8}, {24, 8}, {27, 11}, {27, 21}, {24, 24}, {8, 24}, {5, 21}, {5, 11}};
    case 3: {
      if (!polished) return {{16, 4}, {25, 15}, {25, 21}, {20, 27}, {12, 27}, {7, 21}, {7, 15}};
      std::vector<Pt> drop;
      // With y pointing down, angles 0 to pi trace the lower half of the ellipse, from (26, 19)
      // through (16, 27.5) to (6, 19). The single point added after the loop closes the drop with
      // two straight sides.
      for (int i = 0; i <= 20; ++i) {
        const double a = kArtPi * i / 20;
        drop.push_back({16 + 10 * std::cos(a), 19 + 8.5 * std::sin(a)});
      }
      drop.push_back({16, 4});
      return drop;
    }
    case 4:
      if (polished) {
        // A cushion: a square with deeply rounded corners.
        std::vector<Pt> cushion;
        for (int i = 0; i < 32; ++i) {
          const double a = 2 * kArtPi * i / 32;
          // This `c` hides the centre point `c` declared above, which is why the centre is written
          // as 16 in the loop.
          const double c = std::cos(a), s = std::sin(a);
          // The radius follows |x|^3 + |y|^3 = 11.5^3. It is 11.5 along the axes and about 12.9 on
          // the diagonals, where a circle would stay at 11.5. The absolute values are needed
          // because a negative cube would cancel the other term.
          const double r =
              11.5 / std::pow(std::pow(std::fabs(c), 3) + std::pow(std::fabs(s), 3), 1 / 3.0);
          cushion.push_back({16 + r * c, 16 + r * s});
        }
        return cushion;
      }
      return {{16, 3}, {26, 16}, {16, 29}, {6, 16}};
    case 5:
      return RegularPolygon(c, 12, 12, 6, polished ? kArtPi / 6 : 0);
    default:
      if (polished) {
        std::vector<Pt> star;
        for (int i = 0; i < 10; ++i) {
          // Even corners are the star's points and odd ones its notches. The centre is at y = 17
          // because the top point reaches 13 up but the lower two only about 10.5 down, which
          // keeps the star level in its frame.
          const double r = i % 2 == 0 ? 13 : 7;
          const double a = kArtPi * i / 5;
          star.push_back({16 + r * std::sin(a), 17 - r * std::cos(a)});
        }
        return star;
      }
      return {{4, 13}, {9, 6}, {23, 6}, {28, 13}, {16, 28}};
  }
}

// A white streak crossing the gem once a loop, kept inside the outline of `shape`, and a
// twinkle on its upper left.
void PaintGemGlint(cairo_t* cr, cairo_pattern_t* shape, double t) {
  cairo_push_group(cr);
  // At t = 0 the slanted streak lies wholly left of the 32-pixel frame, and at t = 1 wholly right
  // of it, so the loop restarts with no streak in view.
  const double x = -10 + t * 60;
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x + 6, 0);
  cairo_line_to(cr, x - 10, 32);
  cairo_line_to(cr, x - 16, 32);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  // The streak becomes the source here, and cairo_mask below paints it through the inner shape, so
  // the source must not be replaced in between.
  cairo_pop_group_to_source(cr);
  // Inside the outline only: a streak over the dark rim would wash it out where it crosses.
  cairo_pattern_t* inside = InsideOf(cr, shape, 2);
  cairo_mask(cr, inside);
  cairo_pattern_destroy(inside);
  const double twinkle = std::max(0.0, std::sin(kArtPi * (t * 8 - 4) / 3));
  // The sine is also positive for t below 0.125, so the first test is needed to keep the twinkle
  // to the second half. It swells from t = 0.5, peaks at about 0.69 and is gone by 0.875.
  if (t * 8 >= 4 && twinkle > 0) {
    StarPath(cr, 10, 9, 5.5 * twinkle, 1.1 * twinkle, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
}

// Later crystals cover earlier ones, so the tallest of each cluster is painted last. All stand on
// y = 28. The widest cluster, in the default case, comes with its rim to about 0.2 pixels from
// both sides of the 32-pixel frame, so larger leans or widths would be cut off.
void PaintCrystalGem(cairo_t* cr, int kind, const Rgb& base) {
  // One to three crystals; the rarer gems grow into bigger clusters.
  switch (kind) {
    case 1:
      PaintPrism(cr, 16, 28, 12, 23, 0, base);
      break;
    case 2:
      PaintPrism(cr, 11, 28, 9, 16, -2, base);
      PaintPrism(cr, 19, 28, 11, 23, 1, base);
      break;
    case 3:
      PaintPrism(cr, 16, 28, 14, 20, 0, base);
      break;
    case 4:
      PaintPrism(cr, 10, 28, 8, 14, -3, base);
      PaintPrism(cr, 22, 28, 8, 15, 3, base);
      PaintPrism(cr, 16, 28, 10, 23, 0, base);
      break;
    case 5:
      PaintPrism(cr, 12, 28, 12, 18, -2, base);
      PaintPrism(cr, 20, 28, 10, 24, 2, base);
      break;
    default:
      PaintPrism(cr, 9, 28, 8, 12, -4, base);
      PaintPrism(cr, 23, 28, 8, 13, 4, base);
      PaintPrism(cr, 16, 28, 12, 25, 0, base);
      break;
  }
}

// Where the gate's pieces sit in a 64-pixel frame; the threshold is the frame's floor.
constexpr double kDoorLeft = 21;
// The opening is 22 wide and centred on x = 32. The frame, portal, leaves and padlock use that 32
// as a literal, so the edges cannot be moved alone.
constexpr double kDoorRight = 43;
constexpr double kDoorTop = 19;
constexpr double kFloor = 60;

// Only builds the path. PaintPortal and PaintDoor both clip to it, which keeps the light and the
// leaves in the same opening.
void DoorwayPath(cairo_t* cr, int world) {
  if (world == 1) {
    const double r = (kDoorRight - kDoorLeft) / 2;
    cairo_move_to(cr, kDoorLeft, kFloor);
    cairo_line_to(cr, kDoorLeft, kDoorTop + r);
    cairo_arc(cr, kDoorLeft + r, kDoorTop + r, r, kArtPi, 2 * kArtPi);
    cairo_line_to(cr, kDoorRight, kFloor);
    cairo_close_path(cr);
  } else if (world == 2) {
    cairo_move_to(cr, kDoorLeft, kFloor);
    cairo_line_to(cr, kDoorLeft, kDoorTop + 8);
    // The apex is 2 pixels above kDoorTop. PaintDoor starts its leaves 4 above kDoorTop so that
    // they fill this point too.
    cairo_line_to(cr, 32, kDoorTop - 2);
    cairo_line_to(cr, kDoorRight, kDoorTop + 8);
    cairo_line_to(cr, kDoorRight, kFloor);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kFloor - kDoorTop);
  }
}

// The gate's stonework around the doorway.
void PaintGateFrame(cairo_t* cr, int world) {
  const WorldPalette& palette = PaletteOf(world);
  if (world == 0) {
    const Rgb stone = Rgb::Hex(0xE6B46C);
    for (double x : {12.0, 43.0}) {
      RoundedRectPath(cr, x, 16, 9, kFloor - 16, 1.5);
      PaintShape(cr, stone);
    }
    // The lintel with a winged sun.
    RoundedRectPath(cr, 7, 7, 50, 11, 2);
    PaintShape(cr, stone.Lighter(0.05));
    cairo_move_to(cr, 19, 12);
    cairo_curve_to(cr, 23, 9, 27, 11, 29, 12);
    cairo_move_to(cr, 45, 12);
    cairo_curve_to(cr, 41, 9, 37, 11, 35, 12);
    cairo_set_line_width(cr, 2);
    SetSource(cr, palette.accent.Darker(0.1));
    cairo_stroke(cr);
    EllipsePath(cr, 32, 12.5, 3, 3);
    PaintShape(cr, Shade{palette.rivet, 1.0, 0.8, 0.2, 0.9, 0.6});
    for (double x : {12.0, 43.0}) {
      cairo_rectangle(cr, x + 1, 22, 7, 2);
      cairo_rectangle(cr, x + 1, 50, 7, 2);
    }
    SetSource(cr, palette.accent.WithAlpha(0.8));
    cairo_fill(cr);
  } else if (world == 1) {
    const Rgb marble = Rgb::Hex(0xF0E8D4);
    for (double x : {12.0, 43.0}) {
      RoundedRectPath(cr, x, 22, 9, kFloor - 22, 1.5);
      PaintShape(cr, marble);
      cairo_set_line_width(cr, 1);
      SetSource(cr, marble.Darker(0.2));
      cairo_move_to(cr, x + 3, 26);
      cairo_line_to(cr, x + 3, kFloor - 3);
      cairo_move_to(cr, x + 6, 26);
      cairo_line_to(cr, x + 6, kFloor - 3);
      cairo_stroke(cr);
    }
    // The arch over the doorway.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 32, 30, 20, kArtPi, 2 * kArtPi);
    cairo_line_to(cr, 52, 30);
    // Runs the inner edge backwards from right to left, so that both arcs form one band. The outer
    // arc spans x = 12 to 52, the outer sides of the two pillars.
    cairo_arc_negative(cr, 32, 30, 12, 0, kArtPi);
    cairo_close_path(cr);
    PaintShape(cr, marble.Lighter(0.05));
    EllipsePath(cr, 32, 11.5, 3, 3);
    PaintShape(cr, Shade{palette.accent, 1.0, 0.8, 0.2, 0.9, 0.6});
  } else {
    const Rgb ice = Rgb::Hex(0x9CD6F2);
    // Two crystal pillars leaning into a pointed arch.
    for (int side = 0; side < 2; ++side) {
      // Mirrors one set of offsets about x = 32: the inner foot lands on 21 for the left pillar
      // and 43 for the right.
      const double s = side == 0 ? -1 : 1;
      cairo_move_to(cr, 32 + s * 11, kFloor);
      cairo_line_to(cr, 32 + s * 11, 27);
      cairo_line_to(cr, 32 + s * 1, 14);
      cairo_line_to(cr, 32 + s * 5, 7);
      cairo_line_to(cr, 32 + s * 16, 20);
      cairo_line_to(cr, 32 + s * 20, kFloor);
      cairo_close_path(cr);
      PaintShape(cr, side == 0 ? ice.Lighter(0.1) : ice);
    }
    EllipsePath(cr, 32, 10, 3.5, 3.5);
    PaintShape(cr, Shade{palette.glow, 1.0, 0.8, 0.2, 0.9, 0.6});
  }
}

// The light inside an open gate: a slow swirl of the world's glow.
void PaintPortal(cairo_t* cr, int world, double phase, double strength) {
  if (strength <= 0) return;
  const Rgb glow = PaletteOf(world).glow;
  cairo_save(cr);
  DoorwayPath(cr, world);
  // The clip also consumes the path, so the arms below start from an empty one. It lies inside a
  // save and restore, so it can nest within PaintDoor's own clip.
  cairo_clip(cr);
  cairo_pattern_t* light = cairo_pattern_create_radial(32, 40, 2, 32, 40, 26);
  const Rgb deep = world == 2   ? Rgb::Hex(0x2060A0)
                   : world == 1 ? Rgb::Hex(0x3A80D8)
                                : Rgb::Hex(0xD07820);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.95, strength);
  cairo_pattern_add_color_stop_rgba(light, 0.35, glow.r, glow.g, glow.b, strength);
  cairo_pattern_add_color_stop_rgba(light, 1, deep.r, deep.g, deep.b, strength);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int arm = 0; arm < 3; ++arm) {
    // One unit of phase turns the swirl by a third of a circle. Each of the three arms then lies
    // where the next one was, so a loop from 0 to 1 closes without a jump.
    const double start = phase * 2 * kArtPi / 3 + arm * 2 * kArtPi / 3;
    for (double s = 0; s < 1; s += 0.05) {
      const double a = start + s * 4;
      const double r = 3 + s * 16;
      const double x = 32 + r * std::cos(a);
      const double y = 40 + r * std::sin(a) * 1.3;
      if (s == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * strength);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The shut gate: a door of the world's material with a padlock; `open` slides its two leaves
// apart, `lock` is the padlock's opacity and `light` the strength of the light behind them.
void PaintDoor(cairo_t* cr, int world, double open, double lock, double shake, double light) {
  const WorldPalette& palette = PaletteOf(world);
  const Rgb leaf = world == 0   ? Rgb::Hex(0x9A6A48)
                   : world == 1 ? Rgb::Hex(0xA0683C)
                                : Rgb::Hex(0xC8ECFF);
  cairo_save(cr);
  DoorwayPath(cr, world);
  cairo_clip(cr);
  if (open < 1) {
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
    cairo_paint(cr);
  }
  // The light beyond comes up behind the leaves as they part, rather than all at once when
  // they are open.
  PaintPortal(cr, world, 0, light);
  const double half = (kDoorRight - kDoorLeft) / 2;
  for (int side = 0; side < 2; ++side) {
    // The extra pixel takes the leaves clear of the opening. At open = 1 the slide is 12, so the
    // left leaf covers x = 9.5 to 19.5 and the right one starts at 44.5, both outside the clip at
    // 21 and 43.
    const double slide = open * (half + 1);
    const double x = side == 0 ? kDoorLeft - slide : 32 + slide;
    cairo_rectangle(cr, x + 0.5, kDoorTop - 4, half - 1, kFloor - kDoorTop + 4);
    PaintShape(cr, Shade{world == 2 ? leaf.WithAlpha(0.92) : leaf, 1.0, 1.5, 0.15, 0.7, 0.6});
    cairo_set_line_width(cr, 1);
    SetSource(cr, leaf.Darker(0.3).WithAlpha(0.6));
    for (double y = kDoorTop + 6; y < kFloor; y += 9) {
      cairo_move_to(cr, x + 2, y);
      cairo_line_to(cr, x + half - 2.5, y);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (lock <= 0) return;
  // The padlock on the doors' meeting line.
  cairo_push_group(cr);
  cairo_translate(cr, shake, 0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 32, 37, 4.2, kArtPi, 2 * kArtPi);
  cairo_set_line_width(cr, 2.5);
  SetSource(cr, palette.rivet.Darker(0.45));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, palette.rivet.Lighter(0.3));
  cairo_stroke(cr);
  RoundedRectPath(cr, 26.5, 37, 11, 9, 2);
  PaintShape(cr, Shade{palette.rivet, 1.5, 1.0, 0.2, 0.9, 0.6});
  EllipsePath(cr, 32, 40.5, 1.4, 1.4);
  cairo_rectangle(cr, 31.4, 40.5, 1.2, 3);
  SetSource(cr, palette.rivet.Darker(0.6));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, lock);
}

void PaintSparkle(cairo_t* cr, double x, double y, double size, double alpha) {
  // Callers pass sizes and opacities that run down to zero, and this makes those frames draw
  // nothing.
  if (size <= 0 || alpha <= 0) return;
  StarPath(cr, x, y, size, size * 0.22, 4, 0);
  cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
  cairo_fill(cr);
}

// `tipY` is the lowest point. The arrow reaches 24 pixels up from it and 10 to either side of
// `cx`.
void PaintArrow(cairo_t* cr, double cx, double tipY, const Rgb& colour) {
  cairo_move_to(cr, cx - 4.5, tipY - 24);
  cairo_line_to(cr, cx + 4.5, tipY - 24);
  cairo_line_to(cr, cx + 4.5, tipY - 13);
  cairo_line_to(cr, cx + 10, tipY - 13);
  cairo_line_to(cr, cx, tipY);
  cairo_line_to(cr, cx - 10, tipY - 13);
  cairo_line_to(cr, cx - 4.5, tipY - 13);
  cairo_close_path(cr);
  PaintShape(cr, colour);
}

Rgb PointerColour(int world) {
  return world == 0 ? Rgb::Hex(0x34C2B8) : world == 1 ? Rgb::Hex(0xF05A48) : Rgb::Hex(0x6ADCFF);
}

void PaintTeleportRing(cairo_t* cr, int world, bool exit, double phase, double power) {
  const Rgb material = world == 0   ? Rgb::Hex(0xE2AE68)
                       : world == 1 ? Rgb::Hex(0xEEE6D2)
                                    : Rgb::Hex(0x9CD6F2);
  const Rgb inner = exit ? Rgb::Hex(0xFF9A30) : Rgb::Hex(0x40B8FF);
  const double cx = 32, cy = 33, rx = 17, ry = 23;
  // The pedestal, then the swirl inside the ring, then the ring itself.
  RoundedRectPath(cr, 19, 55, 26, 6, 2.5);
  PaintShape(cr, material.Darker(0.1));
  cairo_save(cr);
  // The clip stops 2 pixels inside the ring's line. The ring's 5-wide stroke reaches 2.5 inwards
  // and is painted later, so it hides the edge of the swirl.
  EllipsePath(cr, cx, cy, rx - 2, ry - 2);
  cairo_clip(cr);
  cairo_pattern_t* well = cairo_pattern_create_radial(cx, cy, 1, cx, cy, ry);
  AddStop(well, 0, inner.Lighter(0.5));
  AddStop(well, 0.5, inner);
  AddStop(well, 1, inner.Darker(0.5));
  cairo_set_source(cr, well);
  cairo_paint(cr);
  cairo_pattern_destroy(well);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (exit) {
    // Rings of light spreading out from the middle.
    for (int k = 0; k < 3; ++k) {
      // The three rings stay a third of a cycle apart, and the remainder lets phase run past 1. A
      // ring's opacity falls to zero as s nears 1, so its jump back to the middle is not seen.
      const double s = std::fmod(phase + k / 3.0, 1.0);
      EllipsePath(cr, cx, cy, 2 + s * rx, 2 + s * ry);
      cairo_set_line_width(cr, 2.5);
      cairo_set_source_rgba(cr, 1, 0.95, 0.8, (1 - s) * 0.8);
      cairo_stroke(cr);
    }
  } else {
    // Arms of light winding in towards the middle.
    for (int arm = 0; arm < 3; ++arm) {
      const double start = -phase * 2 * kArtPi / 3 + arm * 2 * kArtPi / 3;
      // Adding 0.05 repeatedly may land just above 1, so the small slack keeps the arm's last
      // point.
      for (double s = 0; s <= 1.0001; s += 0.05) {
        const double a = start + s * 4.5;
        const double x = cx + (2 + s * (rx - 3)) * std::cos(a);
        const double y = cy + (2 + s * (ry - 3)) * std::sin(a);
        if (s == 0) {
          cairo_move_to(cr, x, y);
        } else {
          cairo_line_to(cr, x, y);
        }
      }
      cairo_set_line_width(cr, 2.2);
      cairo_set_source_rgba(cr, 0.9, 1, 1, 0.75);
      cairo_stroke(cr);
    }
  }
  if (power > 0) {
    // Capped at 0.8 opacity, so the swirl still shows faintly through the flash. The clip confines
    // the white to the inside of the ring.
    cairo_set_source_rgba(cr, 1, 1, 1, std::min(1.0, power) * 0.8);
    cairo_paint(cr);
  }
  cairo_restore(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_set_line_width(cr, 5);
  SetSource(cr, OutlineTone(material));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetSource(cr, material);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale turns a unit circle's arc into an arc of the ellipse. Cairo does not save the path
  // with its state, so the arc survives the restore, and the stroke after it has an even width
  // instead of one stretched with the ellipse.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, kArtPi * 1.05, kArtPi * 1.6);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, HighlightTone(material));
  cairo_stroke(cr);
  // Studs on the ring in the world's metal.
  const Rgb stud = exit ? Rgb::Hex(0xFFB040) : Rgb::Hex(0x60D0FF);
  for (int i = 0; i < 4; ++i) {
    const double a = kArtPi / 4 + i * kArtPi / 2;
    EllipsePath(cr, cx + rx * std::cos(a), cy + ry * std::sin(a), 2.2, 2.2);
    PaintShape(cr, Shade{stud, 1.0, 0.7, 0.2, 0.9, 0.6});
  }
  if (world == 2) {
    PaintSparkle(cr, 18, 14, 3, 0.8);
  }
}

}  // namespace

// Out-of-range kinds take the nearest colour: 0 gives the first and 9 the last.
Rgb GemColour(int kind) {
  return kGemColours[std::clamp(kind, 1, 6) - 1];
}

Image DrawGem(const SpriteDeclaration& sprite, int world, int kind) {
  const Rgb base = GemColour(kind);
  return DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    cairo_translate(cr, (sprite.frameWidth - 32) / 2.0, (sprite.frameHeight - 32) / 2.0);
    // The gem is painted into a group because the result is used twice: as the picture itself and
    // as the shape that bounds the glint.
    cairo_push_group(cr);
    if (world == 2) {
      PaintCrystalGem(cr, kind, base);
    } else {
      const std::vector<Pt> shape = GemShape(kind, world == 1);
      // Kind 3 tapers to a point at the top, so its centre is set 2 pixels lower, nearer its bulk.
      const Pt centre{16, kind == 3 ? 18.0 : 16.0};
      if (world == 1) {
        PaintCabochon(cr, shape, centre, 12, base);
      } else {
        PaintFaceted(cr, shape, centre, base);
      }
    }
    // The popped pattern belongs to this code, and is released only after the glint has used it.
    cairo_pattern_t* gem = cairo_pop_group(cr);
    cairo_set_source(cr, gem);
    cairo_paint(cr);
    PaintGemGlint(cr, gem, t);
    cairo_pattern_destroy(gem);
  });
}

Image DrawExit(const SpriteDeclaration& sprite, int world, ExitLook look) {
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    // Centres the 64-pixel drawing across the frame and sets it on the bottom edge: an 80 by 96
    // frame shifts it by 8 and 32.
    cairo_translate(cr, (sprite.frameWidth - 64) / 2.0, sprite.frameHeight - 64.0);
    switch (look) {
      case ExitLook::kStand:
        PaintPortal(cr, world, t, 1);
        PaintGateFrame(cr, world);
        break;
      case ExitLook::kClosed:
        PaintDoor(cr, world, 0, 1, 0, 0);
        PaintGateFrame(cr, world);
        // A glint wandering over the lock.
        PaintSparkle(cr, 29 + 6 * t, 39 + 2 * std::sin(2 * kArtPi * t), 3 * std::sin(kArtPi * t),
                     0.9);
        break;
      case ExitLook::kOpen: {
        // Dividing by frames - 1 makes the last frame reach exactly p = 1, so this look needs at
        // least two frames.
        const double p = double(frame) / (frames - 1);
        const double lock = std::clamp(1 - p * 3, 0.0, 1.0);
        // The leaves start to part at p = 0.3, just before the lock has vanished at a third, and
        // are fully open at 0.85. The frames left over hold the open gate, lit as kStand is at
        // phase 0.
        const double open = std::clamp((p - 0.3) / 0.55, 0.0, 1.0);
        PaintDoor(cr, world, open, lock, lock > 0 ? std::sin(frame * 2.5) * 1.5 : 0, open);
        PaintGateFrame(cr, world);
        if (lock > 0 && lock < 1) PaintSparkle(cr, 32, 40, 9 * (1 - lock), lock);
        break;
      }
      case ExitLook::kAppear: {
        // The gate rises out of the floor behind a line of sparkles, then its light comes on.
        const double p = double(frame) / (frames - 1);
        const double rise = std::clamp(p / 0.7, 0.0, 1.0);
        // The gate does not move; a clip edge climbs from the floor at y = 60 to y = 4 and
        // uncovers it. At p = 0.35 the rise is half done and the edge is at 32. The light starts
        // at p = 0.6, a little before the edge arrives at 0.7.
        const double top = kFloor - rise * (kFloor - 4);
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, 64, 64 - top);
        cairo_clip(cr);
        PaintPortal(cr, world, 0, std::clamp((p - 0.6) / 0.4, 0.0, 1.0));
        PaintGateFrame(cr, world);
        cairo_restore(cr);
        if (rise < 1) {
          for (int i = 0; i < 5; ++i) {
            const double x = 10 + i * 11 + 3 * std::sin(frame + i);
            PaintSparkle(cr, x, top + (i % 2) * 2, 3.5, 0.9);
          }
        }
        break;
      }
    }
  });
}

Image DrawExitGlow(const SpriteDeclaration& sprite) {
  const double cx = sprite.frameWidth / 2.0;
  const double cy = sprite.frameHeight / 2.0;
  const double radius = std::min(cx, cy) - 2;
  Image sheet = DrawFrames(sprite, [=](cairo_t* cr, int, int, double t) {
    PaintGlow(cr, cx, cy, radius, Rgb::Hex(0xFFF4D8), 0.55);
    // Over a loop the angle grows by an eighth of a circle, matching the 8 passed for the rays, so
    // the end meets the start.
    PaintRays(cr, cx, cy, radius * 0.95, 8, 3.5, t * 2 * kArtPi / 8, 0.45);
  });
  // Runs on the finished sheet, after every frame has been drawn.
  MakeGlowPicture(sheet);
  return sheet;
}

Image DrawPointer(const SpriteDeclaration& sprite, int world, bool dying) {
  const Rgb colour = PointerColour(world);
  const double cx = sprite.frameWidth / 2.0;
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    if (!dying) {
      // A gentle bob towards the block below.
      const double tip = sprite.frameHeight - 5 - 3.5 * (0.5 + 0.5 * std::sin(2 * kArtPi * t));
      // The shadow moves against the bob: it is 4.5 in half-width when the tip is highest, 8.5
      // above the frame's bottom, and 7.5 when the tip is lowest, 5 above it.
      EllipsePath(cr, cx, sprite.frameHeight - 3.5, 6 - 1.5 * std::sin(2 * kArtPi * t), 1.5);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
      cairo_fill(cr);
      PaintArrow(cr, cx, tip, colour);
      return;
    }
    // Pops: the arrow swells and fades while sparks fly out.
    const double p = double(frame) / (frames - 1);
    const double tip = sprite.frameHeight - 5;
    if (p < 0.5) {
      cairo_push_group(cr);
      const double s = 1 + p * 0.6;
      // Moves to the arrow's middle, 12 above the tip, scales there and moves back, so the arrow
      // swells in place instead of sliding away from the frame's corner. Popping the group drops
      // this transform before the sparks are drawn.
      cairo_translate(cr, cx, tip - 12);
      cairo_scale(cr, s, s);
      cairo_translate(cr, -cx, -(tip - 12));
      PaintArrow(cr, cx, tip, colour);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 1 - p * 2);
    }
    for (int i = 0; i < 6; ++i) {
      const double a = i * kArtPi / 3 + 0.3;
      const double r = 4 + p * 16;
      // Size and opacity both reach zero at p = 1, so the last frame of the burst is empty.
      PaintSparkle(cr, cx + r * std::cos(a), tip - 12 + r * std::sin(a), 4 * (1 - p), 1 - p);
    }
  });
}

Image DrawTeleport(const SpriteDeclaration& sprite, int world, bool exit, bool working) {
  return DrawFrames(sprite, [=](cairo_t* cr, int frame, int frames, double t) {
    cairo_translate(cr, (sprite.frameWidth - 64) / 2.0, sprite.frameHeight - 64.0);
    if (!working) {
      PaintTeleportRing(cr, world, exit, t, 0);
      return;
    }
    // One use: the swirl races and the ring flashes white, then settles back.
    const double p = double(frame) / (frames - 1);
    // Three units of phase are one full turn of the entrance's arms or three cycles of the exit's
    // rings. With the flash at zero at both ends, the first and last frames match the idle ring at
    // phase 0.
    PaintTeleportRing(cr, world, exit, p * 3, std::sin(kArtPi * p));
    const double burst = std::sin(kArtPi * p);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kArtPi / 3 + p * 2;
      const double r = 10 + p * 14;
      // The sparks fly on an upright ellipse, 1.3 times as tall as wide, close to the ring's own
      // 23 to 17.
      PaintSparkle(cr, 32 + r * std::cos(a), 33 + r * 1.3 * std::sin(a), 3.5 * burst, burst);
    }
  });
}

}  // namespace vantrel::assetgen
