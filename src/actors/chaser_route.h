// The chaser's route planning: where along its row a climb or a drop starts that brings it nearer
// the row of its target. Free functions over the lasting grid, so that holes never change a plan.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

struct LevelGrids;

// A column where a vertical move can start on body row fromRow and end on row toRow.
struct RouteCandidate {
  int column = 0;
  int fromRow = 0;
  int toRow = 0;

  friend bool operator==(const RouteCandidate&, const RouteCandidate&) = default;
};

// Kind 1 wants an end at or above the target's row (or, climbing, the highest reachable);
// kind 2, the fallback, takes the shortest move of any end.
enum class RouteKind { kToTarget = 1, kShortest = 2 };

// What a search found: the way to walk (left, right, or up / down where the move starts in the
// chaser's own column; kMoveNone when nothing was found) and the chosen end.
struct RouteChoice {
  bool found = false;
  int direction = -1;
  int targetColumn = 0;
  int targetRow = 0;
};

// The lists a search fills, kept by each chaser so that a decision allocates nothing.
struct RouteScratch {
  std::vector<RouteCandidate> up;
  std::vector<RouteCandidate> down;
  std::vector<uint8_t> seen;  // per cell: already reached by the reach test
  std::vector<int> queue;     // cell indices still to spread from
};

// Where the chaser stands (its column and body row) and the row it wants to reach.
struct RouteQuery {
  const LevelGrids& grids;
  int column;
  int row;
  int targetRow;
};

// Ladders reachable along the row, each with the ends where a climb can stop: the cell above
// the ladder's top, and every rung beside a floor, another ladder or a hand bar.
RouteChoice SearchUp(const RouteQuery& query, RouteKind kind, RouteScratch& scratch);
// Drops and ladders down, reachable along the row up to and including the first gap: where a
// fall lands, and (near the target's row) the ladder and bar cells one can step off from.
RouteChoice SearchDown(const RouteQuery& query, RouteKind kind, RouteScratch& scratch);

// A whole decision for a chaser at x: toward the target's row by a climb or a drop, or, on the
// target's row, straight at targetX when the floor between is clear (else down, then up, then any
// drop). Returns the way to go (kMoveNone when nothing was found); `route` gets the chosen end.
int DecideDirection(const RouteQuery& query, double x, double targetX, int targetColumn,
                    RouteScratch& scratch, RouteChoice& route);

// Whether a chaser standing at the query's cell can ever come to (targetColumn, targetRow) over
// the lasting grid: along floors and bars, up and down ladders, down every drop and through
// teleports. Generous where in doubt (a target outside the grid or inside a block, as a hero
// falling through his own hole is, counts as reached), so that only a target no way leads to
// makes a chaser settle.
bool RouteReaches(const RouteQuery& query, int targetColumn, RouteScratch& scratch);

// Whether a chaser can stand or walk at (column, row) of the lasting grid: a block, ice or a
// ladder below it, or a ladder or a hand bar in the cell.
bool RouteSupported(const LevelGrids& grids, int column, int row);

}  // namespace vantrel
