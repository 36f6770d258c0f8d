// The chasers' spacing rule through the neighbour search against the walk over every monster:
// crowded levels, the same run twice, compared after every frame.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "world/recording_context.h"
#include "world/world.h"

namespace vantrel::testing {
namespace {

// A level of floors every third row with ladders, bars and gaps at random, and `chasers`
// chasers (and a walker for every fourth) dropped on random free cells.
void BuildCrowd(LevelGrids& grids, platform::GameRandom& random, uint32_t seed, int chasers) {
  platform::GameRandom pick(seed);
  LayerGrid tiles{};
  const LayerGrid gems{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      uint16_t& cell = tiles[CellIndex(column, row)];
      const int roll = pick.Next() % 100;
      if (row % 3 == 2) {
        cell = roll < 8 ? kTileLadder : (roll < 12 ? kTileEmpty : kTileBlock);
      } else if (roll < 4) {
        cell = kTileLadder;
      } else if (roll < 7) {
        cell = kTileHBar;
      }
    }
  }
  // A ladder from top to bottom beside the hero, so that every floor leads to him.
  for (int row = 0; row < kRows; ++row) tiles[CellIndex(kColumns / 2, row)] = kTileLadder;
  tiles[CellIndex(kColumns / 2 + 1, kRows / 2 - 1)] = kTileHeroStart;
  for (int placed = 0, tries = 0; placed < chasers && tries < 100000; ++tries) {
    const int column = pick.Next() % kColumns;
    const int row = pick.Next() % kRows;
    uint16_t& cell = tiles[CellIndex(column, row)];
    if (cell != kTileEmpty) continue;
    cell = placed % 4 == 3 ? kSpawnWalkerLeft + pick.Next() % 4
                           : kSpawnChaserFirst + placed % kRespawnGroups;
    ++placed;
  }
  LoadLevelGrids(grids, tiles, gems);
  PrepareLevel(grids, random);
}

struct CrowdRun {
  CrowdRun(SpacingSearch search, uint32_t seed, int chasers) {
    world.SetSpacingSearch(search);
    BuildCrowd(rec.grids, rec.random, seed, chasers);
    EXPECT_EQ(world.Init(), 0);
    // The chase on at once, and nobody stopping for the hero's death.
    rec.game.HeroNotMoved = false;
    rec.game.Invulnerable = true;
    rec.shell.FrameStep = 1;
    // Holes in the floors: chasers fall in and climb out, lifted above their feet's row.
    platform::GameRandom pick(seed + 1);
    for (int hole = 0; hole < 40; ++hole) {
      const int column = pick.Next() % kColumns;
      const int row = 3 * (pick.Next() % (kRows / 3)) + 2;
      if (LevelAt(rec.grids, column, row) == kTileBlock) world.MakeHole(column, row, 5, 150, false);
    }
  }
  // Everything the rule can change, and what it leads to: every monster's place, way and
  // blocked ways, and the generator.
  std::string Snapshot() const {
    std::ostringstream out;
    out << "random " << rec.random.State() << "\n";
    for (const auto& m : world.Lists().monsters) {
      out << m->posx << "," << m->posy_ground << "," << m->y << " way " << m->MoveDirection
          << " allowed " << m->MoveAllowed[0] << m->MoveAllowed[1] << m->MoveAllowed[2]
          << m->MoveAllowed[3] << (m->Caught ? " caught" : "") << (m->Dying ? " dying" : "")
          << "\n";
    }
    return out.str();
  }
  // Beside the ladder, on floor `floor` (counted from the top, round the level's floors).
  void MoveHero(int floor) {
    world.GetHero()->Place(kColumns / 2 + 1, 3 * (floor * 4 % (kRows / 3)) + 1);
  }
  long BlockedWays() const {
    long blocked = 0;
    for (const auto& m : world.Lists().monsters) {
      for (bool allowed : m->MoveAllowed) blocked += allowed ? 0 : 1;
    }
    return blocked;
  }

  RecordingContext rec;
  World world{rec.context};
};

TEST(SpacingIndexTest, NeighbourSearchBlocksTheWaysTheWalkOverEveryMonsterBlocks) {
  ProgramFolderCopy folder;
  struct Crowd {
    uint32_t seed;
    int chasers;
  };
  for (const Crowd crowd : {Crowd{1, 60}, Crowd{7, 160}, Crowd{1234, 300}, Crowd{99, 420}}) {
    SCOPED_TRACE("seed " + std::to_string(crowd.seed));
    CrowdRun reference(SpacingSearch::kEveryMonster, crowd.seed, crowd.chasers);
    CrowdRun neighbours(SpacingSearch::kNeighbours, crowd.seed, crowd.chasers);
    ASSERT_GT(reference.world.Lists().monsters.size(), static_cast<std::size_t>(crowd.chasers / 2));
    long blockings = 0;
    for (int frame = 0; frame < 720; ++frame) {
      // The hero moves to another floor now and then, and the crowd sets off after him.
      if (frame % 120 == 119) {
        for (CrowdRun* run : {&reference, &neighbours}) run->MoveHero(frame / 120);
      }
      reference.world.Update();
      neighbours.world.Update();
      ASSERT_EQ(neighbours.Snapshot(), reference.Snapshot()) << "after frame " << frame;
      blockings += reference.BlockedWays();
    }
    // The crowd really did hold chasers back, or the comparison would prove nothing.
    EXPECT_GT(blockings, 200) << reference.world.Lists().monsters.size() << " monsters";
  }
}

}  // namespace
}  // namespace vantrel::testing
