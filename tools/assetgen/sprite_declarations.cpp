// Parsing and layout of sprite declarations.
#include "assetgen/sprite_declarations.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {

namespace {

// The whole text must be a number: "0.5" passes, "0.5x" fails because strtod stops before the end.
// Empty text needs its own test, since there strtod stops at the start, which is also the end.
bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// Whole rows that fit in a square page: a sheet 100 wide with frames 30 high has 3 rows and 10
// pixels unused. CheckLayout refuses frames that would make this 0, because PlaceOfFrame divides
// by it.
int RowsPerPage(const SpriteDeclaration& sprite) {
  return SheetWidth(sprite) / sprite.frameHeight;
}

// Returns the reason a layout is refused, or an empty string if it holds. Sizes and counts are
// checked first, as the later tests build on them.
std::string CheckLayout(const SpriteDeclaration& s) {
  if (s.frameWidth <= 0 || s.frameHeight <= 0) return "frame size must be positive";
  if (s.frames <= 0 || s.framesInLine <= 0) return "frame counts must be positive";
  if (s.framesInLine > s.frames) return "more frames in a line than frames";
  if (s.frameHeight > SheetWidth(s)) {
    return "frames taller than the sheet is wide: a page of the sheet would hold none";
  }
  if (s.startFrame < 0 || s.startFrame > s.frames - 1) return "start frame past the last frame";
  double speed = 0;
  if (!ParseNumber(s.speed, speed) || speed < 0) return "speed must be a number of at least 0";
  if (s.images.empty()) return "no image";
  return {};
}

// Two declarations of one image must cut it the same way.
bool SameLayout(const SpriteDeclaration& a, const SpriteDeclaration& b) {
  // Start frame and speed are left out, so two animations may play one sheet differently.
  return a.frameWidth == b.frameWidth && a.frameHeight == b.frameHeight && a.frames == b.frames &&
         a.framesInLine == b.framesInLine;
}

std::string FormatNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

int SheetWidth(const SpriteDeclaration& sprite) {
  return sprite.frameWidth * sprite.framesInLine;
}

// With 64x48 frames, 4 in a line, a page is 256 square and holds 5 rows, or 20 frames. Frame 22 is
// cell 2 of page 1, at x 128, y 256: the page starts at 256 although the rows above end at 240.
FramePlace PlaceOfFrame(const SpriteDeclaration& sprite, int index) {
  const int perPage = sprite.framesInLine * RowsPerPage(sprite);
  const int page = index / perPage;
  const int cell = index % perPage;
  return {(cell % sprite.framesInLine) * sprite.frameWidth,
          page * SheetWidth(sprite) + (cell / sprite.framesInLine) * sprite.frameHeight};
}

// The last page is not padded to a square: 23 such frames end at 256 + 48 = 304.
int SheetHeight(const SpriteDeclaration& sprite) {
  return PlaceOfFrame(sprite, sprite.frames - 1).y + sprite.frameHeight;
}

std::vector<std::pair<std::string, std::string>> AnimationKeys(const SpriteDeclaration& sprite) {
  const std::string& p = sprite.prefix;
  return {{p + "_NumFrames", std::to_string(sprite.frames - 1)},
          {p + "_FramesInLine", std::to_string(sprite.framesInLine)},
          {p + "_Frame", FormatNumber(sprite.startFrame)},
          {p + "_FrameWidth", std::to_string(sprite.frameWidth)},
          {p + "_FrameHeight", std::to_string(sprite.frameHeight)},
          {p + "_AnimSpeed", sprite.speed}};
}

// `out` is replaced only once every line has passed; on failure it keeps its old contents and
// `error` is set.
bool ParseSpriteDeclarations(std::string_view text, std::vector<SpriteDeclaration>& out,
                             std::string& error) {
  std::vector<SpriteDeclaration> sprites;
  std::set<std::string> keys;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& reason) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    };
    if (w.size() < 9)
      return fail("expected FILE SECTION PREFIX WxH FRAMES IN-LINE START SPEED IMAGE...");
    SpriteDeclaration s;
    s.line = number;
    if (w[0] != "-") s.iniFile = w[0];
    if (w[1] != "-") s.section = w[1];
    s.prefix = w[2];
    s.speed = w[7];
    s.images.assign(w.begin() + 8, w.end());
    if (s.iniFile.empty() != s.section.empty()) return fail("file and section go together");
    if (!ParseSize(w[3], s.frameWidth, s.frameHeight) || !ParseInt(w[4], s.frames) ||
        !ParseInt(w[5], s.framesInLine) || !ParseNumber(w[6], s.startFrame)) {
      return fail("malformed size or frame numbers");
    }
    if (std::string reason = CheckLayout(s); !reason.empty()) return fail(reason);
    // Compared in lower case, so names differing only in case clash. Sheets without an INI file
    // write no keys and may share a prefix.
    if (!s.iniFile.empty() &&
        !keys.insert(Lower(s.iniFile + "|" + s.section + "|" + s.prefix)).second) {
      return fail("the keys of " + s.section + " " + s.prefix + " are declared twice");
    }
    // `s` is not in the list yet, so it is compared with earlier lines only.
    for (const SpriteDeclaration& other : sprites) {
      for (const std::string& image : other.images) {
        for (const std::string& mine : s.images) {
          if (Lower(image) == Lower(mine) && !SameLayout(other, s)) {
            return fail(mine + " is cut differently on line " + std::to_string(other.line));
          }
        }
      }
    }
    sprites.push_back(std::move(s));
  }
  out = std::move(sprites);
  return true;
}

}  // namespace vantrel::assetgen
