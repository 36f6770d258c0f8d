// The collision rectangle of an actor or a collectible, in whole world pixels.
#pragma once

namespace vantrel {

struct CollideRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // Strictly inside: a point on an edge does not touch.
  constexpr bool Contains(int x, int y) const {
    return left < x && x < right && top < y && y < bottom;
  }
};

// A rectangle of the given size centred on (x, y), with whole-pixel halves.
constexpr CollideRect CentredRect(double x, double y, int width, int height) {
  return {static_cast<int>(x - width / 2), static_cast<int>(y - height / 2),
          static_cast<int>(x + width / 2), static_cast<int>(y + height / 2)};
}

}  // namespace vantrel
