// The in-game panels drawn over a running level: the pause panel, the help panel, the panels of
// a won level and a lost game, and the hint frame with its six hint pictures.
//
// The game centres each panel on (400, 268) and writes its captions over it with the button font
// (cells up to 30 pixels high): the pause panel's five buttons at x 400, y 220 to 340, the help
// panel's OK at (400, 432), the blinking press-any-key text at (400, 335) on the level-complete
// panel and (400, 330) on the game-over panel. Those places are left clear in the pictures.
#pragma once

#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/image.h"

namespace vantrel::assetgen {

// A place in a panel picture where the game writes a caption, in the picture's own pixels.
struct CaptionPlace {
  double cx = 0;
  double cy = 0;
  double width = 0;   // wide enough for the longest caption the game writes there
  double height = 0;  // the button font's cell
};

// Where the game's captions fall on a panel of `width` by `height` centred on (400, 268).
CaptionPlace PlaceOnPanel(int width, int height, double screenX, double screenY,
                          double captionWidth);

Image DrawEscapePanel(int width, int height);
Image DrawHelpPanel(int width, int height);
Image DrawLevelCompletePanel(int width, int height);
Image DrawGameOverPanel(int width, int height);

// The hint frame, and hint picture 1..6 of world 0..2 drawn over it (both centred on the same
// point).
Image DrawHintFrame(int width, int height);
// Hint pictures 1..kHintPictures; another number draws the first.
constexpr int kHintPictures = 8;
Image DrawHintPicture(int hint, int world, int width, int height);

// The panel pictures by game path.
const std::vector<PictureArt>& PanelPictureArt();

}  // namespace vantrel::assetgen
