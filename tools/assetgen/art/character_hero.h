// Pelko, the hero: a round-faced little digger in a yellow miner's helmet and a red shirt, with
// his pick-hammer on his back. His eighteen animations are drawn from the shared rig.
#pragma once

#include <string_view>

#include "assetgen/art/character_motion.h"
#include "assetgen/art/character_rig.h"
#include "assetgen/art/character_sheet.h"

namespace vantrel::assetgen::characters {

// The frame of a dig after which the game opens the hole (Hero.ini DigFrame): the pick strikes
// the ground on this frame.
constexpr int kHeroDigFrame = 4;

// The hero's look, for anything else that shows him (the decoy is drawn like him).
const Look& HeroLook();
// How the hero moves.
const Gait& HeroGait();
// The pick-hammer with its grip at `grip`, the handle turned `angle` radians clockwise from
// pointing straight up; the spike points ahead (+x) when upright.
void PaintPick(cairo_t* cr, Vec grip, double angle);

// Parts of his look his animations show on their own: the helmet (on his tombstone) and his
// face seen from the front (his ghost), each drawn about the head's centre at the origin.
void PaintHeroHelmet(cairo_t* cr, View view);
void PaintHeroFace(cairo_t* cr, const Face& face);

// The painter of one of the hero's sheets, by its file name ("Run.dds", any letter case); an
// empty painter for a name that is not one of his.
FramePainter HeroPainter(std::string_view file);

}  // namespace vantrel::assetgen::characters
