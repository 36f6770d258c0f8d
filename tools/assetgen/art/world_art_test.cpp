// The drawn art of the worlds, items, effects and interface covers every file of those families
// in the recipes, fits the layout the game cuts it by, and keeps the rules the renderer relies
// on: clear frame rims, empty unused cells, glows that never darken, legible panel places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/art_style.h"
#include "assetgen/art/interface_art.h"
#include "assetgen/art/art_test_files.h"
#include "assetgen/recipe_lists.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

// The files this art family draws: everything of the worlds, items, effects and bonuses, the
// status strip and its socket, the preview tiles, the pointer and the loading pictures.
bool IsWorldFamily(std::string_view path) {
  const std::string p = Lower(path);
  for (const char* part :
       {"\\worlds\\", "data\\game\\items\\", "data\\game\\effects\\", "data\\game\\bonuses\\",
        "data\\game\\interface\\statuspanel", "data\\game\\interface\\noitems",
        "data\\menu\\previewworlds\\", "data\\menu\\cursor", "data\\menu\\loading",
        "data\\menu\\custom\\name", "data\\menu\\progress"}) {
    if (p.find(part) != std::string::npos) return true;
  }
  return false;
}

std::vector<SpriteDeclaration> Sprites() {
  std::vector<SpriteDeclaration> sprites;
  std::string error;
  EXPECT_TRUE(ParseSpriteDeclarations(ReadData("sprites.txt"), sprites, error)) << error;
  return sprites;
}

std::vector<PictureRecipe> Pictures() {
  std::vector<PictureRecipe> pictures;
  std::string error;
  EXPECT_TRUE(ParsePictureRecipes(ReadData("pictures.txt"), pictures, error)) << error;
  return pictures;
}

int Alpha(uint32_t p) {
  return int(p >> 24);
}

double Luma(uint32_t p) {
  return 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
}

TEST(WorldArtTest, EveryFileOfTheFamilyIsDrawn) {
  int pictures = 0;
  for (const PictureRecipe& recipe : Pictures()) {
    if (!IsWorldFamily(recipe.path)) continue;
    ++pictures;
    EXPECT_NE(FindPictureArt(recipe.path), nullptr) << recipe.path << " is still plain";
  }
  int sheets = 0;
  for (const SpriteDeclaration& sprite : Sprites()) {
    for (const std::string& image : sprite.images) {
      if (!IsWorldFamily(image)) continue;
      ++sheets;
      EXPECT_NE(FindSheetArt(image), nullptr) << image << " is still plain";
    }
  }
  // The family is large; a recipe change that hid it from this test would show here.
  EXPECT_GT(pictures, 80);
  EXPECT_GT(sheets, 100);
}

TEST(WorldArtTest, PicturesHaveTheirRecipesSize) {
  for (const PictureRecipe& recipe : Pictures()) {
    const PictureDrawer draw = FindPictureArt(recipe.path);
    if (!IsWorldFamily(recipe.path) || draw == nullptr) continue;
    const Image image = draw(recipe);
    EXPECT_EQ(image.width, recipe.width) << recipe.path;
    EXPECT_EQ(image.height, recipe.height) << recipe.path;
    EXPECT_EQ(image.pixels.size(), std::size_t(recipe.width) * recipe.height) << recipe.path;
  }
}

TEST(WorldArtTest, SheetsFitTheirLayoutWithClearRimsAndEmptyUnusedCells) {
  for (const SpriteDeclaration& sprite : Sprites()) {
    for (const std::string& path : sprite.images) {
      const SheetDrawer draw = FindSheetArt(path);
      if (!IsWorldFamily(path) || draw == nullptr) continue;
      const Image sheet = draw(sprite, path);
      ASSERT_EQ(sheet.width, SheetWidth(sprite)) << path;
      ASSERT_EQ(sheet.height, SheetHeight(sprite)) << path;
      // Which pixels belong to a frame, and whether the frames differ from each other.
      std::vector<uint8_t> inFrame(sheet.pixels.size());
      bool visible = false;
      bool moves = false;
      const FramePlace first = PlaceOfFrame(sprite, 0);
      for (int f = 0; f < sprite.frames; ++f) {
        const FramePlace place = PlaceOfFrame(sprite, f);
        for (int y = 0; y < sprite.frameHeight; ++y) {
          for (int x = 0; x < sprite.frameWidth; ++x) {
            const uint32_t p = sheet.At(place.x + x, place.y + y);
            inFrame[std::size_t(place.y + y) * sheet.width + place.x + x] = 1;
            visible = visible || Alpha(p) > 0;
            moves = moves || p != sheet.At(first.x + x, first.y + y);
            // Nothing touches a frame's rim, so no neighbour bleeds in when it is cut or
            // filtered.
            const bool rim =
                x == 0 || y == 0 || x == sprite.frameWidth - 1 || y == sprite.frameHeight - 1;
            if (rim) {
              ASSERT_EQ(Alpha(p), 0) << path << " frame " << f << " at " << x << "," << y;
            }
          }
        }
      }
      for (std::size_t i = 0; i < sheet.pixels.size(); ++i) {
        if (!inFrame[i]) {
          ASSERT_EQ(Alpha(sheet.pixels[i]), 0) << path << " unused pixel " << i;
        }
      }
      EXPECT_TRUE(visible) << path << " draws nothing";
      if (sprite.frames > 1) {
        EXPECT_TRUE(moves) << path << " does not animate";
      }
    }
  }
}

TEST(WorldArtTest, GlowsNeverDarkenWhatIsBehindThem) {
  // Drawn with the brightening blend: the scene times (colour + alpha). Where colour + alpha
  // falls below one, the glow would leave a dark ring.
  const std::vector<std::string> glows = {"GemStarField",  "MonsterStarField", "ExitWave",
                                          "SmallStar",     "HeroWave",         "Glow",
                                          "ItemLightfield"};
  int checked = 0;
  for (const SpriteDeclaration& sprite : Sprites()) {
    if (std::find(glows.begin(), glows.end(), sprite.prefix) == glows.end()) continue;
    for (const std::string& path : sprite.images) {
      const SheetDrawer draw = FindSheetArt(path);
      ASSERT_NE(draw, nullptr) << path;
      const Image sheet = draw(sprite, path);
      for (uint32_t p : sheet.pixels) {
        const int darkest = std::min({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
        ASSERT_GE(darkest + Alpha(p), 254) << path << " pixel " << std::hex << p;
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, int(glows.size()));
}

TEST(WorldArtTest, StarGlowsFitTheFramesTheStarsCutThemBy) {
  // A star draws its glow sheet with its own animation, so the glow must lie whole inside each
  // frame the star's layout cuts from it: a glow running over that frame's edge shows as a
  // lit square around the star.
  const std::vector<SpriteDeclaration> sprites = Sprites();
  auto find = [&](const std::string& prefix) -> const SpriteDeclaration* {
    for (const SpriteDeclaration& sprite : sprites) {
      if (sprite.prefix == prefix) return &sprite;
    }
    return nullptr;
  };
  int checked = 0;
  for (const char* star : {"GemStar", "MonsterStar"}) {
    const SpriteDeclaration* stars = find(star);
    const SpriteDeclaration* field = find(std::string(star) + "Field");
    ASSERT_NE(stars, nullptr) << star;
    ASSERT_NE(field, nullptr) << star;
    const SheetDrawer draw = FindSheetArt(field->images.front());
    ASSERT_NE(draw, nullptr) << field->images.front();
    const Image sheet = draw(*field, field->images.front());
    for (int f = 0; f < stars->frames; ++f) {
      const FramePlace place = PlaceOfFrame(*stars, f);
      ASSERT_LE(place.x + stars->frameWidth, sheet.width) << star << " frame " << f;
      ASSERT_LE(place.y + stars->frameHeight, sheet.height) << star << " frame " << f;
      int rim = 0;
      for (int k = 0; k < stars->frameWidth; ++k) {
        rim += Alpha(sheet.At(place.x + k, place.y)) +
               Alpha(sheet.At(place.x + k, place.y + stars->frameHeight - 1));
      }
      for (int k = 0; k < stars->frameHeight; ++k) {
        rim += Alpha(sheet.At(place.x, place.y + k)) +
               Alpha(sheet.At(place.x + stars->frameWidth - 1, place.y + k));
      }
      EXPECT_EQ(rim, 0) << star << " frame " << f << ": the glow runs over the star's frame";
      EXPECT_GT(Alpha(sheet.At(place.x + stars->frameWidth / 2, place.y + stars->frameHeight / 2)),
                0)
          << star << " frame " << f << " has no glow under the star";
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(WorldArtTest, IceGlintsWaitOnAnEmptyFrame) {
  // The level map shows frame 0 while a glint waits for its next turn.
  for (const SpriteDeclaration& sprite : Sprites()) {
    if (sprite.prefix != "Ice") continue;
    for (const std::string& path : sprite.images) {
      const Image sheet = FindSheetArt(path)(sprite, path);
      for (int y = 0; y < sprite.frameHeight; ++y) {
        for (int x = 0; x < sprite.frameWidth; ++x) {
          ASSERT_EQ(Alpha(sheet.At(x, y)), 0) << path << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(WorldArtTest, StatusPanelNumbersSitOnDarkPlaces) {
  struct Place {
    int x, y;
    const char* what;
  };
  // The white and gold numbers are centred on these points of the strip.
  const Place places[] = {{80, 34, "level"},
                          {205, 32, "gems"},
                          {400, 28, "score"},
                          {593, 34, "lives"},
                          {718, 27, "item"}};
  for (int world = 0; world < 3; ++world) {
    const Image strip = DrawStatusPanel(world, 832, 64);
    for (const Place& place : places) {
      for (int dx = -12; dx <= 12; dx += 6) {
        const uint32_t p = strip.At(place.x + dx, place.y);
        EXPECT_EQ(Alpha(p), 255) << "world " << world << " " << place.what;
        EXPECT_LT(Luma(p), 70) << "world " << world << " " << place.what;
      }
    }
    // The strip closes the screen's bottom edge: its last rows are solid all the way across.
    for (int x = 0; x < strip.width; ++x) {
      ASSERT_EQ(Alpha(strip.At(x, strip.height - 1)), 255) << "world " << world << " x " << x;
    }
  }
}

TEST(WorldArtTest, TheSecondLoadingPictureIsTheFirstLitUp) {
  for (int pair = 0; pair < 4; ++pair) {
    const Image dark = DrawLoadingPicture(pair, false, 256, 256);
    const Image lit = DrawLoadingPicture(pair, true, 256, 256);
    double darkLuma = 0, litLuma = 0;
    for (std::size_t i = 0; i < dark.pixels.size(); ++i) {
      // The same outline: what is see-through in one is see-through in the other.
      ASSERT_EQ(Alpha(dark.pixels[i]), Alpha(lit.pixels[i])) << "pair " << pair;
      darkLuma += Luma(dark.pixels[i]);
      litLuma += Luma(lit.pixels[i]);
    }
    EXPECT_GT(litLuma, darkLuma * 1.5) << "pair " << pair;
  }
}

TEST(WorldArtTest, WorldsComeFromTheirFoldersNumberedFromOne) {
  struct Case {
    const char* path;
    int world;
  };
  for (const Case& c :
       {Case{"Data\\Game\\Worlds\\1\\blocks\\Block.tga", 0},
        Case{"Data\\Game\\Worlds\\2\\Blocks\\Concrete.tga", 1},
        Case{"data\\game\\worlds\\3\\gems\\gem4.dds", 2},
        Case{"Data\\menu\\previewworlds\\3\\ice.tga", 2},
        Case{"Data\\menu\\previewworlds\\common\\bomb.dds", 0},
        Case{"Data\\Game\\Worlds\\Common\\Ice1.dds", 0}, Case{"Data\\Game\\Items\\Key2.dds", 0}}) {
    EXPECT_EQ(WorldOfPath(c.path), c.world) << c.path;
  }
}

}  // namespace
}  // namespace vantrel::assetgen
