// The menu's pictures against the layout the game draws over them: every picture is drawn, the
// background tiles without a seam, panels keep clear corners and plain places under the titles
// and captions, labels stay beside the controls they name and never under them, and the key
// cap, highlight bar and stamp sit where the game puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/art_test_files.h"
#include "assetgen/recipe_lists.h"
#include "platform/ini_file.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

bool IsMenuFamily(std::string_view path) {
  const std::string p = Lower(path);
  return p.find("data\\menu\\surfaces\\") == 0 || p.find("data\\menu\\buttons\\") == 0 ||
         p == "data\\menu\\custom\\helplastpage.dds" ||
         p == "data\\menu\\fonts\\button_font_glow.dds";
}

std::vector<PictureRecipe> Pictures() {
  std::vector<PictureRecipe> pictures;
  std::string error;
  EXPECT_TRUE(ParsePictureRecipes(ReadData("pictures.txt"), pictures, error)) << error;
  return pictures;
}

PictureRecipe RecipeOf(std::string_view path) {
  for (const PictureRecipe& recipe : Pictures()) {
    if (Lower(recipe.path) == Lower(path)) return recipe;
  }
  ADD_FAILURE() << path << " is not in pictures.txt";
  return {};
}

// The picture as the generator draws it.
Image Draw(std::string_view path) {
  const PictureRecipe recipe = RecipeOf(path);
  const PictureDrawer draw = FindPictureArt(recipe.path);
  if (draw == nullptr) {
    ADD_FAILURE() << path << " has no drawer";
    return Image(std::max(recipe.width, 1), std::max(recipe.height, 1));
  }
  return draw(recipe);
}

int Ini(const char* file, const char* section, const char* key) {
  const std::string path = (fs::path(VANTREL_SOURCE_DIR) / "data" / "config" / file).string();
  return platform::GetPrivateProfileIntA(section, key, -9999, path);
}
int Surface(const char* section, const char* key) {
  return Ini("MenuSurfaces.ini", section, key);
}
int Button(const char* section, const char* key) {
  return Ini("MenuButtons.ini", section, key);
}

int Alpha(uint32_t p) {
  return int(p >> 24);
}
double Luma(uint32_t p) {
  return 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
}

struct Rect {
  int x0, y0, x1, y1;  // x1, y1 past the end
};

// Opaque and even in tone: nothing drawn there that a caption would have to fight.
void ExpectPlain(const Image& image, Rect r, const std::string& what) {
  double lo = 255, hi = 0;
  int seeThrough = 0;
  for (int y = std::max(0, r.y0); y < std::min(image.height, r.y1); ++y) {
    for (int x = std::max(0, r.x0); x < std::min(image.width, r.x1); ++x) {
      const uint32_t p = image.At(x, y);
      if (Alpha(p) < 250) ++seeThrough;
      lo = std::min(lo, Luma(p));
      hi = std::max(hi, Luma(p));
    }
  }
  EXPECT_EQ(seeThrough, 0) << what;
  EXPECT_LE(hi - lo, 40) << what << " has lettering or marks under the caption";
  EXPECT_LT(hi, 110) << what << " is too light for the game's light lettering";
}

// Nothing at all drawn in the rectangle.
int VisibleIn(const Image& image, Rect r) {
  int visible = 0;
  for (int y = std::max(0, r.y0); y < std::min(image.height, r.y1); ++y) {
    for (int x = std::max(0, r.x0); x < std::min(image.width, r.x1); ++x) {
      visible += Alpha(image.At(x, y)) > 8;
    }
  }
  return visible;
}

Rect Opaque(const Image& image) {
  Rect r{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (Alpha(image.At(x, y)) <= 8) continue;
      r.x0 = std::min(r.x0, x);
      r.y0 = std::min(r.y0, y);
      r.x1 = std::max(r.x1, x + 1);
      r.y1 = std::max(r.y1, y + 1);
    }
  }
  return r;
}

TEST(MenuArtTest, EveryMenuPictureIsDrawnAtItsSize) {
  int count = 0;
  for (const PictureRecipe& recipe : Pictures()) {
    if (!IsMenuFamily(recipe.path)) continue;
    ++count;
    const PictureDrawer draw = FindPictureArt(recipe.path);
    ASSERT_NE(draw, nullptr) << recipe.path << " is still plain";
    const Image image = draw(recipe);
    EXPECT_EQ(image.width, recipe.width) << recipe.path;
    EXPECT_EQ(image.height, recipe.height) << recipe.path;
    EXPECT_GT(VisibleIn(image, {0, 0, image.width, image.height}), 0) << recipe.path;
  }
  EXPECT_GE(count, 30);
}

TEST(MenuArtTest, ButtonGlowBrightensAndFadesOutRound) {
  const Image glow = Draw("Data\\menu\\fonts\\button_font_glow.dds");
  // Drawn as the scene times (colour + alpha): below one anywhere, it would darken the panel.
  for (uint32_t p : glow.pixels) {
    const int darkest = std::min({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
    ASSERT_GE(darkest + Alpha(p), 254) << std::hex << p;
  }
  // Brightest in the middle and gone at the edges, so the copies along a caption run together.
  const int cx = glow.width / 2, cy = glow.height / 2;
  EXPECT_GT(Alpha(glow.At(cx, cy)), 60);
  for (int i = 0; i < glow.width; ++i) {
    EXPECT_EQ(Alpha(glow.At(i, 0)), 0);
    EXPECT_EQ(Alpha(glow.At(0, i)), 0);
  }
}

TEST(MenuArtTest, BackgroundTilesWithoutASeam) {
  const Image tile = Draw("Data\\menu\\Surfaces\\background1.dds");
  const int w = tile.width, h = tile.height;
  EXPECT_EQ(VisibleIn(tile, {0, 0, w, h}), w * h);
  // Across the seam, one tile's last column meets the next one's first: that step must be no
  // sharper than the steps inside the picture, in each direction.
  double seamX = 0, insideX = 0, seamY = 0, insideY = 0;
  for (int i = 0; i < h; ++i) {
    seamX += std::fabs(Luma(tile.At(w - 1, i)) - Luma(tile.At(0, i)));
    insideX += std::fabs(Luma(tile.At(w / 2 - 1, i)) - Luma(tile.At(w / 2, i)));
  }
  for (int i = 0; i < w; ++i) {
    seamY += std::fabs(Luma(tile.At(i, h - 1)) - Luma(tile.At(i, 0)));
    insideY += std::fabs(Luma(tile.At(i, h / 2 - 1)) - Luma(tile.At(i, h / 2)));
  }
  EXPECT_LE(seamX / h, 1.5 * insideX / h + 1.0);
  EXPECT_LE(seamY / w, 1.5 * insideY / w + 1.0);
  // The lattice's lines cross the seam where they left the other edge.
  int jumps = 0;
  for (int i = 0; i < h; ++i) {
    jumps += std::fabs(Luma(tile.At(w - 1, i)) - Luma(tile.At(0, i))) > 24;
    jumps += std::fabs(Luma(tile.At(i, h - 1)) - Luma(tile.At(i, 0))) > 24;
  }
  EXPECT_LE(jumps, 8);
}

struct PanelCase {
  const char* picture;
  const char* title;  // a title the game writes on it
  std::vector<const char*> buttons;
};

TEST(MenuArtTest, PanelsHaveClearCornersAndPlainPlacesForTitlesAndCaptions) {
  const PanelCase cases[] = {
      {"Data\\menu\\Surfaces\\panel_small.dds", "ExitTitle", {"ExitYes", "ExitNo"}},
      {"Data\\menu\\Surfaces\\Panel_medium.dds",
       "MainTitle",
       {"MainPlay", "MainHighscore", "MainOptions", "MainHelp", "MainExit", "OptionOk"}},
      {"Data\\menu\\Surfaces\\panel_big.dds", "AditionalTitle", {"PlayCancel", "PlayStart"}},
  };
  for (const PanelCase& c : cases) {
    const Image panel = Draw(c.picture);
    const int w = panel.width, h = panel.height;
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {4, 4}}) {
      EXPECT_EQ(Alpha(panel.At(x, y)), 0) << c.picture << " corner " << x << "," << y;
    }
    // The panel is drawn centred on the screen's middle.
    const int left = 400 - w / 2, top = 300 - h / 2;
    const int tx = Surface(c.title, "Xpos") - left, ty = Surface(c.title, "Ypos") - top;
    ExpectPlain(panel, {tx - 120, ty - 12, tx + 120, ty + 12},
                std::string(c.picture) + " under " + c.title);
    for (const char* button : c.buttons) {
      const int bx = Button(button, "Xpos") - left, by = Button(button, "Ypos") - top;
      ExpectPlain(panel, {bx - 40, by - 10, bx + 40, by + 10},
                  std::string(c.picture) + " under " + button);
    }
  }
}

TEST(MenuArtTest, PreviewFrameIsDarkInsideTheBoxAndClearOutside) {
  const Image frame = Draw("Data\\menu\\Surfaces\\Panel_level_preview.dds");
  // The frame is drawn 10 pixels up and left of the box the preview draws its 400 by 300 in.
  const int bx = Surface("LevPos", "Xpos") - Surface("PanelLevelPreview", "Xpos");
  const int by = Surface("LevPos", "Ypos") - Surface("PanelLevelPreview", "Ypos");
  ASSERT_EQ(frame.width, 2 * bx + 400);
  ASSERT_EQ(frame.height, 2 * by + 300);
  ExpectPlain(frame, {bx + 2, by + 2, bx + 398, by + 298}, "the preview box");
  EXPECT_EQ(Alpha(frame.At(0, 0)), 0);
  EXPECT_EQ(Alpha(frame.At(frame.width - 1, frame.height - 1)), 0);
}

TEST(MenuArtTest, NotReachedStampStaysOverThePreviewBox) {
  const Image stamp = Draw("Data\\menu\\Surfaces\\na.dds");
  // Drawn 56 left of the box's corner: the box is its columns 56 to 456.
  const Rect drawn = Opaque(stamp);
  EXPECT_GE(drawn.x0, 56);
  EXPECT_LE(drawn.x1, 456);
  EXPECT_GT(drawn.x1 - drawn.x0, 200) << "the stamp should read across the box";
}

TEST(MenuArtTest, KeyCapSitsUnderTheNameAndLeavesTheNextKeyClear) {
  const Image key = Draw("Data\\menu\\buttons\\key.dds");
  const Rect cap = Opaque(key);
  // The game writes the name centred on (128, 130) and finds the key between rows 105 and 135.
  EXPECT_LE(std::abs((cap.x0 + cap.x1) / 2 - 128), 1) << "the cap is not centred on the name";
  EXPECT_GE(cap.x1 - cap.x0, 180) << "long names (\"Press a button\") need the room";
  EXPECT_LE(cap.y0, 110);
  EXPECT_GE(cap.y1, 136);
  EXPECT_GE(Alpha(key.At(128, 130)), 250);
  // Keys of a column are stacked this far apart, and the two columns this far.
  const int rows = Button("CBMoveDown", "Ypos") - Button("CBMoveUp", "Ypos");
  const int columns = Button("CBAltMoveUp", "Xpos") - Button("CBMoveUp", "Xpos");
  EXPECT_LT(cap.y1 - cap.y0, rows) << "a key would cover the one below it";
  EXPECT_LT(cap.x1 - cap.x0, columns) << "a key would cover its neighbour";
}

TEST(MenuArtTest, PlayerHighlightIsOnlyItsBand) {
  const PictureRecipe recipe = RecipeOf("Data\\menu\\Surfaces\\player_selected.dds");
  const Image bar = Draw(recipe.path);
  ASSERT_GT(recipe.bandBottom, recipe.bandTop);
  const Rect drawn = Opaque(bar);
  EXPECT_GE(drawn.y0, recipe.bandTop);
  EXPECT_LE(drawn.y1, recipe.bandBottom);
  // Under the start of the current player's name (17 in, 128 down).
  EXPECT_GT(Alpha(bar.At(17, 128)), 60);
}

TEST(MenuArtTest, ScrollBarLeavesTheNamesClear) {
  const Image bar = Draw("Data\\menu\\Surfaces\\scrollbar.dds");
  // The bar is drawn 196 right of the list window, whose names start 17 in and run up to 190
  // pixels; the knob slides 244 right of the window.
  EXPECT_EQ(VisibleIn(bar, {0, 0, 17 + 190 - 196, bar.height}), 0);
  EXPECT_GT(VisibleIn(bar, {244 - 196, 0, bar.width, bar.height}), 0);
}

TEST(MenuArtTest, DialogsLeavePlainPlacesForTheNameAndButtons) {
  const int dx = Surface("DeletePlayer", "Xpos"), dy = Surface("DeletePlayer", "Ypos");
  struct DialogCase {
    const char* picture;
    Rect name;  // in screen pixels
    std::vector<const char*> buttons;
  };
  // The name: centred at (390, 240); a typed name from (300, 260), up to 190 pixels wide.
  const DialogCase cases[] = {
      {"Data\\menu\\Surfaces\\del_player_screen.dds",
       {330, 232, 450, 248},
       {"DeleteYes", "DeleteNo"}},
      {"Data\\menu\\Surfaces\\new_player_screen.dds", {300, 252, 490, 268}, {"NewPlayerOk"}},
      {"Data\\menu\\Surfaces\\alreadyexist.dds", {330, 232, 450, 248}, {"AlreadyOk"}},
  };
  for (const DialogCase& c : cases) {
    const Image dialog = Draw(c.picture);
    ExpectPlain(dialog, {c.name.x0 - dx, c.name.y0 - dy, c.name.x1 - dx, c.name.y1 - dy},
                std::string(c.picture) + " under the name");
    for (const char* button : c.buttons) {
      const int bx = Button(button, "Xpos") - dx, by = Button(button, "Ypos") - dy;
      ExpectPlain(dialog, {bx - 30, by - 10, bx + 30, by + 10},
                  std::string(c.picture) + " under " + button);
    }
  }
}

// Every key of the controls screen, as the screen rectangle of its cap.
std::vector<Rect> KeyCaps(std::vector<const char*> sections) {
  const Rect cap = Opaque(Draw("Data\\menu\\buttons\\key.dds"));
  std::vector<Rect> caps;
  for (const char* s : sections) {
    const int x = Button(s, "Xpos"), y = Button(s, "Ypos");
    caps.push_back({x + cap.x0, y + cap.y0, x + cap.x1, y + cap.y1});
  }
  return caps;
}

TEST(MenuArtTest, ControlsLabelsSitBesideTheirKeysAndNeverUnderThem) {
  const std::vector<const char*> keyboard = {
      "CBMoveUp",     "CBMoveDown",    "CBMoveLeft",    "CBMoveRight",
      "CBDigLeft",    "CBDigRight",    "CBUseItem",     "CBMap",
      "CBAltMoveUp",  "CBAltMoveDown", "CBAltMoveLeft", "CBAltMoveRight",
      "CBAltDigLeft", "CBAltDigRight", "CBAltUseItem",  "CBAltMap"};
  const std::vector<const char*> controller = {"JoyDigLeft", "JoyDigRight", "JoyUseItem", "JoyMap",
                                               "JoyESC"};
  std::vector<const char*> all = keyboard;
  all.insert(all.end(), controller.begin(), controller.end());
  const std::vector<Rect> caps = KeyCaps(all);
  struct Page {
    const char* picture;
    const char* section;
  };
  const Page pages[] = {{"Data\\menu\\Surfaces\\controlspage.dds", "ControlsPage"},
                        {"Data\\menu\\Surfaces\\controlspage_joystick.dds", "ControlsPageJoystick"},
                        {"Data\\menu\\Surfaces\\controlspage_mouse.dds", "ControlsPageMouse"}};
  std::vector<Image> images;
  for (const Page& page : pages) {
    images.push_back(Draw(page.picture));
    const int px = Surface(page.section, "Xpos"), py = Surface(page.section, "Ypos");
    for (std::size_t i = 0; i < caps.size(); ++i) {
      const Rect& c = caps[i];
      EXPECT_EQ(VisibleIn(images.back(), {c.x0 - px, c.y0 - py, c.x1 - px, c.y1 - py}), 0)
          << page.picture << " draws under the key of " << all[i];
    }
  }
  // Each key of the left column has its name just left of it on the page of its kind; the
  // controller's right column has its names just right of it.
  const int left = Surface("ControlsPage", "Xpos"), top = Surface("ControlsPage", "Ypos");
  const int jleft = Surface("ControlsPageJoystick", "Xpos");
  const int jtop = Surface("ControlsPageJoystick", "Ypos");
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Rect& c = caps[i];
    const bool pad = i >= keyboard.size();
    const bool rightColumn = Button(all[i], "Xpos") > Button("CBMoveUp", "Xpos");
    if (!pad && rightColumn) continue;  // the alternatives share their row's name
    const Image& page = images[pad ? 1 : 0];
    const int px = pad ? jleft : left, py = pad ? jtop : top;
    const int mid = (c.y0 + c.y1) / 2 - py;
    const Rect beside = rightColumn ? Rect{c.x1 - px, mid - 6, c.x1 - px + 60, mid + 6}
                                    : Rect{c.x0 - px - 60, mid - 6, c.x0 - px, mid + 6};
    EXPECT_GT(VisibleIn(page, beside), 20) << all[i] << " has no name beside its key";
  }
}

TEST(MenuArtTest, OptionsPageLeavesTheControlsClearAndNamesEachRow) {
  const Image page = Draw("Data\\menu\\Surfaces\\optionspage.dds");
  const int px = Surface("Options", "Xpos"), py = Surface("Options", "Ypos");
  const int minX = Surface("Regulator", "MinX"), maxX = Surface("Regulator", "MaxX");
  const Rect controls[] = {
      {Surface("OptionsVolume1", "Xpos"), Surface("OptionsVolume1", "Ypos"),
       Surface("OptionsVolume1", "Xpos") + 200, Surface("OptionsVolume1", "Ypos") + 16},
      {Surface("OptionsVolume2", "Xpos"), Surface("OptionsVolume2", "Ypos"),
       Surface("OptionsVolume2", "Xpos") + 200, Surface("OptionsVolume2", "Ypos") + 16},
      {minX, Surface("Regulator", "YposSound"), maxX + 20, Surface("Regulator", "YposSound") + 28},
      {minX, Surface("Regulator", "YposMusic"), maxX + 20, Surface("Regulator", "YposMusic") + 28},
      {Button("ChangeDepth1", "Xpos") - 10, Surface("Video16", "Ypos"),
       Button("ChangeDepth2", "Xpos") + 10, Surface("Video16", "Ypos") + 24},
      {Surface("VideoVsyncOn", "Xpos"), Surface("VideoVsyncOn", "Ypos"),
       Surface("VideoVsyncOn", "Xpos") + 20, Surface("VideoVsyncOn", "Ypos") + 20},
  };
  for (const Rect& c : controls) {
    EXPECT_EQ(VisibleIn(page, {c.x0 - px, c.y0 - py, c.x1 - px, c.y1 - py}), 0)
        << "the page draws under the control at " << c.x0 << "," << c.y0;
  }
  // Each row (sound, music, depth, sync) has its name left of its control.
  for (const Rect& c : {controls[0], controls[1], controls[4], controls[5]}) {
    const int mid = (c.y0 + c.y1) / 2 - py;
    EXPECT_GT(VisibleIn(page, {0, mid - 6, c.x0 - px, mid + 6}), 40)
        << "no name for the row at " << c.y0;
  }
}

}  // namespace
}  // namespace vantrel::assetgen
