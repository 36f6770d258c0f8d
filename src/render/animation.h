// Frame sequences on sprite sheets: reading them from an object INI file, finding the current
// frame's cell, and advancing the frame by time.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/texture.h"

namespace vantrel {

class Renderer;

// Where the current frame lies: frames run left to right along rows of framesInLine, rows top to
// bottom, and continue on the next page.
struct FrameCell {
  bool valid =
      false;  // false when the layout is unusable (a frame size or row length of 0 or less)
  int page = 0;
  int32_t rect[4] = {0, 0, 0, 0};  // left, top, right, bottom, pixels of the page
};

FrameCell FrameCellOf(const SpriteSheet& sheet, const Animation& animation);

// Moves the current frame by timeStep x speed. Looping wraps once past either end (a forward
// animation shows frames 0..frameCount); a one-shot one stops on frameCount forward or on 0
// backward, which is how callers learn it has finished.
void AdvanceAnimation(Animation& animation, double timeStep, double speed, bool forward, bool loop);

// Reads prefix + "_NumFrames", "_FramesInLine", "_Frame", "_FrameWidth", "_FrameHeight" and
// "_AnimSpeed" from the section of the INI file, storing each as it is read. The first value of
// -1 (a missing key reads as -1) stops with an error box "<key> can't load from - <file>" and
// kFail; the values read before it stay stored.
int LoadAnimation(Renderer& renderer, Animation& out, std::string_view section,
                  std::string_view prefix, std::string_view file);

}  // namespace vantrel
