// The in-game interface and the loading screens: the status strip of each world, the empty item
// socket, the mouse pointer, the loading pictures, the title and its progress mark.
#pragma once

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

// The strip along the bottom of the screen (832 by 64, its right end off screen). Its recessed
// places hold the level number centred at (80, 34), the gems left at (205, 32), the score at
// (400, 28), the lives at (593, 34) and the carried item's socket at (718, 27).
Image DrawStatusPanel(int world, int width, int height);

// What the item socket shows when nothing is carried.
Image DrawNoItem(int width, int height);

// The mouse pointer: an arrow with its tip at the frame's top-left corner.
Image DrawCursor(const SpriteDeclaration& sprite);

// Loading picture `pair` (0 the menu, 1..3 the worlds); `lit` is the second of the pair, the
// same scene in full light, which rises over the first as loading goes on.
Image DrawLoadingPicture(int pair, bool lit, int width, int height);

// The title shown while the game starts, and one of the marks that count its progress.
Image DrawTitle(int width, int height);
Image DrawProgressMark(int width, int height);

}  // namespace vantrel::assetgen
