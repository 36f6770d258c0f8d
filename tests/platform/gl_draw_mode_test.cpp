// Which runs of quads may skip the blend or the alpha test: only those whose pixels cannot change.
#include "platform/gl_draw_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gl_backend.h"

namespace platform {
namespace {

// Checks the choice of the cheapest draw mode that leaves the pixels unchanged. MeasureOpacity
// summarises a small texture, and ChooseDrawMode combines that summary with the blend state and
// the quad's corners. PaddedPicture supplies the texture for both steps, and Quad and State build
// the variations that the parameterised cases compare.
constexpr uint32_t kOpaque = 0xFF808080;
constexpr uint32_t kClear = 0x00000000;

// A 4 x 4 texture whose top-left 2 x 2 block is opaque and the rest transparent.
std::vector<uint32_t> PaddedPicture() {
  std::vector<uint32_t> texels(16, kClear);
  // Texels run row by row, four to a row, so 0 and 1 are the start of the first row and 4 and 5
  // the start of the second.
  for (int i : {0, 1, 4, 5}) texels[i] = kOpaque;
  return texels;
}

// An upright quad from (x0, y0) to (x1, y1) sampling u0..u1, v0..v1.
std::vector<GlVertex> Quad(float x0, float y0, float x1, float y1, float u0, float u1, float v0,
                           float v1, uint32_t argb = 0xFFFFFFFF) {
  // The corners go round the quad from (x0, y0), as the hand-written turned quad does too. Giving
  // u0 greater than u1 mirrors the picture without moving a corner.
  return {{x0, y0, argb, u0, v0},
          {x1, y0, argb, u1, v0},
          {x1, y1, argb, u1, v1},
          {x0, y1, argb, u0, v1}};
}

TEST(GlDrawModeTest, MeasuresThePicturesOpaqueBlock) {
  const std::vector<uint32_t> padded = PaddedPicture();
  const TexelOpacity picture = MeasureOpacity(4, 4, padded.data());
  EXPECT_TRUE(picture.binaryAlpha);
  EXPECT_EQ(picture.opaqueWidth, 2);
  EXPECT_EQ(picture.opaqueHeight, 2);

  std::vector<uint32_t> holed = padded;
  // Index 4 is column 0 of row 1. The opaque width falls to 0 instead of the block shrinking to
  // the intact first row; alpha is still only 0 or 255.
  holed[4] = kClear;  // a hole inside the picture: solid, but no opaque block
  const TexelOpacity withHole = MeasureOpacity(4, 4, holed.data());
  EXPECT_TRUE(withHole.binaryAlpha);
  EXPECT_EQ(withHole.opaqueWidth, 0);

  std::vector<uint32_t> soft = padded;
  // An alpha of 0x80 is neither clear nor opaque, so one such texel ends binaryAlpha for the whole
  // texture.
  soft[1] = 0x80808080;
  EXPECT_FALSE(MeasureOpacity(4, 4, soft.data()).binaryAlpha);
  EXPECT_EQ(MeasureOpacity(4, 4, soft.data()).opaqueWidth, 0);
}

struct ModeCase {
  const char* what;
  GlDrawState state;
  std::vector<GlVertex> quad;
  GlDrawMode expected;
};

class ChooseDrawModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChooseDrawModeTest, KeepsThePixels) {
  const ModeCase& c = GetParam();
  const std::vector<uint32_t> padded = PaddedPicture();
  const TexelOpacity picture = MeasureOpacity(4, 4, padded.data());
  // The last argument counts quads, not vertices: 1 stands for the four corners in c.quad.
  EXPECT_EQ(ChooseDrawMode(c.state, picture, c.quad.data(), 1), c.expected) << c.what;
}

// The default factors and unsmoothed sampling let the quad and texture decide the mode; the cases
// that change either must come out as kBlended.
GlDrawState State(int source = 5, int destination = 6, bool bilinear = false) {
  GlDrawState state;
  state.texture = 1;
  state.sourceBlend = source;
  state.destinationBlend = destination;
  state.bilinear = bilinear;
  return state;
}

// Texture coordinate .5 of 4 texels is 2 texels, drawn over 2 pixels, so the first case samples
// only the opaque block. Going to 1 takes in clear texels, which must still be dropped, but needs
// no blending. An edge at 10.5 runs through pixel centres, where the edge texel is uncertain, so
// kOpaque is refused. Vertex alpha 0xFE makes even opaque texels slightly see-through and forces
// blending.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDrawModeTest,
    ::testing::Values(
        ModeCase{"the opaque block at whole pixels", State(), Quad(10, 10, 12, 12, 0, .5f, 0, .5f),
                 GlDrawMode::kOpaque},
        ModeCase{"flipped", State(), Quad(10, 10, 12, 12, .5f, 0, 0, .5f), GlDrawMode::kOpaque},
        ModeCase{"reaching into the padding", State(), Quad(10, 10, 14, 14, 0, 1, 0, 1),
                 GlDrawMode::kUnblended},
        ModeCase{"an edge through pixel centres", State(),
                 Quad(10.5f, 10, 12.5f, 12, 0, .5f, 0, .5f), GlDrawMode::kUnblended},
        ModeCase{"faded by its colour", State(), Quad(10, 10, 12, 12, 0, .5f, 0, .5f, 0xFEFFFFFF),
                 GlDrawMode::kBlended},
        ModeCase{"smoothly sampled", State(5, 6, true), Quad(10, 10, 12, 12, 0, .5f, 0, .5f),
                 GlDrawMode::kBlended},
        ModeCase{"the glow blend", State(9, 5), Quad(10, 10, 12, 12, 0, .5f, 0, .5f),
                 GlDrawMode::kBlended},
        ModeCase{"turned", State(),
                 std::vector<GlVertex>{{11, 9, 0xFFFFFFFF, 0, 0},
                                       {13, 11, 0xFFFFFFFF, .5f, 0},
                                       {11, 13, 0xFFFFFFFF, .5f, .5f},
                                       {9, 11, 0xFFFFFFFF, 0, .5f}},
                 GlDrawMode::kUnblended}));

}  // namespace
}  // namespace platform
