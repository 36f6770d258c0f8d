// The renderer on real OpenGL (headless Mesa): the pixels sprites, blends, fills and filters give.
#include <unistd.h>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "render/image_decoder.h"
#include "render/renderer.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace vantrel {
namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

int Channel(uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

::testing::AssertionResult RgbNear(uint32_t actual, int r, int g, int b, int tolerance = 1) {
  if (std::abs(Channel(actual, 16) - r) <= tolerance &&
      std::abs(Channel(actual, 8) - g) <= tolerance &&
      std::abs(Channel(actual, 0) - b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  char text[80];
  std::snprintf(text, sizeof text, "pixel 0x%08X, expected RGB (%d, %d, %d)", actual, r, g, b);
  return ::testing::AssertionFailure() << text;
}

// A hidden window and a renderer on it, as the game makes them. Without an OpenGL 3.3 context
// every test here fails: CI has Mesa, so a missing context is a broken machine, not a skip.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::SetMessageBoxesEnabled(false);
    platform::WindowOptions options;
    options.title = "renderer test";
    ASSERT_TRUE(window_.Create(options)) << "SDL has no video driver";
    renderer_ = std::make_unique<Renderer>(window_, log_);
    ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 0), kOk)
        << "no OpenGL 3.3 core context: the pixel tests need Mesa (llvmpipe) or a GPU driver";
    renderer_->Clear(kBlack);
  }

  void TearDown() override {
    if (renderer_) renderer_->Cleanup();
    renderer_.reset();
    window_.Destroy();
  }

  Texture MakeTex(int width, int height, std::vector<uint32_t> pixels) {
    DecodedImage image{width, height, std::move(pixels)};
    Texture texture;
    EXPECT_EQ(MakeTexture(*renderer_, texture, image), kOk);
    EXPECT_NE(texture.texture, 0u);
    return texture;
  }

  // A picture whose every texel differs: red from x, green from y.
  Texture Gradient(int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(TexelColour(x, y));
    }
    return MakeTex(width, height, pixels);
  }
  static uint32_t TexelColour(int x, int y) {
    return 0xFF000080u | static_cast<uint32_t>(40 + x * 20) << 16 |
           static_cast<uint32_t>(40 + y * 20) << 8;
  }

  Texture Solid(int width, int height, uint32_t argb) {
    return MakeTex(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
  }

  std::vector<uint32_t> Screen() {
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(renderer_->ReadScreen(pixels));
    EXPECT_EQ(pixels.size(), 800u * 600u);
    return pixels;
  }
  uint32_t Pixel(int x, int y) { return Screen()[static_cast<size_t>(y) * 800 + x]; }

  platform::Log log_;
  platform::Window window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(GlRendererTest, TopLeftTexelLandsOnTopLeftPixel) {
  // 3 x 3 in a texture of side 4: the extents, not the texture's side, bound the picture.
  const Texture texture = Gradient(3, 3);
  renderer_->DrawSprite(texture, 0, 0);
  renderer_->DrawSprite(texture, 10, 20);
  const std::vector<uint32_t> screen = Screen();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(screen[y * 800 + x], TexelColour(x, y)) << x << "," << y;
      EXPECT_EQ(screen[(20 + y) * 800 + 10 + x], TexelColour(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(screen[3], kBlack);
  EXPECT_EQ(screen[3 * 800], kBlack);
  EXPECT_EQ(screen[19 * 800 + 10], kBlack);
}

TEST_F(GlRendererTest, CentredPutsTheMiddleOnThePosition) {
  const Texture even = Gradient(4, 4);
  const Texture odd = Gradient(5, 3);
  renderer_->DrawSprite(even, 100, 100, 0, 1);
  renderer_->DrawSprite(odd, 300, 300, 0, 1);
  const std::vector<uint32_t> screen = Screen();
  EXPECT_EQ(screen[98 * 800 + 98], TexelColour(0, 0));
  EXPECT_EQ(screen[101 * 800 + 101], TexelColour(3, 3));
  EXPECT_EQ(screen[97 * 800 + 98], kBlack);
  // Whole-pixel halves: 5 x 3 centred at (300, 300) starts at (298, 299).
  EXPECT_EQ(screen[299 * 800 + 298], TexelColour(0, 0));
  EXPECT_EQ(screen[301 * 800 + 302], TexelColour(4, 2));
  EXPECT_EQ(screen[299 * 800 + 297], kBlack);
}

TEST_F(GlRendererTest, FlipMirrorsAboutTheCentreWithAndWithoutScale) {
  const Texture texture = Gradient(4, 1);
  renderer_->DrawSprite(texture, 100, 100, 1);
  const float doubleWidth[2] = {2, 1};
  renderer_->DrawSprite(texture, 100, 200, 1, 0, kWhite, nullptr, nullptr, doubleWidth);
  const std::vector<uint32_t> screen = Screen();
  for (int x = 0; x < 4; ++x) EXPECT_EQ(screen[100 * 800 + 100 + x], TexelColour(3 - x, 0));
  // Scale -2 about the centre (102): columns 98..105 show texels 3,3,2,2,1,1,0,0.
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(screen[200 * 800 + 98 + x], TexelColour(3 - x / 2, 0)) << x;
  }
  EXPECT_EQ(screen[200 * 800 + 97], kBlack);
  EXPECT_EQ(screen[200 * 800 + 106], kBlack);
}

TEST_F(GlRendererTest, PositiveRotationTurnsCounterClockwise) {
  // Red left half, blue right half; a quarter turn counter-clockwise puts red at the bottom.
  const Texture texture = MakeTex(4, 2, {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue});
  renderer_->DrawSprite(texture, 100, 100, 0, 0, kWhite, nullptr, nullptr, nullptr, nullptr,
                        static_cast<float>(std::numbers::pi / 2));
  const std::vector<uint32_t> screen = Screen();
  // The 4 x 2 sprite about its centre (102, 101) becomes 2 wide (101..102) and 4 tall (99..102).
  for (int x = 101; x <= 102; ++x) {
    EXPECT_EQ(screen[99 * 800 + x], kBlue);
    EXPECT_EQ(screen[100 * 800 + x], kBlue);
    EXPECT_EQ(screen[101 * 800 + x], kRed);
    EXPECT_EQ(screen[102 * 800 + x], kRed);
  }
  EXPECT_EQ(screen[100 * 800 + 100], kBlack);
  EXPECT_EQ(screen[100 * 800 + 103], kBlack);
}

TEST_F(GlRendererTest, CornerOffsetsStretchAndCollapse) {
  const Texture texture = Solid(4, 4, kWhite);
  const float up[8] = {0, 10, 0, 10, 0, 0, 0, 0};
  renderer_->DrawSprite(texture, 100, 100, 0, 0, kWhite, nullptr, nullptr, nullptr, nullptr, 0, 0,
                        up);
  const float collapse[8] = {0, -4, 0, -4, 0, 0, 0, 0};
  renderer_->DrawSprite(texture, 200, 100, 0, 0, kWhite, nullptr, nullptr, nullptr, nullptr, 0, 0,
                        collapse);
  const std::vector<uint32_t> screen = Screen();
  EXPECT_EQ(screen[90 * 800 + 101], kWhite);
  EXPECT_EQ(screen[103 * 800 + 101], kWhite);
  EXPECT_EQ(screen[89 * 800 + 101], kBlack);
  EXPECT_EQ(screen[104 * 800 + 101], kBlack);
  for (int y = 95; y < 110; ++y) {
    for (int x = 198; x < 206; ++x) EXPECT_EQ(screen[y * 800 + x], kBlack) << x << "," << y;
  }
}

TEST_F(GlRendererTest, TransparentCornerColoursWriteNothingUnderAnyBlend) {
  renderer_->Clear(kBlue);
  const Texture texture = Solid(4, 4, kWhite);
  const uint32_t clear[4] = {0, 0, 0, 0};
  renderer_->DrawSprite(texture, 100, 100, 0, 0, kWhite, clear);
  // Destination colour x source: without the alpha test this would paint the sprite black.
  renderer_->SetBlend(kGlowBlend);
  renderer_->DrawSprite(texture, 200, 100, 0, 0, kWhite, clear);
  const std::vector<uint32_t> screen = Screen();
  for (int y = 100; y < 104; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(screen[y * 800 + 100 + x], kBlue);
      EXPECT_EQ(screen[y * 800 + 200 + x], kBlue);
    }
  }
}

TEST_F(GlRendererTest, BrightnessScalesSpritesButNotFills) {
  const Texture opaque = Solid(4, 4, kWhite);
  renderer_->SetBrightness(50);
  renderer_->DrawSprite(opaque, 0, 0);
  // Alpha is kept: half-transparent white at half brightness over black gives a quarter.
  renderer_->DrawSprite(opaque, 10, 0, 0, 0, 0x80FFFFFF);
  EXPECT_TRUE(RgbNear(Pixel(1, 1), 127, 127, 127, 0));
  EXPECT_TRUE(RgbNear(Pixel(11, 1), 64, 64, 64));

  renderer_->Clear(kWhite);
  renderer_->FillScreen(0x80FF0000);
  const std::vector<uint32_t> screen = Screen();
  // Half of white and half of unscaled red; every pixel of the screen, corners included.
  for (int index : {0, 799, 599 * 800, 599 * 800 + 799, 300 * 800 + 400}) {
    EXPECT_TRUE(RgbNear(screen[index], 255, 127, 127)) << index;
  }
}

TEST_F(GlRendererTest, AClipLeavesTheRowsBelowItAloneAndClearsIgnoreIt) {
  const Texture white = Solid(4, 4, kWhite);
  renderer_->SetClipBottom(300);
  renderer_->FillScreen(0xFFFF0000);
  renderer_->DrawSprite(white, 10, 298);  // two rows above the line, two below
  std::vector<uint32_t> screen = Screen();
  EXPECT_TRUE(RgbNear(screen[299 * 800], 255, 0, 0));
  EXPECT_EQ(screen[300 * 800], kBlack);
  EXPECT_EQ(screen[599 * 800 + 799], kBlack);
  EXPECT_EQ(screen[299 * 800 + 11], kWhite);
  EXPECT_EQ(screen[300 * 800 + 11], kBlack);
  // A clear covers the whole screen even right after a clipped draw; lifted, draws reach it all.
  renderer_->Clear(kWhite);
  EXPECT_EQ(Pixel(0, 599), kWhite);
  renderer_->SetClipBottom(0);
  renderer_->FillScreen(0xFF0000FF);
  screen = Screen();
  EXPECT_TRUE(RgbNear(screen[599 * 800 + 799], 0, 0, 255));
  EXPECT_TRUE(RgbNear(screen[0], 0, 0, 255));
}

TEST_F(GlRendererTest, ATopClipLeavesTheRowsAboveItAloneAlsoWithABottomClip) {
  const Texture white = Solid(4, 4, kWhite);
  renderer_->SetClipTop(100);
  renderer_->SetClipBottom(200);
  renderer_->FillScreen(0xFFFF0000);
  renderer_->SetClipBottom(0);
  renderer_->DrawSprite(white, 10, 98);  // two rows above the line, two below
  const std::vector<uint32_t> screen = Screen();
  EXPECT_EQ(screen[99 * 800 + 11], kBlack);
  EXPECT_EQ(screen[100 * 800 + 11], kWhite);
  EXPECT_EQ(screen[99 * 800 + 500], kBlack);
  EXPECT_TRUE(RgbNear(screen[100 * 800 + 500], 255, 0, 0));
  EXPECT_TRUE(RgbNear(screen[199 * 800 + 500], 255, 0, 0));
  EXPECT_EQ(screen[200 * 800 + 500], kBlack);
}

TEST_F(GlRendererTest, GlowBlendBrightensBeneathAndLeavesTransparentTexelsAlone) {
  renderer_->Clear(0xFF643C14);  // (100, 60, 20)
  const Texture glow = MakeTex(2, 1, {0x80404040, 0x00000000});
  renderer_->SetBlend(kGlowBlend);
  renderer_->DrawSprite(glow, 0, 0);
  // source x destination + destination x source alpha: 100 x 64/255 + 100 x 128/255 = 75.
  EXPECT_TRUE(RgbNear(Pixel(0, 0), 75, 45, 15));
  EXPECT_EQ(Pixel(1, 0), 0xFF643C14u);
}

TEST_F(GlRendererTest, BilinearBlendsNeighboursWherePointSamplingDoesNot) {
  const Texture texture = MakeTex(2, 1, {kBlack, kWhite});
  const float wide[2] = {8, 1};
  renderer_->DrawSprite(texture, 100, 100, 0, 0, kWhite, nullptr, nullptr, wide);
  renderer_->DrawSprite(texture, 100, 200, 0, 0, kWhite, nullptr, nullptr, wide, nullptr, 0, 1);
  const std::vector<uint32_t> screen = Screen();
  // 2 texels scaled 8 times about the centre (101): columns 93..108.
  int between = 0;
  for (int x = 93; x < 109; ++x) {
    const uint32_t point = screen[100 * 800 + x];
    EXPECT_EQ(point, x < 101 ? kBlack : kWhite) << x;
    const int red = Channel(screen[200 * 800 + x], 16);
    if (red > 10 && red < 245) ++between;
  }
  EXPECT_GE(between, 6);
  // Towards the middle the filtered row rises steadily.
  EXPECT_LT(Channel(screen[200 * 800 + 98], 16), Channel(screen[200 * 800 + 100], 16));
  EXPECT_LT(Channel(screen[200 * 800 + 100], 16), Channel(screen[200 * 800 + 102], 16));
}

// Solid pictures drawn at full opacity skip the blend; everything that is not quite that must
// still blend, and the alpha test must still drop transparent texels.
TEST_F(GlRendererTest, OnlyFullyOpaqueDrawsReplaceWhatLiesBeneath) {
  renderer_->Clear(kBlue);
  const Texture holed = MakeTex(2, 1, {kRed, 0x00FFFFFF});
  const Texture halfTexel = MakeTex(2, 1, {kRed, 0x80FF0000});
  const float wide[2] = {8, 1};
  renderer_->DrawSprite(holed, 10, 10);
  renderer_->DrawSprite(holed, 10, 20, 0, 0, 0x80FFFFFF);
  renderer_->DrawSprite(halfTexel, 10, 30);
  renderer_->DrawSprite(holed, 100, 40, 0, 0, kWhite, nullptr, nullptr, wide, nullptr, 0, 1);
  renderer_->SetBlend(kGlowBlend);
  renderer_->DrawSprite(holed, 10, 50);
  renderer_->SetBlend(kNormalBlend);
  const std::vector<uint32_t> screen = Screen();
  auto at = [&screen](int x, int y) { return screen[static_cast<size_t>(y) * 800 + x]; };
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(11, 10), kBlue) << "a transparent texel of a solid picture";
  EXPECT_TRUE(RgbNear(at(10, 20), 128, 0, 127)) << "a solid picture faded by its colour";
  EXPECT_EQ(at(10, 30), kRed);
  EXPECT_TRUE(RgbNear(at(11, 30), 128, 0, 127)) << "a half-transparent texel";
  // Smoothly scaled, the picture's edge towards its transparent texel is part see-through.
  int blended = 0;
  for (int x = 93; x < 109; ++x) {
    const uint32_t pixel = at(x, 40);
    if (Channel(pixel, 0) > 10 && Channel(pixel, 16) > 10) ++blended;
  }
  EXPECT_GE(blended, 2);
  // Red x blue beneath + blue x 1: the glow keeps its own sum.
  EXPECT_EQ(at(10, 50), kBlue);
}

// A frame with every kind of state change, overlapping draws and transforms.
void DrawMixedFrame(Renderer& renderer, const std::vector<Texture>& textures) {
  renderer.Clear(0xFF202840);
  const float scale[2] = {1.5f, 0.75f};
  for (int i = 0; i < 600; ++i) {
    const Texture& texture = textures[static_cast<size_t>((i / 7) % textures.size())];
    renderer.SetBlend(i % 97 < 20 ? kGlowBlend : kNormalBlend);
    const uint32_t colour = 0x40FFFFFFu + static_cast<uint32_t>(i % 3) * 0x40000000u;
    renderer.DrawSprite(texture, (i * 37) % 760, (i * 53) % 560, i % 2, i % 3 == 0, colour, nullptr,
                        nullptr, i % 5 == 0 ? scale : nullptr, nullptr,
                        static_cast<float>(i % 11) * 0.3f, (i / 13) % 2);
  }
  renderer.FillScreen(0x30000000);
}

TEST_F(GlRendererTest, BatchedFrameIsPixelIdenticalToUnbatched) {
  std::vector<Texture> textures = {Gradient(16, 16), Gradient(24, 12),
                                   MakeTex(2, 2, {0x80FF0000, 0xFF00FF00, 0x00000000, 0xC00000FF})};
  renderer_->SetBatching(true);
  DrawMixedFrame(*renderer_, textures);
  const std::vector<uint32_t> batched = Screen();
  renderer_->Present();
  const int batchedCalls = renderer_->DrawCallsLastFrame();

  renderer_->SetBatching(false);
  DrawMixedFrame(*renderer_, textures);
  const std::vector<uint32_t> unbatched = Screen();
  renderer_->Present();

  EXPECT_EQ(renderer_->DrawCallsLastFrame(), 601);
  EXPECT_LT(batchedCalls, 601);
  ASSERT_EQ(batched.size(), unbatched.size());
  size_t differing = 0;
  for (size_t i = 0; i < batched.size(); ++i) differing += batched[i] != unbatched[i];
  EXPECT_EQ(differing, 0u);
}

// Frames of more quads than one draw call takes, one after another: the quads stream through
// the vertex buffer, refilled from its start again and again, and each lands as it was drawn.
TEST_F(GlRendererTest, ManyQuadsStreamThroughFrameAfterFrameIntact) {
  const Texture white = Solid(1, 1, kWhite);
  renderer_->SetBatching(true);
  constexpr int kQuads = 40000;  // rows 0..49 of the screen, one pixel each
  for (uint32_t frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const auto colour = [frame](int i) {
      return 0xFF000000u | ((static_cast<uint32_t>(i) + frame * 7919u) * 2654435761u >> 8);
    };
    renderer_->Clear(kBlack);
    for (int i = 0; i < kQuads; ++i) {
      renderer_->DrawSprite(white, i % 800, i / 800, 0, 0, colour(i));
    }
    const std::vector<uint32_t> screen = Screen();
    int wrong = 0;
    for (int i = 0; i < kQuads; ++i) wrong += screen[static_cast<size_t>(i)] != colour(i);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(screen[static_cast<size_t>(kQuads)], kBlack) << "nothing past the last quad";
    renderer_->Present();
  }
}

// A picture's texture is only as large as its sides need; the square it used to fill out must
// give the very same pixels under every filter, scale, turn and cut, with its edges, where
// smooth sampling reaches the transparent texels beyond.
TEST_F(GlRendererTest, PictureInItsOwnTextureDrawsAsInItsSquare) {
  const struct {
    int width, height;
  } pictures[] = {{37, 9}, {32, 100}, {64, 20}, {100, 64}, {5, 3}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(std::to_string(picture.width) + " x " + std::to_string(picture.height));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Opaque, half and fully transparent texels, each colour channel different.
        const uint32_t alpha = (x + y) % 5 == 0 ? 0x00 : (x * y) % 3 == 0 ? 0x80 : 0xFF;
        pixels.push_back(alpha << 24 | static_cast<uint32_t>(x * 7 % 256) << 16 |
                         static_cast<uint32_t>(y * 11 % 256) << 8 | 0x40);
      }
    }
    const Texture own = MakeTex(picture.width, picture.height, pixels);
    const int side = TextureSide(picture.width, picture.height);
    std::vector<uint32_t> squarePixels(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(&pixels[static_cast<size_t>(y) * picture.width], picture.width,
                  &squarePixels[static_cast<size_t>(y) * side]);
    }
    Texture square = own;
    square.texture = renderer_->CreateTexture(side, side, squarePixels.data());
    square.extentU = static_cast<float>(picture.width) / static_cast<float>(side);
    square.extentV = static_cast<float>(picture.height) / static_cast<float>(side);
    ASSERT_NE(square.texture, 0u);

    auto draw = [this, &picture](const Texture& texture) {
      renderer_->Clear(0xFF203040);
      const int32_t cuts[3][4] = {{1, 1, picture.width - 1, picture.height - 1},
                                  {0, 1, picture.width, picture.height},
                                  {picture.width / 3, 0, picture.width, picture.height / 2 + 1}};
      for (int i = 0; i < 48; ++i) {
        const float scale[2] = {0.6f + static_cast<float>(i % 7) * 0.55f,
                                0.7f + static_cast<float>(i % 5) * 0.45f};
        const int32_t* cut = i % 4 == 3 ? nullptr : cuts[i % 3];
        renderer_->DrawSprite(texture, 13.37 + (i % 8) * 97.3, 11.6 + (i / 8) * 96.2, i % 2,
                              i % 3 == 0, 0xFFFFFFFF, nullptr, cut, scale, nullptr,
                              static_cast<float>(i % 9) * 0.37f, i % 2 == 0 ? 1 : 0);
      }
      return Screen();
    };
    const std::vector<uint32_t> fromOwn = draw(own);
    const std::vector<uint32_t> fromSquare = draw(square);
    ASSERT_EQ(fromOwn.size(), fromSquare.size());
    size_t differing = 0;
    for (size_t i = 0; i < fromOwn.size(); ++i) differing += fromOwn[i] != fromSquare[i];
    EXPECT_EQ(differing, 0u);
    renderer_->ReleaseTexture(square.texture);
  }
}

TEST_F(GlRendererTest, ScreenshotIsTheLogicalFrameUprightAndOpaque) {
  const Texture texture = Solid(4, 4, 0x80FF0000);
  renderer_->Clear(kBlue);
  renderer_->DrawSprite(texture, 0, 0);
  renderer_->Present();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("vantrel_renderer_screenshot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer_->SaveScreenshot(path.string()));
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  std::filesystem::remove(path);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // Top-left: half red over blue, alpha 255; bottom-right: the clear colour.
  EXPECT_NEAR(pixels[0], 128, 1);
  EXPECT_EQ(pixels[1], 0);
  EXPECT_NEAR(pixels[2], 127, 1);
  EXPECT_EQ(pixels[3], 255);
  const size_t last = (800u * 600u - 1) * 4;
  EXPECT_EQ(pixels[last + 0], 0);
  EXPECT_EQ(pixels[last + 2], 255);
  EXPECT_EQ(pixels[last + 3], 255);
  stbi_image_free(pixels);
}

TEST_F(GlRendererTest, FrameRateIsDrawnAtItsPlaceInItsColour) {
  renderer_->DrawFPS(5, 5, 0xFFFF0000);
  const std::vector<uint32_t> screen = Screen();
  int red = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const uint32_t pixel = screen[y * 800 + x];
      if (pixel == kRed) {
        ++red;
        EXPECT_GE(x, 5);
        EXPECT_GE(y, 5);
      } else {
        EXPECT_EQ(pixel, kBlack);
      }
    }
  }
  EXPECT_GT(red, 10);  // "0." before a second has passed
}

// A still layer is put back exactly as it was drawn, and only while its key, the renderer's
// state and its base's cover of the screen are what they were when it was kept.
TEST_F(GlRendererTest, AKeptLayerComesBackExactlyAndOnlyWhileNothingOfItChanged) {
  const Texture base = Solid(820, 610, 0xFF306090);
  const Texture cloud = Gradient(40, 30);
  const Renderer::LayerKey key{1, 2, 3};
  auto drawLayer = [&] {
    renderer_->DrawSprite(base, -7.5, -3.25);
    renderer_->DrawSprite(cloud, 300.5, 200.25, 0, 0, 0xC0FFFFFF, nullptr, nullptr, nullptr,
                          nullptr, 0.3f, 1);
  };
  drawLayer();
  renderer_->KeepLayer(key, base, -7.5, -3.25);
  const std::vector<uint32_t> kept = Screen();
  renderer_->Clear(kRed);
  ASSERT_TRUE(renderer_->ReuseLayer(key, base, -7.5, -3.25));
  EXPECT_EQ(Screen(), kept);

  const Renderer::LayerKey otherKey{1, 2, 4};
  EXPECT_FALSE(renderer_->ReuseLayer(otherKey, base, -7.5, -3.25));
  EXPECT_FALSE(renderer_->ReuseLayer(key, base, -7.0, -3.25)) << "moved";
  renderer_->SetBrightness(50);
  EXPECT_FALSE(renderer_->ReuseLayer(key, base, -7.5, -3.25)) << "faded";
  renderer_->SetBrightness(100);
  // A base that leaves a gap is never kept: what lies beneath would show through it.
  renderer_->KeepLayer(key, base, 1, 0);
  EXPECT_FALSE(renderer_->ReuseLayer(key, base, 1, 0));
  EXPECT_FALSE(renderer_->ReuseLayer(key, base, -7.5, -3.25)) << "the keeping was given up";
  const Texture seeThrough = Solid(820, 610, 0x80FF0000);
  renderer_->KeepLayer(key, seeThrough, -7.5, -3.25);
  EXPECT_FALSE(renderer_->ReuseLayer(key, seeThrough, -7.5, -3.25)) << "not opaque";

  drawLayer();
  renderer_->KeepLayer(key, base, -7.5, -3.25);
  Texture released = Solid(2, 2, kWhite);
  renderer_->ReleaseTexture(released.texture);
  EXPECT_FALSE(renderer_->ReuseLayer(key, base, -7.5, -3.25)) << "a texture went";
}

TEST_F(GlRendererTest, ReInitGivesAWorkingDevice) {
  ASSERT_EQ(renderer_->ReInitD3D(800, 600, 16, 0), kOk);
  const Texture texture = Solid(2, 2, kRed);
  renderer_->Clear(kBlack);
  renderer_->DrawSprite(texture, 5, 5);
  EXPECT_EQ(Pixel(5, 5), kRed);
}

TEST_F(GlRendererTest, OutlivingItsWindowEndsQuietly) {
  // A failed start-up destroys the window before the renderer goes: nothing may reach GL then.
  Texture texture = Solid(2, 2, kRed);
  window_.Destroy();
  ReleaseTexture(*renderer_, texture);
  EXPECT_EQ(texture.texture, 0u);
  EXPECT_EQ(renderer_->CreateTexture(2, 2, std::vector<uint32_t>(4, kRed).data()), 0u);
  renderer_->Cleanup();
  EXPECT_FALSE(renderer_->HasDevice());
  renderer_.reset();
}

}  // namespace
}  // namespace vantrel
