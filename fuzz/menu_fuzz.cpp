// The menus under any input: each input opens one of the screens the way its button does, then
// feeds key presses and releases, typed characters, mouse motion and clicks, controller moves
// and frames of any length, with the game's own pictures, texts, packs and a save file of its
// own. One menu lives through all inputs, as in the game; a started game comes back to the menu
// as the shell brings it back.
#include <cstdlib>
#include <memory>
#include <string>

#include "audio/sound_system.h"
#include "fuzz_support.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "program_folder.h"
#include "progress/progress.h"
#include "render/recording_backend.h"

namespace vantrel {
namespace {

class NoLoadingScreen : public LoadingStages {
 public:
  void ShowLoadingStage(int) override {}
};

struct Parts {
  Parts() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fuzz::LinkProgramFolder();
    log.Open("Vantrel.log");
  }
  platform::Log log;
  RecordingRenderer renderer{log};
  SoundSystem sound{&log};
  NoLoadingScreen loading;
  ScriptedInputSource source;
  InputDevice input{source};
  GameState game;
  platform::GameRandom random{7};
  platform::ManualClock clock;
  int depth = 32;
  int vsync = 1;
};

// One menu over a fresh progress read from the working folder's save file.
struct MenuRun {
  explicit MenuRun(Parts& parts) : parts(parts) {
    menu = std::make_unique<Menu>(
        state, parts.loading, progress, parts.sound,
        MenuDevices{parts.renderer, parts.input, parts.game, parts.random, parts.clock,
                    [this] { ++quits; }, [](const std::string&) { return true; }});
    menu->SetVideoSettings({&parts.depth, &parts.vsync, [] { return false; }});
    menu->Init();
  }
  void Frame(double ticks) {
    state.PanelStep = ticks;
    parts.clock.Advance(static_cast<uint32_t>(ticks * 11.76) + 1);
    menu->UpdateAndDraw();
    parts.renderer.Recording().ClearCommands();
    // The shell takes over when a game starts; back in the menu it is built afresh.
    if (state.GameMode != 0 || !menu->IsUp()) {
      state.GameMode = 0;
      state.LevelStartPending = false;
      menu->Init();
    }
  }

  Parts& parts;
  ShellState state;
  Progress progress;
  std::unique_ptr<Menu> menu;
  int quits = 0;
};

// The actions of the buttons that lead to each screen; 28 is reached from the options screen.
constexpr int kScreenActions[] = {-1, 0, 2, 3, 4, 5, 15, 28};

}  // namespace
}  // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  static Parts parts;
  static MenuRun run(parts);
  fuzz::ByteCursor cursor(data, size);
  // Back to the main screen, then on to the input's screen.
  run.menu->DoAction(6);
  for (int i = 0; i < 8; ++i) run.Frame(8);
  const int action = kScreenActions[cursor.Byte() % std::size(kScreenActions)];
  if (action == 28) run.menu->DoAction(3);
  if (action >= 0) run.menu->DoAction(action);
  for (int i = 0; i < 8; ++i) run.Frame(8);

  for (int event = 0; event < 2000 && !cursor.Empty(); ++event) {
    switch (cursor.Byte() % 9) {
      case 0: {
        const int key = cursor.Byte();
        run.menu->OnKeyDown(key, 1 + cursor.Byte() % 3);
        break;
      }
      case 1:
        run.menu->OnKeyUp(cursor.Byte());
        break;
      case 2:
        run.menu->OnText(static_cast<char16_t>(cursor.Word()));
        break;
      case 3: {
        const int dx = static_cast<int8_t>(cursor.Byte());
        const int dy = static_cast<int8_t>(cursor.Byte());
        parts.source.MoveMouse(dx * 4, dy * 4, static_cast<int8_t>(cursor.Byte()) % 3);
        run.Frame(1);
        break;
      }
      case 4: {
        const int button = cursor.Byte() % 3;
        parts.source.SetMouseButton(button, true);
        run.Frame(1);
        parts.source.SetMouseButton(button, false);
        run.Frame(1);
        break;
      }
      case 5:
        parts.source.PlugJoystick(true);
        parts.source.SetJoystickAxes((static_cast<int8_t>(cursor.Byte())) * 8,
                                     (static_cast<int8_t>(cursor.Byte())) * 8);
        run.Frame(1);
        break;
      case 6: {
        const int button = cursor.Byte() % 8;
        parts.source.SetJoystickButton(button, true);
        run.Frame(1);
        parts.source.SetJoystickButton(button, false);
        break;
      }
      case 7:
        parts.source.PressKey(cursor.Byte());
        run.Frame(1);
        parts.source.ReleaseAllKeys();
        break;
      default: {
        const int frames = 1 + cursor.Byte() % 16;
        const double ticks = (cursor.Byte() % 32) / 4.0;
        for (int i = 0; i < frames; ++i) run.Frame(ticks);
        break;
      }
    }
  }
  parts.source.PlugJoystick(false);
  parts.source.ReleaseAllKeys();
  return 0;
}
