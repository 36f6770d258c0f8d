// The panels' zoom, wobble and fade.
#include "hud/panel.h"

#include <algorithm>
#include <cmath>

#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr double kOpenPhase = 5;          // the zoom starts near scale 0 ...
constexpr double kClosePhase = -2.5;      // ... and the closing shrink just below 1
constexpr double kOpenPhaseSpeed = 0.07;  // per tick
constexpr double kClosePhaseSpeed = 0.05;
constexpr double kDamping = 0.02;  // amplitude per tick: the wobble dies out after 50 ticks

// At full amplitude, phase 5 gives about 0.001 and phase -2.5 about 0.97; amplitude 0 gives
// exactly 1 at whatever phase.
double Zoom(double amplitude, double phase) {
  return std::max(0.0, 1 + amplitude * std::sin((phase * 3.14 - 1.57) * 0.33));
}

}  // namespace

void Panel::OpenPanel() {
  scale = 0;
  // Left set from the last closing, this would make StepPanel go on shrinking instead of opening.
  closing = false;
  selection = 0;
  alpha = 0;
  alphaSpeed = kAlphaSpeed;
  amplitude = 1;
  phase = kOpenPhase;
}

// Alpha is kept, so a panel closed while still opening fades from the opacity it had reached.
void Panel::ClosePanel() {
  alphaSpeed = kAlphaSpeed;
  closing = true;
  settled = false;
  amplitude = 1;
  phase = kClosePhase;
}

void Panel::StepPanel(double step) {
  if (!closing) {
    phase += step * kOpenPhaseSpeed;
    if (amplitude > 0) amplitude = std::max(0.0, amplitude - step * kDamping);
    // The clamp above ends on exactly 0, so this equality is met, and the scale computed next is
    // exactly 1.
    if (amplitude == 0) settled = true;
    scale = Zoom(amplitude, phase);
    alpha = std::min(255.0, alpha + step * alphaSpeed);
  } else {
    phase += step * kClosePhaseSpeed;
    scale = Zoom(amplitude, phase);
    // From 255 at 15 per tick this takes 17 ticks, when the scale is still about 0.2.
    alpha = std::max(0.0, alpha - step * alphaSpeed);
  }
}

void Panel::Shut() {
  open = false;
  closing = false;
  settled = false;
  scale = 0;
  alpha = 0;
  amplitude = 0;
  phase = 0;
  selection = 0;
}

// Alpha 255 at opacity 0.5 gives 0x7FFFFFFF; the clamp keeps the product within the top byte.
unsigned Panel::AlphaColour(double opacity) const {
  return (static_cast<unsigned>(alpha * std::clamp(opacity, 0.0, 1.0)) << 24) | 0xFFFFFFu;
}

void Panel::DrawPanel(Renderer& renderer, const Texture& texture, double x, double y,
                      double opacity) const {
  const float zoom[2] = {static_cast<float>(scale), static_cast<float>(scale)};
  renderer.DrawSprite(texture, x, y, 0, 1, AlphaColour(opacity), nullptr, nullptr, zoom, nullptr, 0,
                      scale != 1 ? 1 : 0);
}

}  // namespace vantrel
