// The controls screen: choosing an item, capturing its new key from the devices, and keeping,
// dropping or resetting the bindings in the real controls file.
#include "menu/controls_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "input/bindings.h"
#include "platform/ini_file.h"
#include "platform/window.h"
#include "players_screen_host.h"

namespace vantrel::testing {
namespace {

constexpr std::size_t kMap = 7;      // item of the map key
constexpr std::size_t kJoyMap = 19;  // item of the controller's map button
constexpr int kScanA = 30;
constexpr int kScanEscape = 1;
using platform::vk::kEscape;
using platform::vk::kReturn;

int FileBinding(std::string_view key) {
  return platform::GetPrivateProfileIntA("CONTROLS", key, -99, "Data\\Config\\Controls.ini");
}

class ControlsPageTest : public ScreenHostTest {
 protected:
  ControlsPageTest() {
    folder_.Write("Data/Config/Controls.ini",
                  "[controls]\r\nUp=200\r\nMap=19\r\nJoyMap=7\r\nJoyPlusX=350\r\n");
    page_.Init();
  }

  // The middle of an item's key, where a click lands.
  void ItemCentre(std::size_t item, int& x, int& y) const {
    x = items().ItemX(item) + 127;
    y = items().ItemY(item) + 120;
  }
  void ClickItem(std::size_t item) {
    int x = 0, y = 0;
    ItemCentre(item, x, y);
    page_.MouseDown(x, y);
    page_.MouseUp(x, y);
  }
  void Click(std::string_view button) {
    int x = 0, y = 0;
    ClickAt(page_.Button(button), x, y);
    page_.MouseDown(x, y);
    page_.MouseUp(x, y);
  }
  void Frame() { page_.Draw(0, 0); }
  const ControlsScreen& items() const { return const_cast<ControlsPage&>(page_).Items(); }

  ControlsPage page_{host_};
};

TEST_F(ControlsPageTest, ItemsShowTheFilesBindings) {
  EXPECT_EQ(items().Bindings().Binding(kMap), 19);
  EXPECT_EQ(items().Bindings().Text(kMap), KeyDisplayName(19));
  EXPECT_EQ(items().Bindings().Text(kJoyMap), ButtonDisplayName(7));
  // A key missing from the file names nothing.
  EXPECT_EQ(items().Bindings().Binding(1), 600);
  EXPECT_TRUE(items().Bindings().Text(1).empty());
  EXPECT_FALSE(page_.Waiting());
}

TEST_F(ControlsPageTest, AChosenItemBlinksItsPromptUntilAKeyIsPressed) {
  ClickItem(kMap);
  ASSERT_TRUE(page_.Waiting());
  EXPECT_TRUE(items().Bindings().Selected(kMap));
  const TextureHandle fontPage = host_.HighScoreFont().Page().texture;
  // Glyphs drawn for the item's text, per frame: the prompt and nothing by turns.
  auto glyphsAtItem = [&] {
    host_.Recorder().Recording().ClearCommands();
    Frame();
    int glyphs = 0;
    const float textY = static_cast<float>(items().ItemY(kMap) + 130);
    for (const RecordedCommand& quad : host_.Recorder().Recording().Quads()) {
      const float y = (quad.quad.corners[0].y + quad.quad.corners[2].y) / 2;
      if (quad.state.texture == fontPage && std::abs(y - textY) < 4) ++glyphs;
    }
    return glyphs;
  };
  std::set<int> seen;
  bool phase = items().BlinkOn();
  int flips = 0;
  for (int frame = 0; frame < 100; ++frame) {
    seen.insert(glyphsAtItem());
    if (items().BlinkOn() != phase) {
      phase = items().BlinkOn();
      ++flips;
    }
  }
  EXPECT_GE(flips, 2);  // a phase lasts 31 frames of a tick
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen.count(0));

  host_.Keys().PressKey(kScanEscape);  // not a key a player may bind
  Frame();
  EXPECT_TRUE(page_.Waiting());
  host_.Keys().ReleaseKey(kScanEscape);
  host_.Keys().PressKey(kScanA);
  Frame();
  EXPECT_FALSE(page_.Waiting());
  EXPECT_EQ(items().Bindings().Binding(kMap), kScanA);
  EXPECT_EQ(items().Bindings().Text(kMap), KeyDisplayName(kScanA));
  EXPECT_EQ(FileBinding("Map"), 19);  // a working copy until it is kept
}

TEST_F(ControlsPageTest, CancelEndsTheWaitAndBringsBackTheFilesBindings) {
  host_.navigation = true;
  ClickItem(kMap);
  host_.Keys().PressKey(kScanA);
  Frame();
  host_.Keys().ReleaseKey(kScanA);
  ClickItem(kJoyMap);
  ASSERT_TRUE(page_.Waiting());
  page_.OnKeyUp(kEscape);  // while waiting the keys are not the screen's
  EXPECT_TRUE(host_.screens.empty());

  Click("AdvancedOptionCancel");
  EXPECT_FALSE(page_.Waiting());
  EXPECT_EQ(items().Bindings().Binding(kMap), 19);
  EXPECT_FALSE(items().Bindings().Selected(kJoyMap));
  EXPECT_EQ(host_.screens, std::vector<int>{1});
  EXPECT_EQ(host_.sounds, (std::vector<SoundEffect>{SoundEffect::kClickButton, kAnySwitchSound}));
  EXPECT_EQ(host_.cursorButtons, std::vector<std::string>{"OptionCancel"});
  EXPECT_EQ(FileBinding("Map"), 19);
}

TEST_F(ControlsPageTest, OkKeepsTheNewBindingsInTheFile) {
  host_.navigation = true;
  ClickItem(kMap);
  host_.Keys().PressKey(kScanA);
  Frame();
  host_.Keys().ReleaseKey(kScanA);
  page_.OnKeyDown(37);  // Left: to the Ok button
  page_.OnKeyDown(kReturn);
  page_.OnKeyUp(kReturn);
  EXPECT_EQ(FileBinding("Map"), kScanA);
  EXPECT_EQ(FileBinding("JoyMap"), 7);
  EXPECT_EQ(host_.screens, std::vector<int>{1});
  EXPECT_EQ(host_.cursorButtons, (std::vector<std::string>{"AdvancedOptionOk", "OptionOk"}));
  EXPECT_EQ(host_.sounds, (std::vector<SoundEffect>{SoundEffect::kClickButton, kAnySwitchSound}));
}

TEST_F(ControlsPageTest, ResetWritesTheDefaultsAtOnce) {
  ClickItem(kMap);
  Click("ResetToDefault");
  EXPECT_FALSE(page_.Waiting());
  EXPECT_EQ(host_.sounds, std::vector<SoundEffect>{SoundEffect::kClickButton});
  EXPECT_TRUE(host_.screens.empty());
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    EXPECT_EQ(FileBinding(kBindingKeys[item]), ControlItems::kDefaults[item]) << item;
    EXPECT_EQ(items().Bindings().Binding(item), ControlItems::kDefaults[item]) << item;
  }
  Click("AdvancedOptionCancel");
  EXPECT_EQ(FileBinding("Map"), 50);
  EXPECT_EQ(items().Bindings().Binding(kMap), 50);
}

TEST_F(ControlsPageTest, AControlsFileThatCannotBeWrittenIsLogged) {
  // A folder where the file should be: it can be neither read nor replaced.
  std::filesystem::remove("Data/Config/Controls.ini");
  std::filesystem::create_directory("Data/Config/Controls.ini");
  page_.Init();
  Click("ResetToDefault");
  EXPECT_NE(folder_.Read("Vantrel.log").find("bindings could not be written"), std::string::npos);
  Click("AdvancedOptionOk");
  EXPECT_EQ(host_.screens, std::vector<int>{1});  // the player is not held on the screen
  const std::string log = folder_.Read("Vantrel.log");
  EXPECT_NE(log.find("bindings could not be written"), log.rfind("bindings could not be written"));
}

TEST_F(ControlsPageTest, KeysRiseUnderTheCursorAndSinkWhilePressed) {
  int x = 0, y = 0;
  ItemCentre(kMap, x, y);
  host_.cursorX = x;
  host_.cursorY = y;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_DOUBLE_EQ(items().Bounce(kMap), -2);
  EXPECT_DOUBLE_EQ(items().Bounce(kMap + 1), 0);
  page_.MouseDown(x, y);
  Frame();
  EXPECT_DOUBLE_EQ(items().Bounce(kMap), 0);
  Frame();
  EXPECT_DOUBLE_EQ(items().Bounce(kMap), 2);
  page_.MouseUp(0, 0);  // released away from it: not chosen
  host_.cursorX = 0;
  host_.cursorY = 0;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_DOUBLE_EQ(items().Bounce(kMap), 0.5);
  EXPECT_DOUBLE_EQ(items().Opacity(), 150);  // 15 frames of 10 per tick
}

TEST_F(ControlsPageTest, AReleaseWhileWaitingKeepsThePressForLater) {
  ClickItem(kMap);
  ASSERT_TRUE(page_.Waiting());
  int x = 0, y = 0;
  ItemCentre(kJoyMap, x, y);
  page_.MouseDown(x, y);
  page_.MouseUp(x, y);
  EXPECT_TRUE(items().Pressed(kJoyMap));
  EXPECT_FALSE(items().Bindings().Selected(kJoyMap));
  const double before = items().Bounce(kJoyMap);
  Frame();  // still waiting: the keys stand still
  EXPECT_DOUBLE_EQ(items().Bounce(kJoyMap), before);

  host_.Keys().PressKey(kScanA);
  Frame();
  host_.Keys().ReleaseKey(kScanA);
  ASSERT_FALSE(page_.Waiting());
  Frame();
  EXPECT_GT(items().Bounce(kJoyMap), before);  // the pressed key sinks once the wait is over
  page_.MouseUp(x, y);
  EXPECT_TRUE(items().Bindings().Selected(kJoyMap));
  EXPECT_TRUE(page_.Waiting());
}

TEST_F(ControlsPageTest, OtherActionsAreNotThePagesAndReleaseFreesTheKeyPicture) {
  EXPECT_FALSE(page_.DoAction(16));
  EXPECT_FALSE(page_.DoAction(37));
  const size_t live = host_.Recorder().Recording().LiveTextures();
  page_.Release();
  EXPECT_EQ(host_.Recorder().Recording().LiveTextures(), live - 4);
  page_.Release();  // twice is harmless
  page_.Init();
  EXPECT_EQ(host_.Recorder().Recording().LiveTextures(), live);
}

}  // namespace
}  // namespace vantrel::testing
