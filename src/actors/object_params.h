// The tuning values of every game object, one plain record per object kind, read from the object
// INI files under Data\Config. Fields are named exactly as the INI keys.
#pragma once

#include <array>
#include <string_view>

namespace vantrel {

// What a value is when its file, section or key is missing.
constexpr int kDefaultIntValue = 3;
constexpr double kDefaultRealValue = 0.1;

// Pixels per tick and pixels; Height is how far the sprite's centre lies above the feet.
struct HeroParams {                 // Hero.ini [HERO]
  int DigFrame = kDefaultIntValue;  // the hole opens once a dig animation has passed this frame
  int Height = kDefaultIntValue;
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
  double vx_run_ground = kDefaultRealValue;
  double vx_run_ice = kDefaultRealValue;
  double vy_climbup = kDefaultRealValue;
  double vy_climbdown = kDefaultRealValue;
  double vy_maxfall = kDefaultRealValue;  // also the fall of bonuses
  double vy_fall = kDefaultRealValue;     // per tick; also the fall of bonuses
  double vy_startfall = kDefaultRealValue;
};

// The fall of something that only drops: the hero's death pieces ([HERODEATH]), the tombstone
// ([RIP]) and a monster's flying body (Monster_Death.ini [MONSTERDEATH]).
struct FallParams {
  double vy_maxfall = kDefaultRealValue;
  double vy_fall = kDefaultRealValue;  // per tick
};

// The chasing monster of a world: Monster_Mummy.ini [Mummy], Monster_Cyclop.ini [CYCLOP],
// Monster_Troll.ini [TROLL].
struct ChaserParams {
  int Height = kDefaultIntValue;
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
  double vx_run_ground = kDefaultRealValue;
  double vx_run_ice = kDefaultRealValue;
  double vy_climbup = kDefaultRealValue;
  double vy_climbdown = kDefaultRealValue;
  double vy_maxfall = kDefaultRealValue;
  double vy_fall = kDefaultRealValue;
  double vy_startfall = kDefaultRealValue;
  double jump_speed = kDefaultRealValue;  // along the arc out of a hole
  double jump_frame = kDefaultRealValue;  // Jump position after which the arc starts moving
};

// The walker of a world: Monster_Stoneman.ini [STONEMAN], Monster_Stoneman2.ini [Stoneman2].
struct WalkerParams {
  int Height = kDefaultIntValue;
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
  double vx_run_ground = kDefaultRealValue;
  double vx_run_ice = kDefaultRealValue;
};

struct ItemParams {  // Item.ini [ITEM]: every pickup's collision size and the pickups' heights
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
  int Key_Height = kDefaultIntValue;
  int FakeHero_Height = kDefaultIntValue;
  int Trap_Height = kDefaultIntValue;
  int Bomb_Height = kDefaultIntValue;  // also the height of a placed bomb
};

struct FakeHeroParams {  // FakeHero.ini [FAKEHERO]: the placed decoy
  int Height = kDefaultIntValue;
  int Life = kDefaultIntValue;  // ticks
};

struct TrapParams {  // Trap.ini [Trap]: the placed trap
  int Height = kDefaultIntValue;
  int AppearDelay = kDefaultIntValue;  // ticks before it can catch the hero
};

struct BombParams {                     // Bomb.ini [Bomb]
  int ExplodeDelay = kDefaultIntValue;  // ticks from placing to the blast
};

// Height1 to Height3 of one section: an object's height in worlds 0, 1 and 2 (Exit.ini [EXIT],
// Pointer.ini [Pointer], Teleport.ini [TPortIn] and [TPortOut]).
struct WorldHeights {
  std::array<int, 3> Height = {kDefaultIntValue, kDefaultIntValue, kDefaultIntValue};

  // The height of `world`; a world outside 0..2 has none of its own and gets the default.
  int ForWorld(int world) const {
    return world >= 0 && world < 3 ? Height[world] : kDefaultIntValue;
  }
};

struct BonusParams {            // Bonus.ini [BONUS]
  int Life = kDefaultIntValue;  // ticks a bonus stays before it fades out
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
  int Life_Height = kDefaultIntValue;
  // Score1_Height .. Score9_Height: index kind - 1.
  std::array<int, 9> Score_Height = {kDefaultIntValue, kDefaultIntValue, kDefaultIntValue,
                                     kDefaultIntValue, kDefaultIntValue, kDefaultIntValue,
                                     kDefaultIntValue, kDefaultIntValue, kDefaultIntValue};
};

struct GemParams {  // Gems.ini [GEMS]
  int CollideRect_Width = kDefaultIntValue;
  int CollideRect_Height = kDefaultIntValue;
};

// The object INI files, as the game names them.
inline constexpr std::string_view kHeroIni = "Data\\Config\\Hero.ini";
inline constexpr std::string_view kMonsterDeathIni = "Data\\Config\\Monster_Death.ini";
inline constexpr std::string_view kItemIni = "Data\\Config\\Item.ini";
inline constexpr std::string_view kFakeHeroIni = "Data\\Config\\FakeHero.ini";
inline constexpr std::string_view kTrapIni = "Data\\Config\\Trap.ini";
inline constexpr std::string_view kBombIni = "Data\\Config\\Bomb.ini";
inline constexpr std::string_view kExitIni = "Data\\Config\\Exit.ini";
inline constexpr std::string_view kPointerIni = "Data\\Config\\Pointer.ini";
inline constexpr std::string_view kTeleportIni = "Data\\Config\\Teleport.ini";
inline constexpr std::string_view kBonusIni = "Data\\Config\\Bonus.ini";
inline constexpr std::string_view kGemsIni = "Data\\Config\\Gems.ini";
inline constexpr std::string_view kCommonEffectsIni = "Data\\Config\\CommonEffects.ini";

// Each reader takes every key of its record from the file; a missing file, section or key leaves
// that field at its default (3 for integers, 0.1 for reals). Reals are read as text of at most
// 255 characters and converted as the C runtime's atof does.
HeroParams ReadHeroParams(std::string_view file = kHeroIni);
FallParams ReadFallParams(std::string_view file, std::string_view section);
ChaserParams ReadChaserParams(std::string_view file, std::string_view section);
WalkerParams ReadWalkerParams(std::string_view file, std::string_view section);
ItemParams ReadItemParams(std::string_view file = kItemIni);
FakeHeroParams ReadFakeHeroParams(std::string_view file = kFakeHeroIni);
TrapParams ReadTrapParams(std::string_view file = kTrapIni);
BombParams ReadBombParams(std::string_view file = kBombIni);
WorldHeights ReadWorldHeights(std::string_view file, std::string_view section);
BonusParams ReadBonusParams(std::string_view file = kBonusIni);
GemParams ReadGemParams(std::string_view file = kGemsIni);

}  // namespace vantrel
