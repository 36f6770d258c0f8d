// Animation frames: INI reading, cell lookup and the four advance rules.
#include "render/animation.h"

#include <cstdlib>
#include <string>

#include "platform/ini_file.h"
#include "render/renderer.h"

namespace vantrel {

// Loads sprite animations from an INI section, steps their current frame by time and finds the
// cell it shows. The three functions share the Animation: its current frame is a fractional number
// that AdvanceAnimation moves and FrameCellOf cuts down to a whole cell.
FrameCell FrameCellOf(const SpriteSheet& sheet, const Animation& animation) {
  FrameCell cell;
  const int frameWidth = animation.frameWidth;
  const int frameHeight = animation.frameHeight;
  if (frameWidth <= 0 || frameHeight <= 0 || animation.framesInLine <= 0) return cell;
  const int framesPerPage = (sheet.pageWidth / frameWidth) * (sheet.pageHeight / frameHeight);
  if (framesPerPage <= 0) return cell;
  // A frame far outside any sheet would not fit an int; it selects no page.
  const double frame = animation.currentFrame;
  // The negated test also refuses NaN, for which both comparisons are false.
  if (!(frame > -1e9 && frame < 1e9)) return cell;
  // With 256x256 pages, 64x64 frames and 4 in a line there are 16 to a page: frame 21.5 gives page
  // 1, index 5, row 1, column 1 and the rectangle 64, 64, 128, 128.
  const int page = static_cast<int>(frame / framesPerPage);
  const int index = static_cast<int>(frame - static_cast<double>(page) * framesPerPage);
  const int row = index / animation.framesInLine;
  const int column = index % animation.framesInLine;
  cell.valid = true;
  cell.page = page;
  cell.rect[0] = column * frameWidth;
  cell.rect[1] = row * frameHeight;
  cell.rect[2] = cell.rect[0] + frameWidth;
  cell.rect[3] = cell.rect[1] + frameHeight;
  return cell;
}

void AdvanceAnimation(Animation& animation, double timeStep, double speed, bool forward,
                      bool loop) {
  const double last = animation.frameCount;
  const double step = timeStep * speed;
  double& frame = animation.currentFrame;
  if (forward) {
    frame += step;
    if (loop) {
      // The wrap length is frameCount + 1: with 7, frame 7.75 plus 0.5 is 8.25 and becomes 0.25.
      if (frame >= last + 1) frame -= last + 1;
    } else if (frame > last) {
      frame = last;
    }
  } else {
    frame -= step;
    // Backward with a frameCount of 7, 0.25 less 0.5 is -0.25 and becomes 7.75.
    if (frame < 0) frame = loop ? last + 1 + frame : 0;
  }
}

int LoadAnimation(Renderer& renderer, Animation& out, std::string_view section,
                  std::string_view prefix, std::string_view file) {
  const std::string base(prefix);
  std::string failedKey;
  auto readInt = [&](const char* suffix, int32_t& value) {
    // Once a key has failed the later reads do nothing, so the error box names the first one.
    if (!failedKey.empty()) return;
    const std::string key = base + suffix;
    value = platform::GetPrivateProfileIntA(section, key, -1, file);
    if (value == -1) failedKey = key;
  };
  auto readReal = [&](const char* suffix, double& value) {
    if (!failedKey.empty()) return;
    const std::string key = base + suffix;
    const std::string text = platform::GetPrivateProfileStringA(section, key, "-1", 256, file);
    value = std::atof(text.c_str());
    if (value == -1.0) failedKey = key;
  };
  readInt("_NumFrames", out.frameCount);
  readInt("_FramesInLine", out.framesInLine);
  readReal("_Frame", out.currentFrame);
  readInt("_FrameWidth", out.frameWidth);
  readInt("_FrameHeight", out.frameHeight);
  readReal("_AnimSpeed", out.speed);
  if (failedKey.empty()) return kOk;
  renderer.ShowErrorBox(failedKey + " can't load from - " + std::string(file));
  return kFail;
}

}  // namespace vantrel
