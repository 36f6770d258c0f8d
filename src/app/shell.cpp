// Start-up, message loop, window procedure and frame.
#include "app/shell.h"

#include <array>
#include <cstdio>
#include <string>

#include "actors/object_assets.h"
#include "app/frame_feed.h"
#include "app/loading_screen.h"
#include "audio/sound_system.h"
#include "editor/editor_screen.h"
#include "hud/cheat_codes.h"
#include "hud/hud.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "progress/progress.h"
#include "progress/solution_path.h"
#include "render/renderer.h"
#include "world/level_map.h"
#include "world/world.h"

namespace vantrel {

namespace {
constexpr char kTitle[] = "Pelko: Vantrel";
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kFpsColour = 0xFFFF0000;
constexpr int kStartingLives = 5;  // a new game, or a level started from the menu
}  // namespace

Shell::Shell(ShellState& state, LevelGrids& grids, const ShellParts& parts, RunOptions options)
    : state_(state), grids_(grids), parts_(parts), options_(options) {
  // The typed codes act on the running level, so the world tests them at the start of its update,
  // also while a panel holds the game.
  parts_.world.SetWorldCodeCheck([this] {
    CheckWorldCodes(parts_.input, parts_.sound, state_, parts_.world.Game(),
                    config_.DebugCheats != 0);
  });
}

int Shell::Main() {
  if (InitApp() < 0) {
    parts_.log.Write("InitApp   FAILED");
    parts_.window.Destroy();
    // The player and any script starting the game must see that it did not start.
    return 1;
  }
  MessageLoop();
  if (!options_.screenshot.empty() && !parts_.renderer.SaveScreenshot(options_.screenshot)) {
    std::fprintf(stderr, "vantrel: could not write the screenshot %s\n",
                 options_.screenshot.c_str());
  }
  parts_.input.Release();
  parts_.renderer.Cleanup();
  // Saved while the log is open, so that a save the disk refuses is told there.
  parts_.progress.SaveAtExit();
  parts_.log.Close();
  parts_.window.Destroy();
  return 0;
}

int Shell::InitApp() {
  platform::Log& log = parts_.log;
  log.Open(platform::ResolvePath(platform::kLogFile).string(), options_.appendLog);
  log.Write("====================================================\n");
  log.Write("%s", kTitle);
  log.Write("\n====================================================\n");
  log.Write("\n");
  // Progress was built before the log existed; what it found wrong is told now.
  for (const std::string& note : parts_.progress.StartupNotes()) log.Write("%s\n", note.c_str());
  parts_.progress.SetLog(&log);

  const std::string repaired = RepairConfig();
  if (!repaired.empty()) log.Write("%s", repaired.c_str());
  ReadWindowConfig(config_);
  if (options_.fullScreen >= 0) config_.FullScreen = options_.fullScreen;
  parts_.renderer.SetLoadingLog(config_.LoadingLog != 0);
  parts_.loading.SetPace([this] { PaceFrame(); });
  parts_.renderer.SetClock(parts_.clock);

  platform::WindowOptions windowOptions;
  windowOptions.title = options_.windowTitle.empty() ? kTitle : options_.windowTitle;
  windowOptions.fullScreen = config_.FullScreen != 0;
  windowOptions.width = kScreenWidth;
  windowOptions.height = kScreenHeight;
  if (!parts_.window.Create(windowOptions)) return kFail;

  parts_.sound.LoadSoundEffects();
  log.Write("Music & Sounds Loading   OK\n\n");

  ReadDeviceConfig(config_);
  if (options_.debugCheats) config_.DebugCheats = *options_.debugCheats;
  if (options_.gameSpeed) config_.GameSpeed = *options_.gameSpeed;
  const int result =
      parts_.renderer.InitD3D(kScreenWidth, kScreenHeight, config_.Depth, config_.VSync);
  if (result < 0) return result;

  parts_.window.Show();

  if (parts_.renderer.HasDevice()) {
    parts_.loading.LoadLoadingImages();
    parts_.loading.LoadStartupImages();
    parts_.loading.DrawLoadingScreen(true);
  }
  parts_.loading.ShowLoadingStage(1);
  const uint32_t t0 = parts_.clock.Milliseconds();

  const int inputResult = parts_.input.Create();
  if (inputResult < 0) {
    parts_.input.Release();
    return inputResult;
  }
  parts_.input.SetAcquired(true);
  parts_.renderer.ResetShake();

  // A RunStr pack has already put the program in the game: the menu is built when play returns.
  if (state_.GameMode == 0) parts_.menu.Init();

  parts_.loading.ShowLoadingStage(8);
  const uint32_t waited = parts_.clock.Milliseconds() - t0;
  if (waited < kStartupHoldMs) parts_.clock.Sleep(kStartupHoldMs - waited);

  parts_.loading.ReleaseStartupImages();
  state_.LoadingStage = 0;
  // A replay from a level entered in a running game: its first frame moves the game as far as
  // that frame did then, where a run from the start measures nothing.
  if (options_.levelEntry && options_.levelEntry->timed) timer_.Prime(parts_.clock.Milliseconds());
  return kOk;
}

void Shell::MessageLoop() {
  if (options_.frames == 0) CloseAtFrameLimit();
  platform::WindowEvent event;
  for (;;) {
    if (state_.AppRunning) {
      if (TakeMessage(event, false)) {
        if (event.message == platform::WindowMessage::kQuit) return;
        WindowProc(event);
      } else if (options_.feed != nullptr && options_.feed->Holding()) {
        Redraw();
      } else {
        Frame();
        PaceFrame();
      }
    } else {
      if (!TakeMessage(event, true)) return;  // the window system is gone
      if (event.message == platform::WindowMessage::kQuit) {
        Frame();
        return;
      }
      WindowProc(event);
    }
  }
}

void Shell::CloseAtFrameLimit() {
  platform::WindowEvent close{platform::WindowMessage::kClose};
  close.forced = true;
  parts_.window.Post(close);
}

bool Shell::TakeMessage(platform::WindowEvent& event, bool wait) {
  if (options_.feed != nullptr) {
    return wait ? options_.feed->Wait(parts_.window, event)
                : options_.feed->Poll(parts_.window, event);
  }
  return wait ? parts_.window.Wait(event) : parts_.window.Poll(event);
}

void Shell::ForgetHeldKeys() {
  parts_.menu.ForgetHeldKeys();
  if (parts_.editor != nullptr) parts_.editor->ForgetHeldKeys();
}

void Shell::ForgetKeysAfterDrops() {
  if (parts_.window.MessagesDropped() == dropsSeen_) return;
  dropsSeen_ = parts_.window.MessagesDropped();
  ForgetHeldKeys();
}

void Shell::WindowProc(const platform::WindowEvent& event) {
  using platform::WindowMessage;
  ForgetKeysAfterDrops();
  switch (event.message) {
    case WindowMessage::kActivate:
      if (!event.active) {
        ForgetHeldKeys();
        parts_.sound.PauseMusic();
      } else if (parts_.sound.HasMusic()) {
        if (state_.GameMode == 0) {
          if (parts_.menu.IsUp()) parts_.sound.PlayMusic(true, 0, 10, false);
        } else {
          parts_.sound.PlayMusic(false, 0, 10, false);
        }
      }
      state_.AppRunning = !event.minimized;
      parts_.input.SetAcquired(state_.AppRunning);
      break;
    case WindowMessage::kClose:
      // Unsaved edits are asked about first; the editor closes the window once they are settled.
      // The system's own request (a signal) and a headless run's frame limit close regardless.
      if (!event.forced && parts_.editor != nullptr && !parts_.editor->MayCloseWindow()) break;
      if (event.forced && parts_.editor != nullptr && parts_.editor->HasUnsavedChanges()) {
        parts_.log.Write("Editor: the game was ended with changes to the open pack not saved\n");
      }
      state_.AppRunning = false;
      parts_.window.PostQuit();
      break;
    case WindowMessage::kKeyDown:
      OnKeyDown(event.key);
      break;
    case WindowMessage::kKeyUp:
      if (state_.GameMode == 0) parts_.menu.OnKeyUp(event.key);
      if (parts_.editor != nullptr) parts_.editor->OnKeyUp(event.key);
      break;
    case WindowMessage::kText:
      // Typed characters only fill names; the game and the cheat codes go by the keys.
      if (state_.GameMode == 0) parts_.menu.OnText(static_cast<char16_t>(event.key));
      if (state_.GameMode == editor::kEditorMode && parts_.editor != nullptr) {
        parts_.editor->OnText(static_cast<char16_t>(event.key));
      }
      break;
    case WindowMessage::kQuit:
      break;
  }
}

bool Shell::TestPlaying() const {
  return parts_.editor != nullptr && parts_.editor->TestPlaying();
}

void Shell::OnKeyDown(int key) {
  InputDevice& input = parts_.input;
  Progress& progress = parts_.progress;
  if (state_.GameMode == editor::kEditorMode) {
    if (parts_.editor != nullptr) parts_.editor->OnKeyDown(key);
    return;
  }
  // Escape leaves a test-play at once, back to the editor where the player was.
  if (state_.GameMode == 1 && TestPlaying() && key == 0x1B) {
    parts_.editor->EndTestPlay(false);
    return;
  }
  if (state_.GameMode == 0) {
    input.PushTypedKey(key);
    if (input.MatchTypedCode(config_.DebugCheats != 0 ? "OP" : "LAURELS")) {
      progress.UnlockAllLevels();
    }
    parts_.menu.OnKeyDown(key, 1);
  }
  // Also when the menu's key handler has just started a game.
  if (state_.GameMode != 1) return;
  input.PushTypedKey(key);
  // Between a pack change and the frame that loads its first level the level's objects are
  // released: a level change now would restart what is no longer there.
  if (state_.LevelStartPending) return;
  if (config_.DebugCheats != 0) {
    if (key == 'R') {
      FillGrids();
      RestartObjects();
    }
    if (key == 'N' && !progress.IsLastLevel()) {
      progress.StepLevel(true, false);
      progress.RecordReachedLevel();
      EnterSteppedLevel();
    }
    if (key == 'B' && state_.CurrentLevelIndex >= 1) {
      progress.StepLevel(true, true);
      EnterSteppedLevel();
    }
  } else if (input.MatchTypedCode("SKIPAHEADZ") && !progress.IsLastLevel()) {
    progress.StepLevel(true, false);
    progress.RecordReachedLevel();
    EnterSteppedLevel();
  }
}

void Shell::EnterSteppedLevel() {
  Progress& progress = parts_.progress;
  state_.CurrentLevelIndex = progress.LevelIndex();
  FindLevelSolution();
  if (progress.WorldIndex() != state_.CurrentWorld) {
    // The running world's pictures, monsters and music do not fit this level: it is loaded
    // behind the loading screen of its own world, as the first level of a new pack is.
    parts_.sound.StopAllSamples();
    LoadNextLevelsWorld();
    return;
  }
  TellLevelSetup(LevelSetup::kBegins);
  FillGrids();
  RestartObjects();
  TellLevelSetup(LevelSetup::kEnteredNextFrame);
}

void Shell::TellLevelSetup(LevelSetup moment) {
  if (moment != LevelSetup::kBegins) {
    state_.AttemptSaved = false;
    state_.SaveReplayNote.clear();
  }
  if (options_.levelSetup) options_.levelSetup(moment);
}

void Shell::AttemptRequests() {
  const AttemptHooks& hooks = options_.attempts;
  if (state_.WatchAgainRequested) {
    state_.WatchAgainRequested = false;
    // As with Show me how, the panel holds the game while the attempt is shown. A replay shows
    // nothing again, but its panel comes back as the recorded one did.
    if (hooks.watch) {
      pendingWatch_ = PendingWatch::kAttempt;
    } else {
      parts_.hud.BackFromWatching();
    }
  }
  if (state_.SaveReplayRequested) {
    state_.SaveReplayRequested = false;
    if (hooks.save) {
      std::string note;
      const bool saved = hooks.save(note);
      if (saved) {
        state_.AttemptSaved = true;
        savedInPause_ = state_.GamePaused;
      }
      state_.SaveReplayNote = note;
      state_.SaveReplayFailed = !saved;
    }
  }
  // Saved from a pause, the replay ends where the pause began: once play goes on there is more to
  // save.
  if (state_.AttemptSaved && savedInPause_ && !state_.GamePaused) state_.AttemptSaved = false;
  // A level test-played in the editor is the editor's to keep.
  const bool won = parts_.world.Game().LevelWon && !TestPlaying();
  if (won && !wonKept_ && hooks.won) hooks.won();
  wonKept_ = won;
}

void Shell::ApplyLevelEntry(const ReplayLevelEntry& entry) {
  GameState& game = parts_.world.Game();
  std::array<double, CloudSky::kLayers> sky{};
  for (std::size_t i = 0; i < sky.size() && i < entry.skyTimers.size(); ++i) {
    sky[i] = entry.skyTimers[i];
  }
  parts_.levelMap.Sky().Resume(sky);
  parts_.random->Seed(entry.randomBefore);
  FillGrids();
  RestartObjects();
  parts_.random->Seed(entry.randomAfter);
  state_.Lives = entry.lives;
  game.Score = entry.score;
  game.LevelsBeforeLife = entry.levelsBeforeLife;
  game.DropsBeforeLife = entry.dropsBeforeLife;
  game.LevelsSinceLife = entry.levelsSinceLife;
  game.ForceLife = entry.forceLife;
  game.Invulnerable = entry.invulnerable;
}

void Shell::LoadNextLevelsWorld() {
  state_.CurrentWorld = parts_.progress.WorldIndex();
  parts_.levelMap.Release();
  parts_.hud.Release();
  parts_.world.Assets().ReleaseWorldSprites();
  // Lives and the score carry over: the next frame loads the level without a new game.
  state_.PackAdvanced = true;
  state_.LevelStartPending = true;
}

void Shell::FillGrids() {
  LoadLevelGrids(grids_, parts_.progress.TileLayer(), parts_.progress.GemLayer());
}

void Shell::RestartObjects() {
  parts_.levelMap.Restart();
  parts_.world.Restart();
  parts_.hud.Reset();
  parts_.sound.StopAllSamples();
}

void Shell::Frame() {
  Renderer& renderer = parts_.renderer;
  Progress& progress = parts_.progress;

  if (options_.feed != nullptr) options_.feed->BeginFrame();
  ForgetKeysAfterDrops();
  // The window knows whether the game is in full screen: the settings only chose how it opened,
  // and Alt+Enter may have switched it since.
  if (state_.DepthToggleRequested && parts_.window.IsFullScreen() && state_.GameMode == 0) {
    DepthToggle();
  }
  if (renderer.CheckDevice()) return;

  // The menus keep the real pace: the speed is the game's, for players who need more time.
  timer_.SetSpeed(state_.GameMode == 1 ? config_.GameSpeed : kNormalGameSpeed);
  timer_.Step(parts_.clock.Milliseconds(), state_.GamePaused);
  state_.FrameStep = timer_.FrameStep();
  state_.PanelStep = timer_.PanelStep();
  renderer.SetFrameStep(state_.FrameStep);

  state_.LastLevelOfPack = progress.IsLastLevel();
  state_.IntroPack = progress.IsIntroPack();
  if (state_.PackPath != progress.CurrentPackPath()) state_.PackPath = progress.CurrentPackPath();
  state_.KidsMode = progress.Category() == 0;
  renderer.StepShake();
  if (!renderer.HasDevice()) return;

  if (state_.GameMode == 0) {
    if (state_.MenuReloadPending) {
      renderer.Clear(kOpaqueBlack);
      if (parts_.sound.HasMusic()) parts_.sound.StopMusic();
      parts_.loading.ShowLoadingStage(1);
      parts_.menu.Init();
    }
    renderer.BeginScene();
    parts_.menu.UpdateAndDraw();
    parts_.menu.UpdateMusic(false);
    if (config_.ShowFPS != 0) renderer.DrawFPS(5, 5, kFpsColour);
    renderer.EndScene();
  } else if (state_.GameMode == editor::kEditorMode) {
    if (parts_.editor != nullptr) {
      parts_.editor->Frame();
      if (parts_.editor->TakeCloseRequest()) {
        state_.AppRunning = false;
        parts_.window.PostQuit();
      }
    }
  } else {
    if (state_.LevelStartPending) {
      LevelStart();
      if (options_.levelEntry && parts_.random != nullptr) {
        ApplyLevelEntry(*options_.levelEntry);
        options_.levelEntry.reset();
      }
    }
    state_.AttemptAvailable = options_.attempts.available && options_.attempts.available();

    parts_.levelMap.Update();
    parts_.world.Update();
    parts_.hud.Update();
    if (options_.attempts.frameEnded) options_.attempts.frameEnded();

    renderer.BeginScene();
    DrawGameLayers();
    if (config_.ShowFPS != 0) renderer.DrawFPS(5, 5, kFpsColour);
    renderer.EndScene();

    if (state_.ShowMeHowRequested) ShowMeHow();
    AttemptRequests();
    FinishLevel();
    if (state_.RestartState == 2) {
      state_.RestartState = 0;
      // A level being test-played never runs out of lives: the one lost goes from the panel as
      // in a game, with the hero's death, and comes back as the level starts again.
      if (TestPlaying() && state_.Lives < kStartingLives) {
        parts_.editor->NoteLivesLost(kStartingLives - state_.Lives);
        state_.Lives = kStartingLives;
      }
      FillGrids();
      RestartObjects();
    }
    parts_.menu.UpdateMusic(false);
  }
  const bool watching = pendingWatch_ != PendingWatch::kNone;
  if (options_.overlay || watching) {
    renderer.BeginScene();
    if (options_.overlay) options_.overlay();
    // The replay starts in a window of its own, which takes a moment to load: the player is told
    // on this one, over the panel that asked for it.
    if (watching) parts_.hud.DrawWaitLine(pendingWatch_ == PendingWatch::kSolution);
    renderer.EndScene();
  }
  parts_.input.EndFrame();
  renderer.Present();
  if (watching) WatchPending();
  ++framesRun_;
  if (options_.afterFrame) options_.afterFrame(*this);
  if (options_.frames > 0 && framesRun_ == options_.frames) CloseAtFrameLimit();
}

void Shell::FindLevelSolution() {
  state_.LevelSolutionAvailable =
      options_.watchSolution && !ShippedSolution(parts_.progress).empty();
}

void Shell::ShowMeHow() {
  state_.ShowMeHowRequested = false;
  if (options_.watchSolution && !ShippedSolution(parts_.progress).empty()) {
    pendingWatch_ = PendingWatch::kSolution;
  }
}

void Shell::WatchPending() {
  const PendingWatch pending = pendingWatch_;
  pendingWatch_ = PendingWatch::kNone;
  parts_.sound.PauseMusic();
  if (pending == PendingWatch::kSolution) {
    AfterWatching(options_.watchSolution(ShippedSolution(parts_.progress)));
  } else {
    AfterWatching(options_.attempts.watch());
  }
}

void Shell::AfterWatching(Watched watched) {
  if (watched == Watched::kToMenu) {
    // As the panel's Main menu does, without the fade: the player has been away.
    parts_.sound.StopAllSamples();
    state_.MenuReloadPending = true;
    state_.ReturnToMenuRequested = true;
    return;
  }
  // The panel still holds the game; the time spent watching moves it no further than any stall.
  parts_.hud.BackFromWatching();
  if (parts_.sound.HasMusic()) parts_.sound.PlayMusic(false, 0, 10, false);
}

void Shell::DrawGameLayers() {
  parts_.levelMap.RenderLayer(0);
  parts_.levelMap.RenderLayer(1);
  parts_.world.RenderLayer(1);
  parts_.levelMap.RenderLayer(2);
  parts_.world.RenderLayer(0);
  parts_.world.RenderLayer(2);
  parts_.hud.Render();
}

void Shell::Redraw() {
  Renderer& renderer = parts_.renderer;
  // Only a level in play is drawn again: the menu moves as it draws, and a level still loading
  // has nothing to show.
  if (!renderer.HasDevice() || state_.GameMode != 1 || state_.LevelStartPending) return;
  // Animations advance as they are drawn, by the frame's step, and the panels' buttons fade in
  // by the interface's: a held picture must move neither, or the words of a panel caught opening
  // would go on fading in over it.
  const double panelStep = state_.PanelStep;
  state_.PanelStep = 0;
  renderer.SetFrameStep(0);
  renderer.BeginScene();
  DrawGameLayers();
  if (options_.overlay) options_.overlay();
  renderer.EndScene();
  renderer.Present();
  renderer.SetFrameStep(state_.FrameStep);
  state_.PanelStep = panelStep;
}

void Shell::PaceFrame() {
  if (!options_.paced) return;
  // A display that syncs already holds each Present to its own rate.
  pacer_.SetMaxFps(parts_.renderer.VsyncInForce() ? 0 : config_.MaxFps);
  pacer_.Wait(parts_.paceClock != nullptr ? *parts_.paceClock : parts_.clock);
}

void Shell::LevelStart() {
  Progress& progress = parts_.progress;
  TellLevelSetup(LevelSetup::kBegins);
  if (parts_.sound.HasMusic()) parts_.sound.StopMusic();
  state_.CurrentWorld = progress.WorldIndex();
  parts_.loading.ShowLoadingStage(1);
  FillGrids();
  parts_.loading.ShowLoadingStage(2);
  parts_.levelMap.Init();
  parts_.loading.ShowLoadingStage(3);
  state_.CurrentLevelIndex = progress.LevelIndex();
  FindLevelSolution();
  if (state_.PackAdvanced) {
    parts_.world.Assets().LoadWorldSprites();
    parts_.world.Restart();
    parts_.world.Assets().LoadBonusImages();
    state_.PackAdvanced = false;
  } else {
    parts_.world.Init();
    state_.Lives = kStartingLives;
  }
  parts_.hud.Init();
  parts_.hud.Reset();
  parts_.loading.ShowLoadingStage(8);
  state_.LevelStartPending = false;
  parts_.menu.UpdateMusic(true);
  TellLevelSetup(LevelSetup::kEnteredThisFrame);
}

void Shell::FinishLevel() {
  Progress& progress = parts_.progress;
  if (TestPlaying() && (state_.LevelCompleted || state_.ReturnToMenuRequested)) {
    parts_.editor->EndTestPlay(state_.LevelCompleted);
    return;
  }
  bool toMenu = state_.ReturnToMenuRequested;
  if (state_.LevelCompleted) {
    if (state_.LastLevelOfPack) {
      state_.LevelCompleted = false;
      if (!progress.SelectLevel(progress.CurrentPack() + 1, 0)) {
        // No further pack: back to the menu as if the player had asked for it.
        state_.MenuReloadPending = true;
        toMenu = true;
      } else {
        progress.RecordReachedLevel();
        LoadNextLevelsWorld();
      }
    } else {
      progress.StepLevel(true, false);
      progress.RecordReachedLevel();
      EnterSteppedLevel();
      state_.LevelCompleted = false;
    }
  }
  if (toMenu) ReturnToMenu();
}

void Shell::ReturnToMenu() {
  state_.ReturnToMenuRequested = false;
  // A level change asked for in the same frame dies with the game: the next game from the menu
  // starts afresh, with its world loaded whole and new lives.
  state_.PackAdvanced = false;
  parts_.levelMap.Release();
  parts_.hud.Release();
  parts_.world.Release();
  state_.GameMode = 0;
  parts_.renderer.Clear(kOpaqueBlack);
}

void Shell::DepthToggle() {
  parts_.menu.Release();
  parts_.loading.ReleaseLoadingImages();
  config_.Depth = config_.Depth == 32 ? 16 : 32;
  parts_.renderer.ReInitD3D(kScreenWidth, kScreenHeight, config_.Depth, config_.VSync);
  WriteDepthConfig(config_);
  parts_.loading.LoadLoadingImages();
  state_.MenuReloadPending = true;
  // The request stays set through Init, so that the menu keeps its current music.
  parts_.menu.Init();
  state_.DepthToggleRequested = false;
}

}  // namespace vantrel
