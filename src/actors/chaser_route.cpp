// The chaser's route search.
#include "actors/chaser_route.h"

#include <cstdlib>

#include "actors/monster.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"

namespace vantrel {

namespace {

constexpr int kLastScanColumn = kColumns;  // the right scan may look at the border column 40
constexpr int kDropScanEnd = kRows + 1;    // a fall is followed down to the border row 30
constexpr int kFarAway = 1111;             // columns: farther than any candidate

int S(const LevelGrids& grids, int column, int row) {
  return StaticLevelAt(grids, column, row);
}

// Blocks, concrete and ice, also a false block: what a chaser cannot walk into.
bool Wall(int code) {
  return code >= kTileBlock && code <= kTileFalseBlock;
}

bool FloorOrLadder(int code) {
  return IsSolidBlock(code) || code == kTileLadder;
}

bool LadderOrBar(int code) {
  return code == kTileLadder || code == kTileHBar;
}

// Every end of the ladder in `column` above the row.
void CollectUp(const RouteQuery& query, int column, std::vector<RouteCandidate>& out) {
  const LevelGrids& grids = query.grids;
  const int r = query.row;
  if (S(grids, column, r) != kTileLadder) return;
  for (int d = r - 1; d >= 0; --d) {
    if (S(grids, column, d) != kTileLadder) {
      out.push_back({column, r, d});  // the cell above the ladder's top
      return;
    }
    const int left = S(grids, column - 1, d);
    const int right = S(grids, column + 1, d);
    if (IsSolidBlock(left) || IsSolidBlock(right)) out.push_back({column, r, d});
    if (left == kTileLadder || right == kTileLadder) out.push_back({column, r, d});
    if (S(grids, column - 1, d - 1) == kTileHBar || S(grids, column + 1, d - 1) == kTileHBar) {
      out.push_back({column, r, d});
    }
  }
}

// Where a fall or a climb down `column` ends; exits onto floors and bars count only near the
// target's row (kind 1: at it; kind 2: at it and below it).
void CollectDown(const RouteQuery& query, RouteKind kind, int column,
                 std::vector<RouteCandidate>& out) {
  const LevelGrids& grids = query.grids;
  const int r = query.row;
  const int h = query.targetRow;
  if (IsSolidBlock(S(grids, column, r + 1))) return;
  for (int i = r;;) {
    const int here = S(grids, column, i);
    if (IsSolidBlock(here)) {
      out.push_back({column, r, i - 1});  // landing above the first block
      return;
    }
    if ((kind == RouteKind::kShortest && i >= h) || i == h) {
      if (LadderOrBar(here)) {
        if (FloorOrLadder(S(grids, column - 1, i + 1)) ||
            FloorOrLadder(S(grids, column + 1, i + 1))) {
          out.push_back({column, r, i});
        }
        if (S(grids, column - 1, i) == kTileHBar || S(grids, column + 1, i) == kTileHBar) {
          out.push_back({column, r, i});
        }
      }
    }
    ++i;
    if (i + 1 > kDropScanEnd) return;
    if (kind == RouteKind::kToTarget && i > h + 1) return;
  }
}

enum class Mode { kUp, kDown };

// Picks the end row by the mode's rule, then the nearest column ending there; of equally near
// ones the last visited (the right-hand one) wins.
void Select(const RouteQuery& query, Mode mode, RouteKind kind,
            const std::vector<RouteCandidate>& list, RouteChoice& choice) {
  choice.targetColumn = query.column;
  choice.targetRow = query.row;
  const int h = query.targetRow;
  const auto takeIf = [&](auto&& condition) {
    for (const RouteCandidate& candidate : list) {
      if (!condition(candidate.toRow, choice.targetRow)) continue;
      choice.targetColumn = candidate.column;
      choice.targetRow = candidate.toRow;
    }
  };
  const auto above = [](int to, int target) { return to < target; };
  const auto below = [](int to, int target) { return to > target; };
  if (mode == Mode::kUp) {
    takeIf(above);
    if (kind == RouteKind::kToTarget) {
      takeIf([h](int to, int target) { return to > target && to <= h; });
    } else {
      takeIf(below);
    }
  } else if (kind == RouteKind::kToTarget) {
    takeIf([h](int to, int target) { return to >= target && to <= h; });
  } else {
    takeIf(below);
    takeIf(above);
  }
  int best = kFarAway;
  for (const RouteCandidate& candidate : list) {
    if (candidate.toRow != choice.targetRow) continue;
    const int distance = std::abs(query.column - candidate.column);
    if (distance > best) continue;
    best = distance;
    choice.targetColumn = candidate.column;
  }
}

// Both lists emptied, nothing found, the end where the chaser stands.
RouteChoice BeginSearch(const RouteQuery& query, RouteScratch& scratch) {
  scratch.up.clear();
  scratch.down.clear();
  RouteChoice choice;
  choice.targetColumn = query.column;
  choice.targetRow = query.row;
  return choice;
}

// The finished choice: found, and headed for its column, or up or down where it stands.
RouteChoice Found(RouteChoice choice, int column, int vertical) {
  choice.found = true;
  choice.direction = choice.targetColumn < column   ? kMoveLeft
                     : choice.targetColumn > column ? kMoveRight
                                                    : vertical;
  return choice;
}

}  // namespace

bool RouteSupported(const LevelGrids& grids, int column, int row) {
  return FloorOrLadder(S(grids, column, row + 1)) || LadderOrBar(S(grids, column, row));
}

bool RouteReaches(const RouteQuery& query, int targetColumn, RouteScratch& scratch) {
  const LevelGrids& grids = query.grids;
  const int targetRow = query.targetRow;
  if (!InGrid(targetColumn, targetRow) || !InGrid(query.column, query.row) ||
      IsSolidBlock(S(grids, targetColumn, targetRow))) {
    return true;
  }
  scratch.seen.assign(kCells, 0);
  scratch.queue.clear();
  const auto reach = [&](int c, int r) {
    if (!InGrid(c, r) || IsSolidBlock(S(grids, c, r))) return;
    uint8_t& seen = scratch.seen[CellIndex(c, r)];
    if (seen != 0) return;
    seen = 1;
    scratch.queue.push_back(CellIndex(c, r));
  };
  // Its own cell even where the grid has a block: in a hole it plans from there.
  scratch.seen[CellIndex(query.column, query.row)] = 1;
  scratch.queue.push_back(CellIndex(query.column, query.row));
  for (std::size_t next = 0; next < scratch.queue.size(); ++next) {
    const int c = scratch.queue[next] / kRows;
    const int r = scratch.queue[next] % kRows;
    if (c == targetColumn && r == targetRow) return true;
    const int here = S(grids, c, r);
    reach(c, r + 1);  // a drop, a ladder down, letting go of a bar
    if (RouteSupported(grids, c, r)) {
      reach(c - 1, r);
      reach(c + 1, r);
      if (here == kTileLadder) reach(c, r - 1);
    }
    if (!IsTeleportIn(here)) continue;
    for (int index = 0; index < kCells; ++index) {
      if (grids.StaticLevel[index] == here + kTeleportPairOffset) {
        reach(index / kRows, index % kRows);
      }
    }
  }
  return false;
}

RouteChoice SearchUp(const RouteQuery& query, RouteKind kind, RouteScratch& scratch) {
  const LevelGrids& grids = query.grids;
  const int c0 = query.column;
  const int r = query.row;
  RouteChoice choice = BeginSearch(query, scratch);
  // The chaser's own cell is never a wall to itself: it may stand in a ladder's foot.
  const auto open = [&](int c) {
    return RouteSupported(grids, c, r) && (c == c0 || !Wall(S(grids, c, r)));
  };
  for (int c = c0 - 1; c >= 0 && open(c); --c) CollectUp(query, c, scratch.up);
  for (int c = c0; c <= kLastScanColumn && open(c); ++c) CollectUp(query, c, scratch.up);
  if (scratch.up.empty()) return choice;
  Select(query, Mode::kUp, kind, scratch.up, choice);
  return Found(choice, c0, kMoveUp);
}

RouteChoice SearchDown(const RouteQuery& query, RouteKind kind, RouteScratch& scratch) {
  const LevelGrids& grids = query.grids;
  const int c0 = query.column;
  const int r = query.row;
  RouteChoice choice = BeginSearch(query, scratch);
  // A column without floor is a drop: it is still looked at, and the scan ends after it.
  bool gapSeen = false;
  const auto visit = [&](int c) {
    if (gapSeen || IsSolidBlock(S(grids, c, r))) return false;
    if (!RouteSupported(grids, c, r)) gapSeen = true;
    CollectDown(query, kind, c, scratch.down);
    return true;
  };
  for (int c = c0 - 1; c >= 0 && visit(c); --c) {
  }
  gapSeen = false;
  for (int c = c0; c <= kLastScanColumn && visit(c); ++c) {
  }
  if (scratch.down.empty()) return choice;
  Select(query, Mode::kDown, kind, scratch.down, choice);
  return Found(choice, c0, kMoveDown);
}

int DecideDirection(const RouteQuery& query, double x, double targetX, int targetColumn,
                    RouteScratch& scratch, RouteChoice& route) {
  const auto up = [&](RouteKind kind) { return (route = SearchUp(query, kind, scratch)).found; };
  const auto down = [&](RouteKind kind) {
    return (route = SearchDown(query, kind, scratch)).found;
  };
  if (query.targetRow < query.row) {
    if (!up(RouteKind::kToTarget)) down(RouteKind::kShortest);
  } else if (query.row < query.targetRow) {
    if (!down(RouteKind::kToTarget) && !up(RouteKind::kShortest)) down(RouteKind::kShortest);
  } else if (ClearRowTo(query.grids, query.column, query.row, x, targetX, targetColumn)) {
    route = RouteChoice{};
    return x < targetX ? kMoveRight : x > targetX ? kMoveLeft : kMoveNone;
  } else if (!down(RouteKind::kToTarget) && !up(RouteKind::kToTarget)) {
    down(RouteKind::kShortest);
  }
  return route.direction;
}

}  // namespace vantrel
