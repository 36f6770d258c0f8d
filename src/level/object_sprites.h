// The pictures of every game object: one sprite sheet with its animation per animation name,
// grouped by object. Members are named after the animations of the object INI files.
#pragma once

#include <array>
#include <cstddef>

#include "render/texture.h"

namespace vantrel {

// One animation and the sheet it plays on. An empty sheet (not loaded) draws nothing.
struct AnimatedSprite {
  SpriteSheet sheet;
  Animation animation;
};

// Several pictures that share one animation (foam in black and white, leaves of nine colours).
template <std::size_t N>
struct SpriteVariants {
  Animation animation;
  std::array<SpriteSheet, N> sheets;
};

struct HeroSprites {  // Hero.ini [HERO]
  AnimatedSprite Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide, ClimbUp, ClimbDown,
      Scramble, Dig_Ground, Dig_Ladder, Dig_HBar, Exit, Teleport, Death, DeathHammer, RIP, Appear;
};

struct ChaserSprites {  // the world's chasing monster
  AnimatedSprite Appear, Appear2, Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide,
      ClimbUp, ClimbDown, Scramble, Jump, Teleport, Death, Trapped;
};

struct WalkerSprites {  // the world's walker
  AnimatedSprite Run, Turn, Death;
};

struct PickupSprites {  // Item.ini [ITEM]: the pickups lying in the level; Key is the world's
  AnimatedSprite Key, FakeHero, Trap, Bomb;
};

struct DecoySprites {  // FakeHero.ini [FakeHero]
  AnimatedSprite Stand, Appear, Disappear;
};

struct TrapSprites {  // Trap.ini [Trap]; chasers copy the Catch animation
  AnimatedSprite Stand, Appear, Catch;
};

struct BombSprites {  // Bomb.ini [Bomb]
  AnimatedSprite Stand, Appear;
};

struct ExitSprites {  // Exit.ini [EXIT]; Glow is the same picture in every world
  AnimatedSprite Appear, Stand, Closed, Open, Glow;
};

struct PointerSprites {  // Pointer.ini [Pointer]
  AnimatedSprite Stand, Death;
};

struct TeleportSprites {  // Teleport.ini [TPortIn] or [TPortOut]
  AnimatedSprite Stand, Work;
};

// The world's ladder pictures, for ladders that fade in when the last gem is taken.
struct LadderPictures {
  Texture Ladder;  // the whole 40 by 40 picture
  Texture Knob;
};

struct BonusSprites {  // Bonus.ini [BONUS]
  AnimatedSprite Life;
  std::array<AnimatedSprite, 9> Score;  // kinds 1..9 at index kind - 1; only the world's three load
};

// CommonEffects.ini [CommonEffects], in loading order.
struct EffectSprites {
  SpriteVariants<2> EdgeFoam;  // black, white
  SpriteVariants<2> Foam;      // black, white
  AnimatedSprite GemStar, GemStarField, Vortex, BigLeaf;
  // blue, bluered, green, orange, red, white, white2, yellow, yellowred
  SpriteVariants<9> Leaf;
  AnimatedSprite SmallStar, TeleportWave1, ExitWave, LifeWave, Dust, BombField, BombField2;
  SpriteVariants<4> SplinterIce;
  AnimatedSprite HeroWave, MonsterStar, MonsterStarField, ItemLightfield;
};

}  // namespace vantrel
