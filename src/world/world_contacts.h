// The contact tests between the hero and the objects, and the monsters' spacing rule.
#pragma once

#include <cstdlib>

#include "actors/monster.h"

namespace vantrel {

class Hero;

constexpr int kBlastRadius = 2;          // cells, counted along rows and columns
constexpr double kSpacingDistance = 40;  // pixels: a chaser keeps this far behind another

// The hero's point, x and its reference y truncated: what touches collide rectangles.
struct HeroPoint {
  int x = 0;
  int y = 0;
};
HeroPoint PointOf(const Hero& hero);
// The middle of the hero's body, half his collide height above his feet, truncated: what a
// monster's rectangle must hold to catch him. A monster's rectangle stands on its feet, so from
// the two middles a monster reaches as far above the hero as below him, whatever the figures'
// height.
HeroPoint BodyCentreOf(const Hero& hero);
// Whether the monster's rectangle holds the middle of the hero's body: the touch that kills him.
bool MonsterCatches(const Monster& monster, const Hero& hero);

// The diamond of a bomb's blast: at most kBlastRadius steps along rows and columns.
constexpr bool WithinBlast(int bombColumn, int bombRow, int column, int row) {
  return std::abs(bombColumn - column) + std::abs(bombRow - row) <= kBlastRadius;
}

// Whether chaser `other` stands in the way `chaser` is heading (left, right, up or down) within
// kSpacingDistance: on its body row ahead of it, or in its column above or below it. Run for
// every pair of chasers after every move, so it stays here to be inlined.
inline bool InTheWay(const Monster& chaser, const Monster& other) {
  switch (chaser.MoveDirection) {
    case kMoveLeft:
      return other.posx < chaser.posx && chaser.posx - other.posx <= kSpacingDistance &&
             other.BodyRow() == chaser.BodyRow();
    case kMoveRight:
      return other.posx > chaser.posx && other.posx - chaser.posx <= kSpacingDistance &&
             other.BodyRow() == chaser.BodyRow();
    case kMoveUp:
      return other.y < chaser.y && chaser.y - other.y <= kSpacingDistance &&
             other.Column() == chaser.Column();
    case kMoveDown:
      return other.posy_ground > chaser.posy_ground &&
             other.posy_ground - chaser.posy_ground <= kSpacingDistance &&
             other.Column() == chaser.Column();
    default:
      return false;
  }
}

}  // namespace vantrel
