// Respawn points and the respawn queue.
#include "world/world_respawns.h"

#include "platform/random.h"

namespace vantrel {

void Respawns::Clear() {
  for (std::vector<RespawnPoint>& group : points_) group.clear();
  queue_.clear();
}

void Respawns::AddPoint(int group, int column, int row) {
  if (group < 0 || group >= kRespawnGroups) return;
  RespawnPoint point;
  point.column = column;
  point.row = row;
  points_[group].push_back(point);
}

void Respawns::Schedule(int group, const std::vector<GridCell>& emptyCells,
                        platform::GameRandom& random) {
  if (group >= 0 && group < kRespawnGroups && !points_[group].empty()) {
    std::vector<RespawnPoint>& points = points_[group];
    // Only the count changes, not the timer: a point that already owes a return keeps its running
    // countdown, so two deaths at one point come back one after the other, kRespawnDelay apart.
    points[random.Next() % points.size()].pending += 1;
    return;
  }
  if (emptyCells.empty()) return;
  const GridCell& cell = emptyCells[random.Next() % emptyCells.size()];
  QueuedRespawn queued;
  queued.column = cell.column;
  queued.row = cell.row;
  queue_.push_back(queued);
}

void Respawns::Update(double dt, const SpawnChaser& spawn) {
  for (int group = 0; group < kRespawnGroups; ++group) {
    for (RespawnPoint& point : points_[group]) {
      // The timer runs only while a return is pending, so an idle point keeps the full delay for
      // its next death.
      if (point.pending <= 0) continue;
      point.timer -= dt;
      if (point.timer > 0) continue;
      point.pending -= 1;
      point.timer = kRespawnDelay;
      spawn(point.column, point.row, group);
    }
  }
  for (std::size_t i = 0; i < queue_.size();) {
    QueuedRespawn& queued = queue_[i];
    queued.timer -= dt;
    if (queued.timer > 0) {
      ++i;
      continue;
    }
    // Copied out first, because erasing ends the reference. The index then stays put, as the next
    // entry slides into it: two entries due together at the front both spawn with group 0.
    const int column = queued.column;
    const int row = queued.row;
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    spawn(column, row, static_cast<int>(i));
  }
}

}  // namespace vantrel
