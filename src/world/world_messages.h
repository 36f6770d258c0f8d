// The flying-letter messages as the world drives them: it shows them at its events, steps them
// and draws their letters last.
#pragma once

#include <string>

namespace vantrel {

class WorldMessages {
 public:
  virtual ~WorldMessages() = default;
  // Drops the letters into the middle of the screen, or queues the text while letters are up.
  virtual void ShowMessage(const std::u16string& text, double x, double y, int holdTime) = 0;
  // Once per world step.
  virtual void UpdateMessages() = 0;
  // In world layer 2, before the veil.
  virtual void DrawLetters() = 0;
  // Level restart and release: no letters and nothing waiting.
  virtual void Clear() = 0;
};

}  // namespace vantrel
