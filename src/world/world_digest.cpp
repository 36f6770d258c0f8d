// The world digest: FNV-1a over the state's values in a fixed order.
#include "world/world_digest.h"

#include <bit>
#include <cstdio>
#include <type_traits>

#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "platform/random.h"
#include "world/world.h"

namespace vantrel {

namespace {

// Every value goes in as eight bytes, whatever its type. The result depends on the order of the
// calls as well as the values, so adding, dropping or moving a field changes the digests and makes
// them useless against ones taken before.
class Digest {
 public:
  template <typename T>
  void Add(T value) {
    static_assert(std::is_arithmetic_v<T>);
    uint64_t bits = 0;
    if constexpr (std::is_floating_point_v<T>) {
      // The bit pattern is hashed, not a rounded number, so a difference in the last bit shows,
      // and 0.0 and -0.0 count as different.
      bits = std::bit_cast<uint64_t>(static_cast<double>(value));
    } else {
      // Negative values are sign-extended: -1 fills all 64 bits, whether it came from a short or a
      // long type.
      bits = static_cast<uint64_t>(value);
    }
    // Shifting takes the lowest byte first on every machine, so the host's byte order does not
    // matter. The product wraps at 64 bits, as the hash expects.
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (bits >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  template <typename... T>
  void AddAll(T... values) {
    (Add(values), ...);
  }
  // The cell count is not hashed, unlike the length of the lists.
  template <typename Grid>
  void AddGrid(const Grid& grid) {
    for (const auto cell : grid) Add(cell);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddMonster(Digest& d, const Monster& m) {
  d.AddAll(m.MonsterKind, m.RespawnGroup, m.posx, m.posy_ground, m.y, m.vx, m.vy, m.column, m.row,
           m.OnGround, m.OnLadder, m.OnHBar, m.FacingLeft, m.MoveDirection, m.Waiting, m.Appearing,
           m.Teleporting, m.InHole, m.ClimbingOut, m.Caught, m.CarryingGem, m.CarriedGemCode,
           m.GemSparkleTimer, m.Dying, m.DrawScale, m.TeleportFrame);
  for (bool allowed : m.MoveAllowed) d.Add(allowed);
}

void AddHero(Digest& d, const Hero& h) {
  d.AddAll(h.x, h.posy_ground, h.y, h.vx, h.vy, h.column, h.row, h.OnGround, h.OnLadder, h.OnHBar,
           h.FacingLeft, h.Dead, h.Fade, h.Opacity, h.Appearing, h.AppearDelay, h.DigLeft,
           h.DigRight, h.DigConfirmed, h.Exiting, h.ItemCooldown, h.Teleporting, h.HeldByTrap,
           h.TrapTimer, h.TeleportFrame());
  for (double frame : h.DigAnimationFrames) d.Add(frame);
}

void AddHole(Digest& d, const HoleRecord& hole) {
  d.AddAll(hole.savedTile, hole.column, hole.row, hole.holdTimer, hole.depth, hole.shownDepth,
           hole.debrisStep, hole.digSpeed, hole.startDelay, hole.dustTimer, hole.firstDebrisShown,
           hole.regrowShown, hole.dugByHero);
}

}  // namespace

uint64_t WorldDigest(World& world, const LevelGrids& grids, const ShellState& shell,
                     const platform::GameRandom& random) {
  Digest d;
  d.AddAll(random.State(), shell.Lives, shell.CurrentWorld, shell.CurrentLevelIndex);
  const GameState& game = world.Game();
  d.AddAll(game.Score, game.GemsLeft, game.HeldItem, game.LevelWon, game.GameOver, game.CameraX,
           game.CameraY, game.ChaseTargetX, game.ChaseTargetY, game.TargetIsDecoy, game.HeroDying,
           game.HeroInExit, game.HeroNotMoved, game.LevelsBeforeLife, game.DropsBeforeLife,
           game.LevelsSinceLife, game.FadePercent);
  d.AddGrid(grids.Level);
  d.AddGrid(grids.ItemLayer);
  d.AddGrid(grids.HoleDepth);
  d.AddGrid(grids.CollideList);
  d.AddGrid(grids.MonsterList);
  d.AddGrid(grids.HeroMark);
  d.AddGrid(grids.GemMark);
  // The count goes in ahead of the records, so that values of one list cannot pass for those of
  // the next.
  d.Add(game.Holes.size());
  for (const HoleRecord& hole : game.Holes) AddHole(d, hole);
  const Hero* hero = world.GetHero();
  // The flag tells a world without a hero from one with him, and the null pointer is never
  // followed.
  d.Add(hero != nullptr);
  if (hero != nullptr) AddHero(d, *hero);
  const WorldLists& lists = world.Lists();
  d.Add(lists.monsters.size());
  for (const auto& monster : lists.monsters) AddMonster(d, *monster);
  d.Add(lists.gems.size());
  for (const auto& gem : lists.gems) d.AddAll(gem->column, gem->row, gem->Dying);
  // The other lists count by their length.
  d.AddAll(lists.tombstones.size(), lists.flyingBodies.size(), lists.pointers.size(),
           lists.exits.size(), lists.bonuses.size(), lists.pickups.size(), lists.decoys.size(),
           lists.traps.size(), lists.bombs.size(), lists.ladders.size());
  return d.Value();
}

std::string FormatDigest(uint64_t digest) {
  // Sixteen digits and the closing zero. Small values are padded: 255 gives 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace vantrel
