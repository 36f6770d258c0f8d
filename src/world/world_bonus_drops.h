// The bonus drop rule: which bonus each drop makes, so that a life comes now and then among the
// score bonuses, and the order in which the drop cells pop up.
#pragma once

#include <vector>

namespace platform {
class GameRandom;
}

namespace vantrel {

struct GameState;

constexpr double kDropDelayStep = 5;  // ticks between the bonuses of one last gem

// The kind of the next bonus (0 life, 1..9 score) for `world`, moving the counters of `game` on:
// once enough levels have started since the last life, every drop counts down to the next one.
int NextBonusKind(GameState& game, int world, platform::GameRandom& random);

// The delays 5, 10, 15, ... ticks, one per drop cell, dealt to the cells in random order.
std::vector<double> DealDropDelays(int cells, platform::GameRandom& random);

}  // namespace vantrel
