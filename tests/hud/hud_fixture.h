// The interface over the program folder's real pictures and sounds: a recording renderer, the real
// mixer on the dummy driver (with a note of every call), a scripted keyboard, mouse and
// controller, and the world whose object pictures give the carried item's icon.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/sound_system.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/log.h"
#include "platform/random.h"
#include "render/recording_backend.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel::testing {

// DirectInput scan codes the tests press.
constexpr int kEscapeKey = 1;
constexpr int kReturnKey = 28;
constexpr int kSpaceKey = 57;
constexpr int kUpKey = 200;
constexpr int kLeftKey = 203;
constexpr int kRightKey = 205;
constexpr int kDownKey = 208;

// The real sound system, which also notes what the interface asked of it.
class HeardSound : public SoundSystem {
 public:
  void PlayEffect(SoundEffect effect, bool loop, int panNumerator, int panDivisor,
                  bool restart) override {
    played.push_back(effect);
    SoundSystem::PlayEffect(effect, loop, panNumerator, panDivisor, restart);
  }
  void StopAllSamples() override {
    ++stops;
    SoundSystem::StopAllSamples();
  }
  void PauseAllEffects() override {
    ++pauses;
    SoundSystem::PauseAllEffects();
  }
  void ResumeAllEffects() override {
    ++resumes;
    SoundSystem::ResumeAllEffects();
  }
  int Count(SoundEffect effect) const {
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
  }
  bool Playing(SoundEffect effect) {
    const Sound* sound = Effect(effect);
    return sound != nullptr && sound->IsPlaying();
  }

  std::vector<SoundEffect> played;
  int stops = 0;
  int pauses = 0;
  int resumes = 0;
};

class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    log.Open("Vantrel.log");
    sound.LoadSoundEffects();
    shell.GameMode = 1;
    shell.LevelStartPending = false;
  }

  // A level start as the shell makes it.
  void Start() {
    ASSERT_EQ(hud.Init(), kOk);
    hud.Reset();
  }
  // One in-game frame of `ticks`: the world's time stands still while the game is paused. In
  // play the hero reads the mouse before the interface looks at its buttons.
  void Frame(double ticks = 1) {
    shell.PanelStep = ticks;
    shell.FrameStep = shell.GamePaused ? 0 : ticks;
    renderer.SetFrameStep(shell.FrameStep);
    if (!shell.GamePaused) input.ReadMouse(1);
    hud.Update();
    hud.Render();
  }
  void Frames(int count, double ticks = 1) {
    for (int i = 0; i < count; ++i) Frame(ticks);
  }
  // Down for a frame, then up for a frame: the interface acts on the release.
  void Tap(int scanCode) {
    keys.PressKey(scanCode);
    Frame();
    keys.ReleaseKey(scanCode);
    Frame();
  }
  // Frames until `done` holds; false when it never does within `limit` frames.
  template <class Condition>
  bool RunUntil(Condition done, int limit = 400) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  // The level has faded in: the Escape panel may open.
  void FadeIn() {
    ASSERT_TRUE(RunUntil([&] { return hud.Fade() == 100; }));
  }
  // The interface starts level `level` (counted from 0) of a kids or standard pack afresh, and the
  // level has faded in and run one frame: a hint it has is open.
  void FadeInLevel(bool kids, int level) {
    shell.KidsMode = kids;
    shell.CurrentLevelIndex = level;
    hud.Reset();
    FadeIn();
    Frame();
  }
  // The Escape panel has opened and its buttons have faded in: it takes clicks and keys.
  void OpenEscapePanel() {
    FadeIn();
    Tap(kEscapeKey);
    ASSERT_TRUE(hud.EscapePanel().open);
    ASSERT_TRUE(RunUntil(
        [&] { return hud.EscapePanel().settled && hud.EscapeButton(0)->Opacity() >= 255; }));
  }
  // A press and release of the left mouse button where the cursor is.
  void Click() {
    keys.SetMouseButton(0, true);
    Frame();
    keys.SetMouseButton(0, false);
    Frame();
  }
  void PointAt(const MenuButton& button) {
    int x = 0;
    int y = 0;
    button.Centre(x, y);
    input.SetCursor(x, y);
  }
  std::vector<RecordedCommand> Quads() { return renderer.Recording().Quads(); }

  ProgramFolderCopy folder;
  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState shell;
  GameState game;
  LevelGrids grids;
  ScriptedInputSource keys;
  InputDevice input{keys};
  HeardSound sound;
  platform::GameRandom random{12345};
  NoLoadingScreen loading;
  WorldContext context{shell, game, grids, renderer, input, sound, random, log, loading};
  World world{context};
  Hud hud{context, world.Assets()};
};

}  // namespace vantrel::testing
