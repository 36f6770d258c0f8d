// Plain stand-in pictures at their final sizes and frame layouts, drawn until the art is made:
// every picture and frame is recognisable on screen, and nothing about its size is provisional.
#pragma once

#include <cstdint>
#include <string_view>

#include "assetgen/image.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen {

enum class PlainStyle {
  kBox,    // a rounded box with a darker rim, transparent around it
  kSolid,  // the whole cell filled, with a darker rim: blocks, backgrounds, panels
  kGlow,   // a soft round glow fading to transparent at the rim: light effects, button glow
};

// An opaque colour (0xFFRRGGBB) chosen from the name, so that each picture keeps its own colour
// from build to build and neighbouring pictures differ.
uint32_t ColourForName(std::string_view name);

// A picture of `width` by `height` cut into cells of `cellWidth` by `cellHeight` (the whole
// picture when 0), each cell drawn in `style` and `colour`, with a mark that steps along the
// cells so that frames cut from it can be told apart.
Image DrawPlainPicture(int width, int height, int cellWidth, int cellHeight, PlainStyle style,
                       uint32_t colour);

// A sprite sheet in the declaration's layout: every frame a box with a mark that moves with the
// frame number, the unused end of the last page transparent.
Image DrawPlainSheet(const SpriteDeclaration& sprite, uint32_t colour);

}  // namespace vantrel::assetgen
