// Where and when killed chasers come back: the respawn points of the ten groups and the queue of
// chasers whose group has no point.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace platform {
class GameRandom;
}

namespace vantrel {

constexpr double kRespawnDelay = 150;  // ticks between a death (or a return) and the next return

struct RespawnPoint {
  int column = 0;
  int row = 0;
  int pending = 0;               // chasers still to come back here
  double timer = kRespawnDelay;  // ticks to the next return
};

struct QueuedRespawn {
  int column = 0;
  int row = 0;
  double timer = kRespawnDelay;
};

class Respawns {
 public:
  // Creates a chaser of a respawn group at a cell.
  using SpawnChaser = std::function<void(int column, int row, int group)>;

  void Clear();
  // A point of `group` (0..9) found at spawning.
  void AddPoint(int group, int column, int row);
  // A chaser of `group` has died: one more comes back at a random point of the group, or, for a
  // group without points (groups of 10 and above have none), at a random cell of `emptyCells`
  // after kRespawnDelay. A level without empty cells has nowhere to bring it back.
  void Schedule(int group, const std::vector<GridCell>& emptyCells, platform::GameRandom& random);
  // Counts every pending return down by `dt`; each one due is created through `spawn`. A queued
  // chaser's group is its place in the queue at that moment.
  void Update(double dt, const SpawnChaser& spawn);

  const std::array<std::vector<RespawnPoint>, kRespawnGroups>& Points() const { return points_; }
  const std::vector<QueuedRespawn>& Queue() const { return queue_; }

 private:
  std::array<std::vector<RespawnPoint>, kRespawnGroups> points_;
  std::vector<QueuedRespawn> queue_;
};

}  // namespace vantrel
