// The main and options screens as a player reads them: every row keeps clear of the next, the
// logo keeps clear of the buttons, and everything stays on the panel. The boxes are the shipped
// pictures' sizes at the places the shipped settings give, and the buttons' own hit rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_test_tools.h"
#include "platform/ini_file.h"
#include "render/image_decoder.h"
#include "render/texture.h"

namespace vantrel {
namespace {

using testing::MenuHarness;
using testing::ProgramFolderCopy;

constexpr int kGap = 4;  // pixels that must stay free between two rows

struct Box {
  int left, top, right, bottom;
  Box Join(const Box& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

int Surface(const char* section, const char* key) {
  return platform::GetPrivateProfileIntA(section, key, -1000, "Data\\Config\\MenuSurfaces.ini");
}

DecodedImage Picture(const std::string& file) {
  DecodedImage image;
  std::string error;
  EXPECT_TRUE(ReadImage("data\\menu\\surfaces\\" + file, image, error)) << file << ": " << error;
  return image;
}

// A picture drawn by its top-left corner at the place of `section`.
Box Placed(const char* section, const std::string& file, const char* xKey = "Xpos",
           const char* yKey = "Ypos") {
  const DecodedImage image = Picture(file);
  const int x = Surface(section, xKey);
  const int y = Surface(section, yKey);
  return {x, y, x + image.width, y + image.height};
}

class MenuLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<MenuHarness>();
    ASSERT_EQ(h->menu->Init(), 0);
    h->Settle();
  }
  Box Hit(Menu::Button b) {
    const int* r = h->menu->Get(b).HitRect();
    return {r[0], r[1], r[2], r[3]};
  }
  // Rows from top to bottom: each ends at least kGap above the next begins.
  static void ExpectApart(const std::vector<Box>& rows) {
    for (size_t i = 1; i < rows.size(); ++i) {
      EXPECT_LE(rows[i - 1].bottom + kGap, rows[i].top)
          << "row " << i - 1 << " " << rows[i - 1] << " crowds row " << i << " " << rows[i];
    }
  }
  // Inside the medium panel (520 by 420 round the screen's centre), clear of its title bar.
  static void ExpectOnThePanel(const Box& b) {
    constexpr int kTitleBarBottom = 150;
    EXPECT_GE(b.left, 400 - 260) << b;
    EXPECT_LE(b.right, 400 + 260) << b;
    EXPECT_GE(b.top, kTitleBarBottom) << b;
    EXPECT_LE(b.bottom, 300 + 210) << b;
  }

  ProgramFolderCopy folder;
  std::unique_ptr<MenuHarness> h;
};

TEST_F(MenuLayoutTest, TheLogoAndTheMainButtonsStandApart) {
  std::vector<Box> rows = {Placed("Logo", "logo.dds")};
  for (Menu::Button b : {Menu::kMainPlay, Menu::kMainHighscore, Menu::kMainOptions, Menu::kMainHelp,
                         Menu::kMainReplays, Menu::kMainEditor, Menu::kMainExit}) {
    rows.push_back(Hit(b));
  }
  // A hit rectangle is the caption's cell: buttons may sit close, but never share a pixel, and
  // the logo has a clear band below it.
  EXPECT_LE(rows[0].bottom + 3 * kGap, rows[1].top) << rows[0] << " " << rows[1];
  for (size_t i = 2; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].bottom, rows[i].top) << i;
  for (const Box& b : rows) ExpectOnThePanel(b);
}

// The options page's labels are ink in its picture: each label band found there must sit beside
// its own control and keep clear of every other row.
TEST_F(MenuLayoutTest, EveryOptionsRowKeepsClearOfTheNext) {
  const DecodedImage page = Picture("optionspage.dds");
  const int pageX = Surface("Options", "Xpos");
  const int pageY = Surface("Options", "Ypos");
  // The labels end 165 across, right of the row icons.
  constexpr int kLabelsFrom = 34;
  constexpr int kLabelsTo = 170;
  std::vector<Box> labels;
  bool inLabel = false;
  for (int y = 0; y < page.height; ++y) {
    bool ink = false;
    for (int x = kLabelsFrom; x < kLabelsTo && x < page.width; ++x) {
      ink = ink || (page.pixels[static_cast<size_t>(y) * page.width + x] >> 24) > 0x40;
    }
    if (ink && !inLabel) labels.push_back({pageX + kLabelsFrom, pageY + y, pageX + kLabelsTo, 0});
    if (ink) labels.back().bottom = pageY + y + 1;
    inLabel = ink;
  }
  ASSERT_EQ(labels.size(), 4u) << "sound, music, depth and sync";

  const Box soundKnob = Placed("Regulator", "regulator.dds", "XposSound", "YposSound");
  const Box musicKnob = Placed("Regulator", "regulator.dds", "XposMusic", "YposMusic");
  const std::vector<Box> controls = {
      Placed("OptionsVolume1", "volume.dds").Join(soundKnob),
      Placed("OptionsVolume2", "volume.dds").Join(musicKnob),
      Placed("Video16", "32bits.dds").Join(Hit(Menu::kChangeDepth1)).Join(Hit(Menu::kChangeDepth2)),
      Placed("VideoVsyncOn", "vsync_on.dds"),
      Hit(Menu::kGameSpeed),
      Hit(Menu::kAdvancedOptions),
      Hit(Menu::kOptionOk).Join(Hit(Menu::kOptionCancel)),
  };
  ASSERT_NE(h->menu->Get(Menu::kGameSpeed).Caption().find(u"100"), std::u16string::npos);
  std::vector<Box> rows = controls;
  for (size_t i = 0; i < labels.size(); ++i) {
    // Beside its control: the label's middle lies within the control's height.
    const int middle = (labels[i].top + labels[i].bottom) / 2;
    EXPECT_TRUE(controls[i].top <= middle && middle <= controls[i].bottom)
        << "label " << i << " " << labels[i] << " beside " << controls[i];
    rows[i] = controls[i].Join(labels[i]);
  }
  ExpectApart(rows);
  for (const Box& b : rows) ExpectOnThePanel(b);
}

}  // namespace
}  // namespace vantrel
