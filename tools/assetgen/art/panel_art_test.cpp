// The in-game panels and hint pictures: every one is drawn at its recipe's size, the places where
// the game writes its captions stay dark and clear, the panels' rounded corners stay transparent,
// and a hint picture's scene and text stay inside the hint frame's body.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/panel_art.h"
#include "assetgen/recipe_lists.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

std::vector<PictureRecipe> Pictures() {
  std::ifstream in(fs::path(VANTREL_SOURCE_DIR) / "data" / "pictures.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<PictureRecipe> pictures;
  std::string error;
  EXPECT_TRUE(ParsePictureRecipes(text, pictures, error)) << error;
  return pictures;
}

const PictureRecipe* RecipeOf(const std::vector<PictureRecipe>& pictures, std::string_view file) {
  for (const PictureRecipe& recipe : pictures) {
    if (recipe.path.size() >= file.size() &&
        recipe.path.compare(recipe.path.size() - file.size(), file.size(), file) == 0) {
      return &recipe;
    }
  }
  return nullptr;
}

int Alpha(uint32_t p) {
  return int(p >> 24);
}

double Luma(uint32_t p) {
  return 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
}

constexpr const char* kPanelFiles[] = {"Panel_Esc.dds",
                                       "Panel_Help.dds",
                                       "Panel_LC.dds",
                                       "Panel_GO.dds",
                                       "Panel_Tutorial.dds",
                                       "Tutorials\\Tutorial1.dds",
                                       "Tutorial2.dds",
                                       "Tutorial3.dds",
                                       "Tutorial4.dds",
                                       "Tutorial5.dds",
                                       "Tutorial6.dds",
                                       "Worlds\\2\\Tutorials\\Tutorial1.dds",
                                       "2\\Tutorials\\Tutorial6.dds",
                                       "3\\Tutorials\\Tutorial1.dds",
                                       "3\\Tutorials\\Tutorial6.dds"};

TEST(PanelArtTest, EveryPanelPictureIsDrawnAtItsRecipesSizeAndTheSameEachTime) {
  const std::vector<PictureRecipe> pictures = Pictures();
  for (const char* file : kPanelFiles) {
    const PictureRecipe* recipe = RecipeOf(pictures, file);
    ASSERT_NE(recipe, nullptr) << file << " is not in the recipes";
    const PictureDrawer draw = FindPictureArt(recipe->path);
    ASSERT_NE(draw, nullptr) << recipe->path << " is still plain";
    const Image first = draw(*recipe);
    EXPECT_EQ(first.width, recipe->width) << file;
    EXPECT_EQ(first.height, recipe->height) << file;
    // Fonts, noise and the borrowed world pieces must not make a build differ from the last.
    EXPECT_EQ(first.pixels, draw(*recipe).pixels) << file;
  }
}

struct CaptionCase {
  const char* what;
  Image (*draw)(int, int);
  int width, height;
  double screenY;
  double captionWidth;  // the longest caption the game writes there, with a little room
  double screenX = 400;
};

// The button font's white letters must stand on dark, opaque panel wherever the game writes them.
TEST(PanelArtTest, CaptionPlacesAreDarkOpaqueAndClear) {
  const CaptionCase cases[] = {
      {"Carry on", DrawEscapePanel, 360, 360, 190, 200},
      {"Give up this life", DrawEscapePanel, 360, 360, 220, 200},
      {"Level map", DrawEscapePanel, 360, 360, 250, 200},
      {"Help", DrawEscapePanel, 360, 360, 280, 200},
      {"Main menu", DrawEscapePanel, 360, 360, 310, 200},
      {"Show me how", DrawEscapePanel, 360, 360, 340, 200},
      {"Watch again", DrawEscapePanel, 360, 360, 370, 200},
      {"Save replay", DrawEscapePanel, 360, 360, 400, 200},
      {"OK", DrawHelpPanel, 560, 400, 440, 80},
      {"level complete: Press Enter to go on", DrawLevelCompletePanel, 420, 270, 310, 220},
      {"game over: Press Enter to go on", DrawGameOverPanel, 420, 270, 305, 220},
  };
  std::vector<CaptionCase> all(std::begin(cases), std::end(cases));
  // Watch again and Save replay side by side on both end-of-level panels.
  for (const auto draw : {DrawLevelCompletePanel, DrawGameOverPanel}) {
    for (const double x : {300.0, 500.0})
      all.push_back({"end panel button", draw, 420, 270, 355, 130, x});
  }
  for (const CaptionCase& c : all) {
    const Image panel = c.draw(c.width, c.height);
    const CaptionPlace place =
        PlaceOnPanel(c.width, c.height, c.screenX, c.screenY, c.captionWidth);
    // The letters' own height inside the font's 30-pixel cell.
    const int top = int(place.cy - 11);
    const int bottom = int(place.cy + 11);
    double brightest = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = int(place.cx - place.width / 2); x <= int(place.cx + place.width / 2); ++x) {
        ASSERT_EQ(Alpha(panel.At(x, y)), 255) << c.what << " at " << x << "," << y;
        brightest = std::max(brightest, Luma(panel.At(x, y)));
      }
    }
    EXPECT_LT(brightest, 130) << c.what;
  }
}

TEST(PanelArtTest, PanelsHaveTransparentRoundedCornersAndASolidMiddle) {
  struct Panel {
    const char* what;
    Image image;
    int minMiddle;  // the body's opacity at the middle
    int maxMiddle;
  };
  // The hint lies over the running level's top rows for the whole level: its body lets the
  // level show through, though not so much that its words get lost.
  const Panel panels[] = {{"pause", DrawEscapePanel(360, 360), 200, 255},
                          {"help", DrawHelpPanel(560, 400), 200, 255},
                          {"level complete", DrawLevelCompletePanel(420, 270), 200, 255},
                          {"game over", DrawGameOverPanel(420, 270), 200, 255},
                          {"hint frame", DrawHintFrame(560, 160), 110, 180}};
  for (const Panel& panel : panels) {
    const Image& image = panel.image;
    const int w = image.width;
    const int h = image.height;
    for (const auto& [x, y] : {std::pair{0, 0},
                               {w - 1, 0},
                               {0, h - 1},
                               {w - 1, h - 1},
                               {4, 4},
                               {w - 5, 4},
                               {4, h - 5},
                               {w - 5, h - 5}}) {
      EXPECT_EQ(Alpha(image.At(x, y)), 0) << panel.what << " corner " << x << "," << y;
    }
    // The outer ring stays clear, so filtering at the panel's zoom never smears its edge.
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(Alpha(image.At(x, 0)) + Alpha(image.At(x, h - 1)), 0) << panel.what << " x " << x;
    }
    for (int y = 0; y < h; ++y) {
      ASSERT_EQ(Alpha(image.At(0, y)) + Alpha(image.At(w - 1, y)), 0) << panel.what << " y " << y;
    }
    EXPECT_GE(Alpha(image.At(w / 2, h / 2)), panel.minMiddle) << panel.what;
    EXPECT_LE(Alpha(image.At(w / 2, h / 2)), panel.maxMiddle) << panel.what;
    EXPECT_EQ(Alpha(image.At(w / 2, 5)), 255) << panel.what << " rim";
  }
}

// Both are centred on the same point: the picture must cover only the frame's body, never its rim,
// and its text must not run into its own edge, where it would be cut off.
TEST(PanelArtTest, HintPicturesStayInsideTheFramesBody) {
  const Image frame = DrawHintFrame(560, 160);
  const int dx = (560 - 520) / 2;
  const int dy = (160 - 130) / 2;
  const int rim = 8;  // the frame's rim, in pixels from its edge
  for (int hint = 1; hint <= 3 * kHintPictures; ++hint) {
    const Image picture =
        DrawHintPicture((hint - 1) % kHintPictures + 1, (hint - 1) / kHintPictures, 520, 130);
    int inked = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (Alpha(picture.At(x, y)) == 0) continue;
        ++inked;
        const int fx = x + dx;
        const int fy = y + dy;
        ASSERT_TRUE(fx >= rim && fx < 560 - rim && fy >= rim && fy < 160 - rim)
            << "hint " << hint << " over the rim at " << x << "," << y;
        ASSERT_GT(Alpha(frame.At(fx, fy)), 0) << "hint " << hint << " at " << x << "," << y;
      }
    }
    for (int y = 0; y < picture.height; ++y) {
      for (int x = picture.width - 4; x < picture.width; ++x) {
        ASSERT_EQ(Alpha(picture.At(x, y)), 0) << "hint " << hint << " runs to the edge at " << y;
      }
    }
    for (int x = 0; x < picture.width; ++x) {
      for (int y : {0, 1, 2, picture.height - 3, picture.height - 2, picture.height - 1}) {
        ASSERT_EQ(Alpha(picture.At(x, y)), 0)
            << "hint " << hint << " runs off at " << x << "," << y;
      }
    }
    // The scene fills its window and the text stands beside it: a good part of the picture.
    EXPECT_GT(inked, picture.width * picture.height / 4) << "hint " << hint;
  }
}

// The words are drawn from font files: a face that failed to load would leave them out silently.
TEST(PanelArtTest, HeadingsAndHintTextsAreWritten) {
  auto count = [](const Image& image, int x0, int y0, int x1, int y1, auto&& is) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += is(image.At(x, y)) ? 1 : 0;
    }
    return n;
  };
  auto gold = [](uint32_t p) {
    return Alpha(p) == 255 && ((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) > 170 &&
           (p & 0xFF) < 150;
  };
  auto white = [](uint32_t p) { return Alpha(p) > 200 && Luma(p) > 225; };
  // "Paused" above the first button row, "Level complete!" above the prompt.
  EXPECT_GT(count(DrawEscapePanel(360, 360), 100, 25, 260, 75, gold), 300);
  EXPECT_GT(count(DrawLevelCompletePanel(420, 270), 60, 30, 360, 80, gold), 600);
  // Every hint's words beside its scene, in every world.
  for (int world = 0; world < 3; ++world) {
    for (int hint = 1; hint <= kHintPictures; ++hint) {
      EXPECT_GT(count(DrawHintPicture(hint, world, 520, 130), 180, 0, 520, 130, white), 800)
          << hint << " in world " << world;
    }
  }
}

TEST(PanelArtTest, EachHintHasItsOwnPicture) {
  std::vector<Image> hints;
  for (int hint = 1; hint <= kHintPictures; ++hint)
    hints.push_back(DrawHintPicture(hint, 0, 520, 130));
  for (std::size_t a = 0; a < hints.size(); ++a) {
    for (std::size_t b = a + 1; b < hints.size(); ++b) {
      EXPECT_NE(hints[a].pixels, hints[b].pixels) << "hints " << a + 1 << " and " << b + 1;
    }
  }
}

// A hint's scene is built from the pieces of its world, under that world's sky; its words are
// the same in every world.
TEST(PanelArtTest, EachWorldsHintShowsItsOwnSceneBesideTheSameWords) {
  const int windowRight = 160;  // the scene's window, from the picture's left edge
  auto region = [](const Image& image, int x0, int x1) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height; ++y) {
      for (int x = x0; x < x1; ++x) pixels.push_back(image.At(x, y));
    }
    return pixels;
  };
  for (int hint = 1; hint <= 6; ++hint) {
    SCOPED_TRACE(hint);
    const Image worlds[] = {DrawHintPicture(hint, 0, 520, 130), DrawHintPicture(hint, 1, 520, 130),
                            DrawHintPicture(hint, 2, 520, 130)};
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(region(worlds[a], windowRight + 6, 520), region(worlds[0], windowRight + 6, 520))
          << "the words of world " << a;
      for (int b = a + 1; b < 3; ++b) {
        EXPECT_NE(region(worlds[a], 0, windowRight), region(worlds[b], 0, windowRight))
            << "worlds " << a << " and " << b << " show the same scene";
      }
    }
  }
  // Out of range: world 0's.
  EXPECT_EQ(DrawHintPicture(3, 9, 520, 130).pixels, DrawHintPicture(3, 0, 520, 130).pixels);
}

}  // namespace
}  // namespace vantrel::assetgen
