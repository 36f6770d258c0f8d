// The chasing monsters, one kind per world: the mummy of the desert, the cyclop of the ruins by
// the sea and the troll of the ice cave. They share one set of fifteen animations; each kind
// brings its own look, gait and magic colour.
#pragma once

#include <string_view>

#include "assetgen/art/character_motion.h"
#include "assetgen/art/character_rig.h"
#include "assetgen/art/character_sheet.h"
#include "assetgen/sprite_declarations.h"

namespace vantrel::assetgen::characters {

struct ChaserKind {
  const Look* look = nullptr;
  Gait gait;
  Face face;  // its usual expression
  Rgb magic;  // the light it appears and teleports in
  Rgb swirl;  // what it rises out of: sand, sea spray, snow
  Rgb swirlAccent;
  double size = 1;  // drawn this much larger than its rig, about its feet
};

const ChaserKind& MummyKind();
const ChaserKind& CyclopKind();
const ChaserKind& TrollKind();

// The painter of one of a chaser's sheets, by its file name ("Jump.dds", any letter case);
// empty for a name that is not a chaser animation. The climb out of a hole takes off after the
// declaration's start frame, which is the frame the game's arc waits for.
FramePainter ChaserPainter(const ChaserKind& kind, std::string_view file,
                           const SpriteDeclaration& sprite);

}  // namespace vantrel::assetgen::characters
