// One in-game panel: its picture and the damped zoom with which it opens and the shrinking fade
// with which it closes.
#pragma once

#include "render/texture.h"

namespace vantrel {

class Renderer;

// closed -> opening -> settled -> closing -> closed. The owner keeps `open` and decides when a
// closing panel that has faded out is closed.
struct Panel {
  static constexpr double kAlphaSpeed = 15;  // opacity per tick, both ways

  Texture image;
  Texture second;  // the level map panel's inner picture
  bool open = false;
  double scale = 0;
  double alpha = 0;  // 0..255
  double alphaSpeed = kAlphaSpeed;
  double amplitude = 0;  // 0..1: how far the zoom still overshoots
  double phase = 0;
  bool closing = false;
  bool settled = false;  // the opening wobble has died out
  int selection = 0;     // the Escape panel's selected button, 0..4

  // Starts the opening zoom from nothing. `settled` stays as it is: false for a closed panel.
  void OpenPanel();
  void ClosePanel();
  // One animation step of `step` ticks of interface time.
  void StepPanel(double step);
  // A closing panel has run out once it is fully transparent.
  bool FadedOut() const { return closing && alpha <= 0; }
  // Back to closed, as at a level start.
  void Shut();
  // `texture` centred on (x, y) at the panel's scale and opacity (times `opacity`, 0..1),
  // smoothed while it is zoomed.
  void DrawPanel(Renderer& renderer, const Texture& texture, double x, double y,
                 double opacity = 1) const;
  // The opacity (times `opacity`) as the top byte of an otherwise white colour.
  unsigned AlphaColour(double opacity = 1) const;
};

}  // namespace vantrel
