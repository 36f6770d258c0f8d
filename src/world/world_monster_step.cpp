// The monsters' world step: each monster moves, then the world completes its gem carrying,
// marks the monsters' cells and keeps the chasers apart; then the blasts and the removals.
#include "effects/effects_manager.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "world/world.h"
#include "world/world_contacts.h"

namespace vantrel {

namespace {

constexpr double kGemSparkleInterval = 6;  // ticks between the stars around a carried gem
constexpr int kBlastKillScore = 50;
constexpr int kRemovalScore = 15;

}  // namespace

void World::MonsterStep() {
  ObjectList<Monster>& monsters = lists_.monsters;
  // Monsters come and go between passes; the first move after that checks every pair again.
  const bool listChanged = monstersChanged_ || monsters.size() != spacedCount_;
  // Monsters may have been moved or carried off since the last pass: filed afresh.
  if (spacingSearch_ == SpacingSearch::kNeighbours) spacing_.Rebuild(monsters);
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    Monster& monster = *monsters[i];
    monster.Update();
    if (monster.JustLanded) {
      effects_->EmitDust(static_cast<int>(monster.posx), static_cast<int>(monster.posy_ground));
      monster.JustLanded = false;
    }
    CompleteGemCarrying(monster);
    RemarkMonster(i);
    ApplySpacing(i, i == 0 && listChanged);
    monster.Render();
  }
  monstersChanged_ = false;
  spacedCount_ = monsters.size();
  BombKills();
  RemoveDeadMonsters();
}

void World::CompleteGemCarrying(Monster& monster) {
  if (!monster.IsChaser()) return;
  const int column = monster.Column();
  const int row = monster.BodyRow();
  if (!InGrid(column, row)) return;
  uint16_t& item = grids_.ItemLayer[CellIndex(column, row)];
  if (monster.CarryingGem && monster.CarriedGemCode == 0) {
    // The monster has stepped onto a gem: it takes the gem lying there.
    for (const auto& gem : lists_.gems) {
      if (gem->Dying || gem->column != column || gem->row != row) continue;
      monster.CarriedGemCode = item;
      item = 0;
      gem->Dying = true;
      break;
    }
  } else if (!monster.CarryingGem && monster.CarriedGemCode != 0) {
    // The monster has put its gem down here.
    lists_.gems.push_back(std::make_unique<Gem>(context_, *assets_, column * kCellSize + 20,
                                                row * kCellSize + 20, item));
    monster.CarriedGemCode = 0;
  }
  if (monster.CarryingGem && monster.CarriedGemCode != 0) {
    grids_.GemMark[CellIndex(column, row)] = static_cast<uint16_t>(monster.CarriedGemCode);
    monster.GemSparkleTimer -= game_.StepTicks;
    if (monster.GemSparkleTimer < 0) {
      monster.GemSparkleTimer = kGemSparkleInterval;
      effects_->EmitMonsterStar(static_cast<int>(monster.posx), static_cast<int>(monster.y));
    }
  }
}

// The cells a monster marks: a chaser its cell in CollideList (and, climbing out of a hole, the
// rim above and the one on its side); a walker its cell in MonsterList; a trapped chaser none.
World::MonsterMarks World::MarksOf(const Monster& monster) const {
  MonsterMarks marks;
  const auto add = [&marks](int column, int row) {
    if (InGrid(column, row)) marks.cells[marks.count++] = CellIndex(column, row);
  };
  const int column = monster.Column();
  const int row = monster.BodyRow();
  marks.walker = !monster.IsChaser();
  if (monster.IsChaser() && monster.Caught) return marks;
  add(column, row);
  if (marks.walker || !monster.ClimbingOut) return marks;
  add(column, row - 1);
  if (monster.MoveDirection == kMoveLeft) add(column - 1, row - 1);
  if (monster.MoveDirection == kMoveRight) add(column + 1, row - 1);
  return marks;
}

// Several monsters may share a cell: each marked cell counts its monsters, and the mark goes
// when the last one leaves.
void World::ApplyMarks(const MonsterMarks& marks, int change) {
  CountGrid& grid = marks.walker ? grids_.MonsterList : grids_.CollideList;
  std::vector<int>& counts = marks.walker ? walkerMarkCounts_ : chaserMarkCounts_;
  for (int i = 0; i < marks.count; ++i) {
    const int index = marks.cells[i];
    counts[index] += change;
    grid[index] = counts[index] > 0 ? kMonsterMark : 0;
  }
}

void World::RebuildMonsterMarks() {
  for (const MonsterMarks& marks : monsterMarks_) ApplyMarks(marks, -1);
  monsterMarks_.clear();
  for (const auto& monster : lists_.monsters) {
    monsterMarks_.push_back(MarksOf(*monster));
    ApplyMarks(monsterMarks_.back(), 1);
  }
}

// Within the monsters' pass only the monster that has just moved can change the marks, so
// marking it again gives the grids a rebuild from every monster would.
void World::RemarkMonster(std::size_t moved) {
  if (monsterMarks_.size() != lists_.monsters.size()) {
    RebuildMonsterMarks();
    return;
  }
  ApplyMarks(monsterMarks_[moved], -1);
  monsterMarks_[moved] = MarksOf(*lists_.monsters[moved]);
  ApplyMarks(monsterMarks_[moved], 1);
}

void World::ClearMonsterMarks() {
  grids_.CollideList.fill(0);
  grids_.MonsterList.fill(0);
  monsterMarks_.clear();
  chaserMarkCounts_.assign(kCells, 0);
  walkerMarkCounts_.assign(kCells, 0);
  monstersChanged_ = true;
}

// The rule runs over every pair of free chasers after each monster's move, and it only ever
// blocks a way until the blocked chaser's own next move opens all four again. Between two moves
// only the monster that moved has changed, so only the pairs that hold it can block anything
// new; every pair is checked when the list itself has changed. A pair can only block when the
// two stand near each other, so the neighbour search hands over the few monsters around, in the
// list's order: the same pairs, blocked in the same order, as the walk over the whole list.
void World::ApplySpacing(std::size_t moved, bool allPairs) {
  ObjectList<Monster>& monsters = lists_.monsters;
  if (spacingSearch_ == SpacingSearch::kNeighbours) {
    if (spacing_.Covers(monsters.size())) {
      spacing_.Move(moved, *monsters[moved]);
    } else {
      spacing_.Rebuild(monsters);
    }
  }
  const auto free = [](const Monster& monster) { return monster.IsChaser() && !monster.Caught; };
  const auto block = [](Monster& chaser, const Monster& other) {
    if (InTheWay(chaser, other)) chaser.MoveAllowed[chaser.MoveDirection] = false;
  };
  if (allPairs) {
    for (const auto& chaser : monsters) {
      if (!free(*chaser)) continue;
      for (std::size_t other : SpacingCandidates(*chaser)) {
        if (free(*monsters[other])) block(*chaser, *monsters[other]);
      }
    }
    return;
  }
  Monster& mover = *monsters[moved];
  if (!free(mover)) return;
  for (std::size_t index : SpacingCandidates(mover)) {
    Monster& other = *monsters[index];
    if (!free(other)) continue;
    block(mover, other);
    block(other, mover);
  }
}

const std::vector<std::size_t>& World::SpacingCandidates(const Monster& monster) {
  if (spacingSearch_ == SpacingSearch::kNeighbours) {
    spacing_.Near(monster, spacingCandidates_);
    return spacingCandidates_;
  }
  spacingCandidates_.resize(lists_.monsters.size());
  for (std::size_t i = 0; i < spacingCandidates_.size(); ++i) spacingCandidates_[i] = i;
  return spacingCandidates_;
}

void World::BombKills() {
  for (const auto& bomb : lists_.bombs) {
    if (!bomb->Exploding || !bomb->BlastStarted) continue;
    for (const auto& monster : lists_.monsters) {
      // A monster already dying is not killed, and brought back, a second time.
      if (monster->Dying) continue;
      if (WithinBlast(bomb->column, bomb->row, monster->Column(), monster->BodyRow())) {
        KillByBlast(*monster);
      }
    }
  }
}

void World::KillByBlast(Monster& monster) {
  game_.Score += kBlastKillScore;
  if (monster.IsChaser()) ScheduleRespawn(monster);
  if (monster.Caught) {
    for (const auto& trap : lists_.traps) {
      if (trap->Triggered && trap->column == monster.Column() && trap->row == monster.BodyRow()) {
        trap->MarkDead();
        break;
      }
    }
  }
  monster.Dying = true;
  monster.DrawScale = 0;
  platform::GameRandom& random = context_.random;
  double vx = 2 + random.Next() % 3;  // pixels per tick
  if (random.Next() % 2 == 1) vx = -vx;
  const double vy = -(4 + random.Next() % 3);
  lists_.flyingBodies.push_back(std::make_unique<FlyingBody>(
      context_, *assets_, monster.posx, monster.y, vx, vy, monster.MonsterKind));
}

void World::RemoveDeadMonsters() {
  for (const auto& monster : lists_.monsters) {
    if (!monster->Dying || monster->DrawScale > 0) continue;
    game_.Score += kRemovalScore;
    if (monster->CarryingGem && monster->CarriedGemCode != 0) GemGivenUp(*monster);
    monster->MarkDead();
    monstersChanged_ = true;
  }
  RemoveDead(lists_.monsters);
}

}  // namespace vantrel
