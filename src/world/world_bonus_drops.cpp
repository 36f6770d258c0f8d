// Bonus drops and the last gem.
#include "world/world_bonus_drops.h"

#include <utility>

#include "actors/object_assets.h"
#include "audio/sound_system.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "world/world.h"
#include "world/world_messages.h"

namespace vantrel {

namespace {

constexpr int kScoreKindsPerWorld = 3;
constexpr int kLevelBonus = 100;  // points per level index when the last gem is taken
constexpr double kHintX = 400;    // screen pixels: where hints drop to
constexpr double kHintY = 296;
constexpr int kHintHoldTime = 210;  // ticks

}  // namespace

// The life countdown moves only once a life is due, and it drops before it is tested. With
// DropsBeforeLife at 4, three score bonuses come first and the fourth drop is the life. ForceLife
// empties the countdown but does not skip the wait for enough levels.
int NextBonusKind(GameState& game, int world, platform::GameRandom& random) {
  const bool lifeDue = game.LevelsSinceLife >= game.LevelsBeforeLife;
  if (lifeDue) game.DropsBeforeLife -= 1;
  if (game.ForceLife) game.DropsBeforeLife = 0;
  if (game.DropsBeforeLife <= 0 && lifeDue) {
    game.LevelsBeforeLife = RandomRange(2, 3, 1, random);
    game.LevelsSinceLife = 0;
    game.DropsBeforeLife = RandomRange(4, 8, 1, random);
    return kLifeBonus;
  }
  // Worlds outside 0..2 have no bonuses of their own; they drop world 0's.
  const int firstKind = (world >= 0 && world <= 2 ? world : 0) * kScoreKindsPerWorld + 1;
  // World 2 starts at 2 * 3 + 1 = 7, so its kinds are 7 to 9.
  return firstKind + random.Next() % kScoreKindsPerWorld;
}

std::vector<double> DealDropDelays(int cells, platform::GameRandom& random) {
  std::vector<double> delays;
  for (int i = 0; i < cells; ++i) delays.push_back(kDropDelayStep * (i + 1));
  // Each place swaps with itself or a later one, so every delay is still dealt exactly once. The
  // loop stops one short of the end, which keeps the divisor at 2 or more, and zero cells give an
  // empty list.
  for (int i = 0; i + 1 < cells; ++i) {
    const int pick = i + random.Next() % (cells - i);
    std::swap(delays[i], delays[pick]);
  }
  return delays;
}

void World::DropBonus(double x, double feet, double delay) {
  const int kind = NextBonusKind(game_, context_.shell.CurrentWorld, context_.random);
  const BonusParams& params = assets_->Bonus().bonus;
  // Score kinds start at 1, so kind 1 reads entry 0; the life, kind 0, must not reach that table.
  const int height = kind == kLifeBonus ? params.Life_Height : params.Score_Height[kind - 1];
  auto bonus = std::make_unique<Bonus>(context_, *assets_, x, feet, 0, height, delay, kind);
  bonus->Init();
  lists_.bonuses.push_back(std::move(bonus));
}

void World::LastGemTaken(bool byHero) {
  Play(SoundEffect::kLastGem);
  if (byHero) {
    if (HasLockedExit()) {
      ShowMessage(assets_->Hints().Key, kHintX, kHintY, kHintHoldTime);
    } else {
      ShowExitHint();
    }
  }
  // Level index 7 adds 700 points, index 0 none.
  game_.Score += kLevelBonus * context_.shell.CurrentLevelIndex;
  const std::vector<GridCell>& cells = grids_.BonusDropCells;
  const std::vector<double> delays =
      DealDropDelays(static_cast<int>(cells.size()), context_.random);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The middle of the cell's bottom edge: column 3, row 5 gives x 140 and feet 240.
    DropBonus(cells[i].column * kCellSize + 20, cells[i].row * kCellSize + 40, delays[i]);
  }
}

// Goes by the exit's Code, not by its Unlocked flag.
bool World::HasLockedExit() const {
  for (const auto& exit : lists_.exits) {
    if (exit->Code == kTileLockedExit) return true;
  }
  return false;
}

void World::ShowExitHint() {
  const auto& texts = assets_->Hints().Exit;
  ShowMessage(texts[context_.random.Next() % texts.size()], kHintX, kHintY, kHintHoldTime);
}

}  // namespace vantrel
