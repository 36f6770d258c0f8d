// The sprite transform: translate to the pivot, scale, rotate, translate back.
#include "render/sprite_geometry.h"

#include <cmath>

namespace vantrel {

namespace {

struct Point {
  double x;
  double y;
};

}  // namespace

Quad BuildSpriteQuad(const SpriteGeometry& s, int screenWidth, int screenHeight) {
  const int halfWidth = screenWidth / 2;
  const int halfHeight = screenHeight / 2;
  // Top-left corner in the y-up space centred on the screen. The half-pixel terms put pixel
  // centres between corners, so a texel covers exactly one pixel.
  double left = s.x - halfWidth - 0.5;
  double top = halfHeight - s.y + 0.5;
  if (s.centred) {
    left -= s.width / 2;
    top += s.height / 2;
  }
  Point corners[4] = {
      {left, top}, {left + s.width, top}, {left + s.width, top - s.height}, {left, top - s.height}};
  if (s.cornerOffsets != nullptr) {
    for (int i = 0; i < 4; ++i) {
      corners[i].x += s.cornerOffsets[2 * i];
      corners[i].y += s.cornerOffsets[2 * i + 1];
    }
  }
  const Point pivot = s.pivot != nullptr ? Point{left + s.pivot[0], top + s.pivot[1]}
                                         : Point{left + s.width / 2, top - s.height / 2};
  double sx = s.scale != nullptr ? s.scale[0] : 1.0;
  const double sy = s.scale != nullptr ? s.scale[1] : 1.0;
  if (s.flip) sx = -sx;
  const double cosA = std::cos(static_cast<double>(s.rotation));
  const double sinA = std::sin(static_cast<double>(s.rotation));

  const float us[4] = {s.u0, s.u1, s.u1, s.u0};
  const float vs[4] = {s.v0, s.v0, s.v1, s.v1};
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const double px = (corners[i].x - pivot.x) * sx;
    const double py = (corners[i].y - pivot.y) * sy;
    const double rx = px * cosA - py * sinA + pivot.x;
    const double ry = px * sinA + py * cosA + pivot.y;
    // Back to screen pixels (y downward) with pixel edges on whole numbers.
    Vertex& v = quad.corners[i];
    v.x = static_cast<float>(rx + halfWidth + 0.5);
    v.y = static_cast<float>(halfHeight - ry + 0.5);
    v.colour = s.colours[i];
    v.u = us[i];
    v.v = vs[i];
  }
  return quad;
}

uint32_t ScaleBrightness(uint32_t argb, double percent) {
  if (percent == 100.0) return argb;
  auto scale = [percent](uint32_t c) -> uint32_t {
    const double scaled = c * percent * 0.01;
    if (!(scaled > -1e15 && scaled < 1e15)) return 0;  // a wild percentage must not overflow
    return static_cast<uint32_t>(static_cast<int64_t>(scaled) & 0xFF);
  };
  return (argb & 0xFF000000u) | scale((argb >> 16) & 0xFF) << 16 | scale((argb >> 8) & 0xFF) << 8 |
         scale(argb & 0xFF);
}

}  // namespace vantrel
