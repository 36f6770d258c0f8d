// All menu screens, and the level library they choose from.
#pragma once

#include "platform/random.h"

namespace vantrel {

class LoadingStages;
class Progress;
class SoundSystem;
struct ShellState;

class Menu {
 public:
  Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound);
  virtual ~Menu() = default;

  // Builds every screen, showing loading stages 2 to 8; clears MenuReloadPending at the end and
  // marks the menu as up.
  virtual int Init();
  virtual void UpdateAndDraw();
  virtual void Release();
  virtual void OnKeyDown(int key, int count);
  virtual void OnKeyUp(int key);
  // Keeps the menu's or the current world's music playing; `forced` starts the track anew.
  virtual void UpdateMusic(bool forced);
  // True from the end of Init until the menu starts a game.
  virtual bool IsUp() const { return up_; }

  Progress& GetProgress() { return progress_; }
  // The menu's track choice differs from run to run, as players expect.
  void SeedMusicRandom(uint32_t seed) { musicRandom_.Seed(seed); }

 protected:
  ShellState& state_;
  LoadingStages& loading_;
  Progress& progress_;
  SoundSystem& sound_;
  // Track choices follow the music's own timing (a track ends when the mixer says so), so they
  // draw from their own generator and never shift the game's random sequence.
  platform::GameRandom musicRandom_;
  bool up_ = false;
};

}  // namespace vantrel
