// The one place each animated picture is declared: its frames, their layout and speed, the INI
// section whose animation keys describe it, and the sheet images drawn with that layout.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::assetgen {

// One animation descriptor and the sheet images it is paired with.
struct SpriteDeclaration {
  std::string
      iniFile;  // "Hero.ini" in Data\Config, or empty for a sheet the game reads no keys for
  std::string section;  // "HERO"
  std::string prefix;   // "Run": the keys Run_NumFrames, Run_FramesInLine, ...
  int frameWidth = 0;   // pixels
  int frameHeight = 0;  // pixels
  int frames = 0;       // how many frames the sheet holds (the _NumFrames key is the last index)
  int framesInLine = 0;
  double startFrame = 0;  // _Frame: where the animation starts
  std::string speed;      // _AnimSpeed: frames per tick, kept as written so the INI shows it so
  std::vector<std::string> images;  // game paths of the sheets ("Data\Game\Hero\Run.dds")
  int line = 0;                     // in the declaration file, for messages
};

// Where frame `index` of a declaration lies on its sheet, the way the game cuts sheets: square
// pages as wide as the sheet, frames left to right in rows, rows top to bottom, then the next page.
struct FramePlace {
  int x = 0;
  int y = 0;
};

int SheetWidth(const SpriteDeclaration& sprite);
int SheetHeight(const SpriteDeclaration& sprite);
FramePlace PlaceOfFrame(const SpriteDeclaration& sprite, int index);

// The six animation keys of the declaration in the order the game reads them, as key/value text.
std::vector<std::pair<std::string, std::string>> AnimationKeys(const SpriteDeclaration& sprite);

// Reads the declaration file. A line is
//   INI-FILE SECTION PREFIX WIDTHxHEIGHT FRAMES FRAMES-IN-LINE START SPEED IMAGE...
// with "-" for INI-FILE and SECTION when the game reads no keys for the sheet; "#" starts a
// comment line. Fails with a reason naming the line for a malformed line, a layout the game
// could not cut (a frame taller than the sheet is wide, no frames, a start past the last frame),
// the same keys declared twice, or one image declared with two different layouts.
bool ParseSpriteDeclarations(std::string_view text, std::vector<SpriteDeclaration>& out,
                             std::string& error);

}  // namespace vantrel::assetgen
