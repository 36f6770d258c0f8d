// Spawning: every object of a level made from the codes of its grids.
#include "actors/chaser_monster.h"
#include "actors/walker_monster.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/log.h"
#include "world/world.h"
#include "world/world_camera.h"

namespace vantrel {

namespace {

// The middle of a cell in pixels, on either axis: with cells of 40, cell 3 gives 3 * 40 + 20 =
// 140.
double CentreOf(int cell) {
  return cell * kCellSize + kCellSize / 2;
}

// A buried gem gets a marker when something could stand above its block and dig it.
bool OpenAbove(int code) {
  return code == kTileEmpty || code == kTileHiddenLadder || code == kTileExit;
}

}  // namespace

void World::Spawn() {
  bool heroPlaced = false;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Tested before SpawnCell, which empties the start cell.
      if (grids_.Level[CellIndex(column, row)] == kTileHeroStart) heroPlaced = true;
      SpawnCell(column, row);
    }
  }
  if (!heroPlaced) {
    // A level without a start would leave the hero where the last level had it, perhaps dead.
    const GridCell start = grids_.EmptyCells.empty()
                               ? GridCell{grids_.UsedArea.firstColumn, grids_.UsedArea.firstRow}
                               : grids_.EmptyCells.front();
    context_.log.Write("Level has no hero start: the hero starts at column %d, row %d\n",
                       start.column, start.row);
    SpawnHero(start.column, start.row);
  }
}

// `cell` refers into the live grid, so once a branch empties it the later ones see an empty cell.
// Actors and pickups leave the grid this way; exits, teleports and hidden ladders keep their codes
// in it.
void World::SpawnCell(int column, int row) {
  const int index = CellIndex(column, row);
  uint16_t& cell = grids_.Level[index];
  if (IsRespawnPoint(cell)) {
    respawns_.AddPoint(cell - kRespawnPointFirst, column, row);
    cell = kTileEmpty;
  }
  if (IsChaserSpawn(cell)) {
    SpawnChaser(column, row, cell - kSpawnChaserFirst);
    cell = kTileEmpty;
  }
  if (IsWalkerSpawn(cell)) {
    const bool seeking = cell == kSpawnSeekerLeft || cell == kSpawnSeekerRight;
    lists_.monsters.push_back(std::make_unique<WalkerMonster>(
        context_, *assets_, column, row, cell, seeking ? kSeekingWalkerKind : kWalkerKind));
    // Makes the next MonsterStep check every pair for spacing, even when the number of monsters is
    // unchanged.
    monstersChanged_ = true;
    cell = kTileEmpty;
  }
  if (cell == kTileHeroStart) {
    SpawnHero(column, row);
    cell = kTileEmpty;
    // The start code must leave the lasting grid too, since the chasers' route search reads that
    // one.
    grids_.StaticLevel[index] = kTileEmpty;
    grids_.PanelLevel[index] = kTileEmpty;
  }
  // Gems have their own grid, so a cell can hold both a block and a gem. The code stays there for
  // CompleteGemCarrying to take when a monster lifts the gem.
  if (IsGem(grids_.ItemLayer[index])) SpawnGem(column, row, grids_.ItemLayer[index]);
  if (cell == kTileExit || cell == kTileLockedExit) {
    lists_.exits.push_back(
        std::make_unique<ExitDoor>(context_, *assets_, CentreOf(column), CentreOf(row), cell));
  }
  if (IsTeleportIn(cell)) {
    lists_.teleportEntrances.push_back(
        std::make_unique<Teleport>(context_, *assets_, CentreOf(column), CentreOf(row), cell));
  }
  if (IsTeleportOut(cell)) {
    lists_.teleportExits.push_back(
        std::make_unique<Teleport>(context_, *assets_, CentreOf(column), CentreOf(row), cell));
  }
  if (IsPickup(cell)) {
    lists_.pickups.push_back(std::make_unique<ItemPickup>(context_, *assets_, column, row, cell));
    cell = kTileEmpty;
  }
  if (cell == kTileHiddenLadder) hiddenLadders_.push_back({column, row});
}

void World::SpawnHero(int column, int row) {
  hero_->Place(column, row);
  // Must follow Place, whose new position it reads.
  SnapCamera(game_, grids_.UsedArea, hero_->x, hero_->y);
}

void World::SpawnGem(int column, int row, uint16_t code) {
  lists_.gems.push_back(
      std::make_unique<Gem>(context_, *assets_, CentreOf(column), CentreOf(row), code));
  // Counts the level's own gems only: one put down by a monster goes straight into the list.
  game_.GemsLeft += 1;
  const int cell = grids_.Level[CellIndex(column, row)];
  // Rows spawn from the top down, so the cell above has already lost any actor or pickup code:
  // with a pickup at row 4 over a gem block at row 5, row 4 reads as empty and gets the marker.
  if ((cell == kTileBlock || cell == kTileBlock2) && OpenAbove(LevelAt(grids_, column, row - 1))) {
    lists_.pointers.push_back(
        std::make_unique<GemPointer>(context_, *assets_, CentreOf(column), CentreOf(row - 1)));
  }
}

void World::SpawnChaser(int column, int row, int group) {
  lists_.monsters.push_back(
      std::make_unique<ChaserMonster>(context_, *assets_, column, row, group));
  monstersChanged_ = true;
}

}  // namespace vantrel
