// The banner over a watched replay: what is shown, how it plays (pace, pause, end) and its
// buttons.
#pragma once

#include <cstdint>
#include <string>

#include "app/watch_controls.h"
#include "render/bitmap_font.h"
#include "render/texture.h"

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

  // Drawn last in every frame: a dark strip along the top edge above every panel, with the
  // title, how it plays, and a button for each control, lit under the viewer's pointer. Once the
  // game is taken over it says so for kTakenOverFrames frames, then nothing. Loads its font the
  // first time, when the renderer has its device.
  void Draw();
  static constexpr int kTakenOverFrames = 300;  // five seconds at the pace of a game taken over
  // How the replay plays as the banner says it: "x2", "Paused", or at the end what the viewer
  // can still do (shown in the keys' place).
  std::u16string StateLine() const;
  // Frames drawn since the game was taken over (the banner's "You are playing" shows meanwhile).
  int TakenOverFrames() const { return takenOverFrames_; }

 private:
  void Load();
  void DrawTakenOver();
  void DrawBox(double x, double y, double width, double height, uint32_t colour);
  void DrawWords(const std::u16string& words, double x, double scale, bool centred,
                 uint32_t colour);
  std::u16string Label(WatchAction action) const;

  Renderer& renderer_;
  const ReplayWatch& watch_;
  int level_;
  BitmapFont font_;
  bool loaded_ = false;
  int takenOverFrames_ = 0;  // frames drawn since the take-over
  Texture white_;
  std::u16string title_, paused_, ended_, takenOver_;
  std::u16string pause_, resume_, step_, restart_, takeOverLabel_, leave_;  // the buttons' words
};

}  // namespace vantrel
