// The menu as the players and controls screens see it, for their tests: a host that records the
// screen changes, sounds and cursor moves it is asked for, over the real progress in a copy of
// the program folder, the real high-score font, real buttons and a scripted input device.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "menu/menu_button.h"
#include "menu/menu_screen_host.h"
#include "progress/progress.h"
#include "render/bitmap_font.h"
#include "world/recording_context.h"

namespace vantrel::testing {

// What a test can tell about the sounds: the switch sound stands for any of the three.
constexpr SoundEffect kAnySwitchSound = SoundEffect::kSwitchScreen1;

class RecordingScreenHost : public MenuScreenHost {
 public:
  explicit RecordingScreenHost(Progress& progress) : progress_(progress) {
    context_.shell.PanelStep = 1;
    font_.LoadFont(context_.renderer, "data\\menu\\fonts\\highscorefont.dds",
                   "data\\menu\\fonts\\highscorefont.ufpt");
    for (const char* name : {"ChangePlayer", "OptionOk", "OptionCancel"}) {
      menuButtons_.push_back(std::make_unique<MenuButton>(services_, name));
    }
  }
  ~RecordingScreenHost() override {
    menuButtons_.clear();
    font_.Release();
  }

  void SwitchScreen(int screen) override { screens.push_back(screen); }
  void PlaySwitchSound() override { sounds.push_back(kAnySwitchSound); }
  void PlaySound(SoundEffect effect) override { sounds.push_back(effect); }
  bool NavigationMode() const override { return navigation; }
  void CursorToButton(const MenuButton& button) override {
    if (!navigation) return;
    button.Centre(cursorX, cursorY);
    cursorButtons.push_back(button.Name());
  }
  void CursorToPoint(int x, int y) override {
    if (!navigation) return;
    cursorX = x;
    cursorY = y;
  }
  int CursorX() const override { return cursorX; }
  int CursorY() const override { return cursorY; }
  double PanelX() const override { return 400; }
  double PanelY() const override { return 300; }
  BitmapFont& HighScoreFont() override { return font_; }
  const ButtonServices& Buttons() const override { return services_; }
  MenuButton* FindButton(std::string_view name) override {
    for (auto& button : menuButtons_) {
      if (button->Name() == name) return button.get();
    }
    return nullptr;
  }
  Progress& GetProgress() override { return progress_; }
  Renderer& GetRenderer() override { return context_.renderer; }
  InputDevice& Input() override { return input_; }
  double PanelStep() const override { return context_.shell.PanelStep; }

  RecordingRenderer& Recorder() { return context_.renderer; }
  ScriptedInputSource& Keys() { return source_; }

  std::vector<int> screens;
  std::vector<SoundEffect> sounds;
  std::vector<std::string> cursorButtons;
  bool navigation = false;
  int cursorX = 0;
  int cursorY = 0;

 private:
  Progress& progress_;
  RecordingContext context_;
  ScriptedInputSource source_;
  InputDevice input_{source_};
  BitmapFont font_;
  ButtonServices services_{context_.renderer, context_.sound, context_.shell};
  std::vector<std::unique_ptr<MenuButton>> menuButtons_;
};

// A copy of the program folder whose controls file is a file of its own, the progress read from
// it, and the host.
class ScreenHostTest : public ::testing::Test {
 protected:
  ScreenHostTest() {
    folder_.Write("Data/Config/Controls.ini", folder_.Read("Data/Config/Controls.ini"));
  }

  // The centre of a button, where a click lands.
  static void ClickAt(const MenuButton* button, int& x, int& y) {
    ASSERT_NE(button, nullptr);
    button->Centre(x, y);
  }

  ProgramFolderCopy folder_;
  Progress progress_;
  RecordingScreenHost host_{progress_};
};

}  // namespace vantrel::testing
