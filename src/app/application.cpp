// Creating the program-wide objects and handing them to the shell.
#include "app/application.h"

#include <cstdlib>
#include <ctime>

#include "actors/object_assets.h"
#include "app/loading_screen.h"
#include "app/shell.h"
#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/window.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"

namespace vantrel {

int RunApplication(const ApplicationSetup& setup) {
  const CommandLine& commandLine = setup.commandLine;
  if (commandLine.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetMessageBoxesEnabled(false);
  }

  ShellState state;
  LevelGrids grids;
  platform::Log log;
  platform::Window window;
  platform::SystemClock systemClock;
  platform::Clock& clock = setup.clock != nullptr ? *setup.clock : systemClock;
  // One generator for every random choice of the run; a replay will bring its own seed.
  platform::GameRandom random(static_cast<uint32_t>(std::time(nullptr)));
  Renderer renderer(window, log);
  renderer.SetRandom(random);
  InputDevice input;
  SoundSystem sound(&log);
  LoadingScreen loading(state, renderer);
  ProgressOptions progressOptions;
  progressOptions.runStrOverride = commandLine.pack;
  Progress progress(progressOptions);
  if (progress.RunStrActive()) state.GameMode = 1;
  sound.SetMusicVolume(progress.MusicVolume());
  sound.SetSoundVolume(progress.SoundVolume());
  Menu menu(state, loading, progress, sound);
  menu.SeedMusicRandom(static_cast<uint32_t>(std::time(nullptr)) ^ 0x5EED5EEDu);
  World world(loading, nullptr);
  LevelMap levelMap;
  Hud hud;

  ShellParts parts{log,      window, clock, renderer, input, sound,
                   progress, menu,   world, levelMap, hud,   loading};
  RunOptions options;
  options.fullScreen = commandLine.fullScreen;
  options.frames = commandLine.frames;
  options.afterFrame = setup.afterFrame;
  options.screenshot = commandLine.screenshot;
  Shell shell(state, grids, parts, options);
  return shell.Main();
}

}  // namespace vantrel
