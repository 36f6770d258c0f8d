// The banner over a watched replay: what is shown, how it plays (pace, pause, end) and the keys.
#pragma once

#include <string>

#include "render/bitmap_font.h"

namespace vantrel {

class Renderer;
class ReplayWatch;

class WatchBanner {
 public:
  // `level` counts from 0; the banner names it as the game shows it.
  WatchBanner(Renderer& renderer, const ReplayWatch& watch, int level);
  ~WatchBanner();
  WatchBanner(const WatchBanner&) = delete;
  WatchBanner& operator=(const WatchBanner&) = delete;

  // Drawn last in every frame, one line along the top edge above every panel. Once the game is
  // taken over it says so for kTakenOverFrames frames, then nothing. Loads its font the first
  // time, when the renderer has its device.
  void Draw();
  static constexpr int kTakenOverFrames = 300;  // five seconds at the pace of a game taken over
  // How the replay plays as the banner says it: "x2", "Paused", or at the end what the viewer
  // can still do (shown in the keys' place).
  std::u16string StateLine() const;
  // Frames drawn since the game was taken over (the banner's "You are playing" shows meanwhile).
  int TakenOverFrames() const { return takenOverFrames_; }

 private:
  void DrawTakenOver();

  Renderer& renderer_;
  const ReplayWatch& watch_;
  int level_;
  BitmapFont font_;
  bool loaded_ = false;
  int takenOverFrames_ = 0;  // frames drawn since the take-over
  std::u16string title_, paused_, ended_, keys_, takenOver_;
};

}  // namespace vantrel
