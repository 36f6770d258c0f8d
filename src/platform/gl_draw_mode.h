// How a run of quads may be drawn with the least work and the same pixels: blended, unblended
// (a solid picture still dropping its transparent texels), or opaque (nothing to drop, so the
// driver may skip whatever the quads cover).
#pragma once

#include <cstdint>

namespace platform {

struct GlDrawState;
struct GlVertex;

// What a texture's texels allow, measured once when it is made.
struct TexelOpacity {
  int width = 0;  // the texture's size
  int height = 0;
  bool binaryAlpha = false;  // every texel fully opaque or fully transparent
  // Texels [0, opaqueWidth) x [0, opaqueHeight) are all fully opaque (a picture in the top-left
  // corner of its padded texture); 0 x 0 when there is no such block.
  int opaqueWidth = 0;
  int opaqueHeight = 0;
};

TexelOpacity MeasureOpacity(int width, int height, const uint32_t* argbPixels);

enum class GlDrawMode {
  kBlended,    // as asked
  kUnblended,  // ordinary transparency that can only replace or keep a pixel: no blend
  kOpaque,     // every pixel drawn is replaced by an opaque texel: no blend and no alpha test
};

// The cheapest mode that gives the same pixels as `state` asks for. Only ordinary transparency
// with point sampling at full vertex opacity qualifies; kOpaque also needs upright quads that
// sample inside the opaque block and have no edge through a pixel centre (where the fill rule,
// not the picture, decides whether a padding texel is sampled).
GlDrawMode ChooseDrawMode(const GlDrawState& state, const TexelOpacity& texels,
                          const GlVertex* vertices, int quadCount);

}  // namespace platform
