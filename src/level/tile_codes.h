// The codes that fill the level grids: tiles, spawn codes, markers, pickups and gems.
#pragma once

#include <cstdint>

namespace vantrel {

// Codes 0 to 41, 101, 102 and 10007 stay in Level during play; the spawn codes are cleared when
// the world creates the object they stand for.
inline constexpr uint16_t kTileEmpty = 0;
inline constexpr uint16_t kTileBlock = 1;       // diggable, drawn with "Block"
inline constexpr uint16_t kTileBlock2 = 2;      // diggable, drawn with "Block2"
inline constexpr uint16_t kTileConcrete = 3;    // never diggable; also the used area's border
inline constexpr uint16_t kTileIce = 4;         // solid, not diggable, fast to run on
inline constexpr uint16_t kTileFalseBlock = 5;  // drawn as a block, but actors fall through it
inline constexpr uint16_t kTileLadder = 6;
inline constexpr uint16_t kTileHiddenLadder = 7;  // appears when the last gem is taken
inline constexpr uint16_t kTileHBar = 8;          // hand bar
inline constexpr uint16_t kTileExit = 9;
inline constexpr uint16_t kTileLockedExit = 10;  // opened by a key
inline constexpr uint16_t kTileHeroStart = 11;
// Teleport entrance k leads to the cell holding k + kTeleportPairOffset.
inline constexpr uint16_t kTileTeleportInFirst = 12;
inline constexpr uint16_t kTileTeleportInLast = 26;
inline constexpr uint16_t kTileTeleportOutFirst = 27;
inline constexpr uint16_t kTileTeleportOutLast = 41;
inline constexpr uint16_t kTeleportPairOffset = 15;
inline constexpr int kTeleportPairs = 15;
inline constexpr uint16_t kTileHoleOpen = 101;
inline constexpr uint16_t kTileHoleClosing = 102;
inline constexpr uint16_t kTileLadderAppearing = 10007;

// Spawn codes, cleared from Level when their object is created.
inline constexpr uint16_t kSpawnWalkerLeft = 142;   // walker, starts walking left
inline constexpr uint16_t kSpawnWalkerRight = 143;  // walker, starts walking right
inline constexpr uint16_t kSpawnSeekerLeft = 144;   // seeking walker, starts left
inline constexpr uint16_t kSpawnSeekerRight = 145;  // seeking walker, starts right
// A chaser of respawn group g is kSpawnChaserFirst + g; a respawn point of group g is
// kRespawnPointFirst + g.
inline constexpr uint16_t kSpawnChaserFirst = 146;
inline constexpr uint16_t kSpawnChaserLast = 155;
inline constexpr uint16_t kRespawnPointFirst = 156;
inline constexpr uint16_t kRespawnPointLast = 165;
inline constexpr int kRespawnGroups = 10;

// Item pickups (their cell is cleared in Level only) and the marker of a bonus drop cell.
inline constexpr uint16_t kPickupKey = 268;
inline constexpr uint16_t kPickupTrap = 269;
inline constexpr uint16_t kPickupBomb = 271;
inline constexpr uint16_t kPickupFakeHero = 272;
inline constexpr uint16_t kBonusDropMarker = 483;

// Gem codes of the gem layer (ItemLayer): the six gem kinds.
inline constexpr uint16_t kGemFirst = 373;
inline constexpr uint16_t kGemLast = 378;
inline constexpr int kGemKinds = 6;

// Written into the step-built grids.
inline constexpr int32_t kMonsterMark = 103;   // CollideList and MonsterList
inline constexpr uint16_t kHeroMarkCode = 11;  // HeroMark

// Blocks, concrete and ice: what walls, floors and ceilings are made of.
constexpr bool IsSolidBlock(unsigned code) {
  return code >= kTileBlock && code <= kTileIce;
}
constexpr bool IsTeleportIn(unsigned code) {
  return code >= kTileTeleportInFirst && code <= kTileTeleportInLast;
}
constexpr bool IsTeleportOut(unsigned code) {
  return code >= kTileTeleportOutFirst && code <= kTileTeleportOutLast;
}
constexpr bool IsChaserSpawn(unsigned code) {
  return code >= kSpawnChaserFirst && code <= kSpawnChaserLast;
}
constexpr bool IsWalkerSpawn(unsigned code) {
  return code >= kSpawnWalkerLeft && code <= kSpawnSeekerRight;
}
constexpr bool IsRespawnPoint(unsigned code) {
  return code >= kRespawnPointFirst && code <= kRespawnPointLast;
}
constexpr bool IsPickup(unsigned code) {
  return code == kPickupKey || code == kPickupTrap || code == kPickupBomb ||
         code == kPickupFakeHero;
}
constexpr bool IsGem(unsigned code) {
  return code >= kGemFirst && code <= kGemLast;
}

}  // namespace vantrel
