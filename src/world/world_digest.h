// A digest of the running world: two runs that end with the same digest ended in the same world
// state, so a replay checked without drawing can be held against one played on screen.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class GameRandom;
}  // namespace platform

namespace vantrel {

class World;
struct LevelGrids;
struct ShellState;

// The grids, the holes, every object's place and state, the gems, score and lives, and the
// generator's state. The level shown last and the lives count too, so that a run which ends a
// level early is told apart from one that ends it as recorded.
uint64_t WorldDigest(World& world, const LevelGrids& grids, const ShellState& shell,
                     const platform::GameRandom& random);

// Sixteen lower-case hex digits.
std::string FormatDigest(uint64_t digest);

}  // namespace vantrel
