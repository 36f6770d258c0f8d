// Choosing the cheapest way to draw a run of quads with unchanged pixels.
#include "platform/gl_draw_mode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/gl_backend.h"

namespace platform {

namespace {

constexpr int kNormalSource = 5;       // source alpha
constexpr int kNormalDestination = 6;  // inverse source alpha

// Pixel centres lie at whole numbers plus a half.
bool ThroughPixelCentres(float edge) {
  return edge - std::floor(edge) == 0.5f;
}

bool OpaqueQuad(const GlVertex* q, const TexelOpacity& texels) {
  const GlVertex& tl = q[0];
  const GlVertex& tr = q[1];
  const GlVertex& br = q[2];
  const GlVertex& bl = q[3];
  // Upright, with u following x alone and v following y alone (flips allowed).
  const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x &&
                       tl.v == tr.v && bl.v == br.v && tl.u == bl.u && tr.u == br.u;
  if (!upright) return false;
  if (ThroughPixelCentres(tl.x) || ThroughPixelCentres(tr.x) || ThroughPixelCentres(tl.y) ||
      ThroughPixelCentres(bl.y)) {
    return false;
  }
  const float maxU = static_cast<float>(texels.opaqueWidth) / static_cast<float>(texels.width);
  const float maxV = static_cast<float>(texels.opaqueHeight) / static_cast<float>(texels.height);
  const auto inside = [](float a, float b, float max) {
    return std::min(a, b) >= 0.0f && std::max(a, b) <= max;
  };
  return inside(tl.u, tr.u, maxU) && inside(tl.v, bl.v, maxV);
}

}  // namespace

TexelOpacity MeasureOpacity(int width, int height, const uint32_t* argbPixels) {
  TexelOpacity result;
  result.width = width;
  result.height = height;
  if (width <= 0 || height <= 0 || argbPixels == nullptr) return result;
  // The bounding box of every texel that is not fully transparent, from the top-left corner.
  int right = 0;
  int bottom = 0;
  bool binary = true;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = argbPixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      if (alpha == 0) continue;
      if (alpha != 0xFF) binary = false;
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  result.binaryAlpha = binary;
  if (!binary || right == 0) return result;
  for (int y = 0; y < bottom; ++y) {
    const uint32_t* row = argbPixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < right; ++x) {
      if ((row[x] >> 24) != 0xFF) return result;
    }
  }
  result.opaqueWidth = right;
  result.opaqueHeight = bottom;
  return result;
}

GlDrawMode ChooseDrawMode(const GlDrawState& state, const TexelOpacity& texels,
                          const GlVertex* vertices, int quadCount) {
  // A smooth sample between an opaque texel and a transparent one is neither.
  if (state.sourceBlend != kNormalSource || state.destinationBlend != kNormalDestination ||
      state.bilinear || !texels.binaryAlpha || vertices == nullptr || quadCount <= 0) {
    return GlDrawMode::kBlended;
  }
  const int corners = quadCount * 4;
  for (int i = 0; i < corners; ++i) {
    if ((vertices[i].argb >> 24) != 0xFF) return GlDrawMode::kBlended;
  }
  if (texels.opaqueWidth == 0) return GlDrawMode::kUnblended;
  for (int q = 0; q < quadCount; ++q) {
    if (!OpaqueQuad(vertices + static_cast<ptrdiff_t>(q) * 4, texels)) {
      return GlDrawMode::kUnblended;
    }
  }
  return GlDrawMode::kOpaque;
}

}  // namespace platform
