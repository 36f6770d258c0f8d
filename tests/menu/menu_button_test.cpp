// The menu's text button in a copy of the program folder, drawn on a recording renderer: where it
// sits, when it sounds, clicks and glows, which font it shows and how it fades in.
#include "menu/menu_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/menu_test_tools.h"
#include "render/image_decoder.h"
#include "render/texture.h"

namespace vantrel {
namespace {

using testing::ProgramFolderCopy;

// LiveButtons and SharedResourcesLoaded are asked of the class, not of a button, so their state
// outlasts one test. The tests hold their buttons in local pointers, which die before the
// fixture's members and bring the count back to zero for the next test.
class MenuButtonTest : public ::testing::Test {
 protected:
  std::unique_ptr<MenuButton> Make(const char* name) {
    return std::make_unique<MenuButton>(services, name);
  }
  // Moves the cursor to (x, y) and draws one frame of interface time.
  void DrawAt(MenuButton& button, int x, int y, double step = 1, bool glow = true) {
    parts.state.PanelStep = step;
    button.Draw(x, y, 0, 0, glow);
  }
  // The page picture the quads of the last draw came from.
  std::string PageDrawn() {
    // A recorded quad names just a texture handle, so the page is found by comparing that
    // texture's pixels with each font picture on disk. The last quad decides; an empty string
    // means nothing was drawn or the texture is unknown, and ? means no page matched. Callers
    // clear the recording first, or a draw that made no quads would be answered from an older one.
    const auto quads = parts.renderer.Recording().Quads();
    if (quads.empty()) return "";
    const RecordedTexture* texture =
        parts.renderer.Recording().FindTexture(quads.back().state.texture);
    if (texture == nullptr) return "";
    for (const char* page :
         {"button_font", "button_font_dis", "button_font_hover", "button_font_pressed"}) {
      DecodedImage image;
      std::string error;
      const std::string path = std::string("data\\menu\\fonts\\") + page + ".dds";
      if (!ReadImage(path, image, error)) continue;
      bool same = true;
      for (int row = 0; row < image.height && same; ++row) {
        for (int col = 0; col < image.width && same; ++col) {
          // Each side steps by its own width, so a texture wider than its picture still lines up:
          // with widths 128 and 100, row 2, column 3 is pixel 259 on one side and 203 on the
          // other.
          same =
              texture->pixels[row * texture->width + col] == image.pixels[row * image.width + col];
        }
      }
      if (same) return page;
    }
    return "?";
  }

  ProgramFolderCopy folder;
  testing::MenuParts parts;
  // Built from parts, so it must stay declared below it: members are initialised in the order of
  // declaration.
  ButtonServices services{parts.renderer, parts.sound, parts.state};
};

TEST_F(MenuButtonTest, ReadsItsPlaceAndCaptionAndSharesTheFonts) {
  auto play = Make("MainPlay");
  EXPECT_EQ(play->X(), 400);
  EXPECT_EQ(play->Y(), 280);
  EXPECT_FALSE(play->Caption().empty());
  // PLAY is what a button without a section shows, so a different text means the caption was read.
  EXPECT_NE(play->Caption(), u"PLAY");
  EXPECT_TRUE(MenuButton::SharedResourcesLoaded());
  int x = 0;
  int y = 0;
  play->Centre(x, y);
  EXPECT_NEAR(x, 400, 1);
  EXPECT_NEAR(y, 280, 1);
  EXPECT_TRUE(play->Contains(x, y));
  EXPECT_FALSE(play->Contains(play->HitRect()[0], y));  // the edge is outside
  {
    // The second button lives for this block alone. Its end must not release the shared fonts
    // while play still needs them; they go with the last button.
    auto other = Make("MainExit");
    EXPECT_EQ(MenuButton::LiveButtons(), 2);
  }
  EXPECT_TRUE(MenuButton::SharedResourcesLoaded());
  play.reset();
  EXPECT_EQ(MenuButton::LiveButtons(), 0);
  EXPECT_FALSE(MenuButton::SharedResourcesLoaded());
}

TEST_F(MenuButtonTest, MissingSectionSitsAt600AndShowsPlay) {
  auto button = Make("NoSuchButton");
  EXPECT_EQ(button->X(), 600);
  EXPECT_EQ(button->Y(), 600);
  EXPECT_EQ(button->Caption(), u"PLAY");
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  EXPECT_NEAR(x, 600, 1);
  EXPECT_NEAR(y, 600, 1);
  parts.renderer.Recording().ClearCommands();
  DrawAt(*button, 0, 0);
  const auto quads = parts.renderer.Recording().Quads();
  ASSERT_FALSE(quads.empty());
  const float left = quads.front().quad.corners[0].x;
  const float right = quads.back().quad.corners[1].x;
  // The first quad's left edge and the last quad's right edge span the caption, so their mean is
  // its middle: 560 and 640 would give 600.
  EXPECT_NEAR((left + right) / 2, 600, 8);
}

TEST_F(MenuButtonTest, HoverSoundsOncePerVisit) {
  parts.sound.LoadSoundEffects();
  auto button = Make("MainPlay");
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  DrawAt(*button, 0, 0);
  EXPECT_EQ(parts.sound.Count(SoundEffect::kActivateButton), 0);
  for (int frame = 0; frame < 5; ++frame) DrawAt(*button, x, y);
  EXPECT_EQ(parts.sound.Count(SoundEffect::kActivateButton), 1);
  if (parts.sound.HasDevice()) {
    EXPECT_TRUE(parts.sound.Effect(SoundEffect::kActivateButton)->IsPlaying());
  }
  DrawAt(*button, 0, 0);
  DrawAt(*button, x, y);
  EXPECT_EQ(parts.sound.Count(SoundEffect::kActivateButton), 2);
  // An inactive button under the cursor stays silent.
  button->SetActive(false);
  // The cursor leaves first so that the next frame counts as a new visit; staying on the button
  // would be silent even if it were active.
  DrawAt(*button, 0, 0);
  DrawAt(*button, x, y);
  EXPECT_EQ(parts.sound.Count(SoundEffect::kActivateButton), 2);
}

TEST_F(MenuButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
  auto button = Make("MainPlay");
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  EXPECT_TRUE(button->Press(x, y));
  EXPECT_FALSE(button->Release(0, 0));
  EXPECT_FALSE(button->Pressed());
  EXPECT_FALSE(button->Press(0, 0));
  EXPECT_FALSE(button->Release(x, y));  // released on it, but pressed elsewhere
  EXPECT_TRUE(button->Press(x, y));
  EXPECT_TRUE(button->Release(x, y));
  EXPECT_FALSE(button->Release(x, y));  // once
}

TEST_F(MenuButtonTest, FontFollowsTheState) {
  auto button = Make("MainPlay");
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  struct Case {
    bool enabled;
    bool over;
    bool press;
    const char* page;
  };
  // Disabled outranks pressed, and pressed outranks hover. One button runs through the rows, so
  // each must leave it unpressed for the next.
  for (const Case& c :
       {Case{true, false, false, "button_font"}, Case{true, true, false, "button_font_hover"},
        Case{true, true, true, "button_font_pressed"}, Case{false, true, true, "button_font_dis"},
        Case{false, false, false, "button_font_dis"}}) {
    button->SetEnabled(c.enabled);
    const bool pressed = c.press && button->Press(x, y);
    EXPECT_EQ(pressed, c.press && c.enabled) << c.page;  // a disabled button can't be pressed
    parts.renderer.Recording().ClearCommands();
    DrawAt(*button, c.over ? x : 0, c.over ? y : 0);
    EXPECT_EQ(PageDrawn(), c.page);
    // Letting go at (0, 0) ends the press without a click.
    button->Release(0, 0);
  }
}

TEST_F(MenuButtonTest, FadesInAfterResetAtTwoThirdsOfItsSpeed) {
  auto button = Make("MainPlay");
  EXPECT_EQ(button->Opacity(), 255);
  button->SetEnabled(false);
  button->SetActive(false);
  button->Reset();
  EXPECT_TRUE(button->Enabled());
  EXPECT_TRUE(button->Active());
  EXPECT_EQ(button->Opacity(), 0);
  // The shipped appear speed is 6: 4 per tick.
  DrawAt(*button, 0, 0, 1.5);
  EXPECT_NEAR(button->Opacity(), 6.0, 1e-9);
  // Opacity is cut to a whole number and becomes the top byte over white, so 6.0 gives 0x06FFFFFF.
  EXPECT_EQ(button->TextColour(), (static_cast<uint32_t>(button->Opacity()) << 24) | 0xFFFFFFu);
  // Six ticks at 4 add 24 to the 6 already there. The twenty draws after it would add 480, so they
  // also show that opacity stops at 255.
  DrawAt(*button, 0, 0, 6);
  EXPECT_NEAR(button->Opacity(), 30.0, 1e-9);
  for (int i = 0; i < 20; ++i) DrawAt(*button, 0, 0, 6);
  EXPECT_EQ(button->Opacity(), 255);
  EXPECT_EQ(button->TextColour(), 0xFFFFFFFFu);
}

TEST_F(MenuButtonTest, GlowRisesUnderTheCursorInGlowBlendAndFalls) {
  auto button = Make("MainPlay");
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  auto glowQuads = [&] {
    int count = 0;
    for (const RecordedCommand& c : parts.renderer.Recording().Quads()) {
      // Caption quads use the normal blend, so the blend mode alone tells the glow's quads from
      // them.
      if (c.state.blend == kGlowBlend) ++count;
    }
    return count;
  };
  parts.renderer.Recording().ClearCommands();
  DrawAt(*button, x, y, 1, false);
  EXPECT_EQ(glowQuads(), 0);  // not while the screen forbids it
  DrawAt(*button, x, y);
  const int width = button->HitRect()[2] - button->HitRect()[0];
  // One quad for each 15 pixels of width, rounded up, and one more: a width of 100 gives 114 / 15
  // = 7, then 8. The frame before drew no glow, so the recording needs no clearing for this count
  // to be exact.
  EXPECT_EQ(glowQuads(), (width + 14) / 15 + 1);
  EXPECT_EQ(parts.renderer.Blend(), kNormalBlend);
  parts.renderer.Recording().ClearCommands();
  // 240 ticks away from the button let the glow die down; clearing afterwards leaves one frame to
  // count.
  for (int i = 0; i < 40; ++i) DrawAt(*button, 0, 0, 6);
  parts.renderer.Recording().ClearCommands();
  DrawAt(*button, 0, 0);
  EXPECT_EQ(glowQuads(), 0);  // faded out
}

TEST_F(MenuButtonTest, WithoutTheGlowPictureButtonsStillWork) {
  // Has to come before Make, since the first button loads the shared pictures.
  folder.Remove("Data/menu/fonts/button_font_glow.dds");
  auto button = Make("MainPlay");
  EXPECT_FALSE(MenuButton::SharedResourcesLoaded());
  int x = 0;
  int y = 0;
  button->Centre(x, y);
  parts.renderer.Recording().ClearCommands();
  for (int i = 0; i < 3; ++i) DrawAt(*button, x, y);
  for (const RecordedCommand& c : parts.renderer.Recording().Quads()) {
    EXPECT_EQ(c.state.blend, kNormalBlend);
    EXPECT_NE(c.state.texture, 0u);
  }
  EXPECT_TRUE(button->Press(x, y));
  EXPECT_TRUE(button->Release(x, y));
  // The next first button tries the picture again.
  button.reset();
  EXPECT_EQ(MenuButton::LiveButtons(), 0);
}

// A caption's hover, pressed and disabled fonts are read when a caption first shows them, once
// for all buttons; the enabled font is read with the first button.
TEST_F(MenuButtonTest, AStateFontIsReadWhenACaptionFirstShowsIt) {
  const RecordingBackend& recording = parts.renderer.Recording();
  auto page = [](const char* name) { return std::string("data\\menu\\fonts\\") + name + ".dds"; };
  auto play = Make("MainPlay");
  auto exit = Make("MainExit");
  EXPECT_EQ(testing::TexturesHolding(recording, page("button_font")), 1);
  for (const char* name : {"button_font_hover", "button_font_pressed", "button_font_dis"}) {
    EXPECT_EQ(testing::TexturesHolding(recording, page(name)), 0) << name;
  }
  int x = 0;
  int y = 0;
  play->Centre(x, y);
  DrawAt(*play, 0, 0);
  EXPECT_EQ(testing::TexturesHolding(recording, page("button_font_hover")), 0);
  // The second round finds the three pages already loaded by the first button, so the counts of 1
  // show that exit shares them instead of loading its own.
  for (MenuButton* button : {play.get(), exit.get()}) {
    button->Centre(x, y);
    parts.renderer.Recording().ClearCommands();
    DrawAt(*button, x, y);
    EXPECT_EQ(PageDrawn(), "button_font_hover");
    EXPECT_EQ(testing::TexturesHolding(recording, page("button_font_hover")), 1);
    ASSERT_TRUE(button->Press(x, y));
    parts.renderer.Recording().ClearCommands();
    DrawAt(*button, x, y);
    EXPECT_EQ(PageDrawn(), "button_font_pressed");
    EXPECT_EQ(testing::TexturesHolding(recording, page("button_font_pressed")), 1);
    button->Release(x, y);
    button->SetEnabled(false);
    parts.renderer.Recording().ClearCommands();
    DrawAt(*button, x, y);
    EXPECT_EQ(PageDrawn(), "button_font_dis");
    EXPECT_EQ(testing::TexturesHolding(recording, page("button_font_dis")), 1);
  }
}

}  // namespace
}  // namespace vantrel
