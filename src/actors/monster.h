// The layout the two monster classes share: what the world reads and writes of every monster in
// its monster list.
#pragma once

#include <array>

#include "actors/collide_rect.h"
#include "level/game_object.h"

namespace vantrel {

struct LevelGrids;
struct WorldContext;

enum MoveDirection { kMoveNone = -1, kMoveLeft = 0, kMoveRight = 1, kMoveUp = 2, kMoveDown = 3 };

constexpr int kChaserKind = 1;
constexpr int kWalkerKind = 2;
constexpr int kSeekingWalkerKind = 3;

class Monster : public GameObject {
 public:
  // The Teleport animation's position; a teleport exit sets 15 to play it back.
  virtual void SetTeleportFrame(double frame);

  // Centred on x, feet on `feet`, standing, with a fresh collide rectangle.
  void SetPosition(double x, double feet);
  bool IsChaser() const { return MonsterKind == kChaserKind; }
  // The column of posx and the body row (the row of feet - 20).
  int Column() const { return static_cast<int>(posx * 0.025); }
  int BodyRow() const { return static_cast<int>((posy_ground - 20) * 0.025); }
  // The row of the cell the feet stand in (the row of feet - 1).
  int FootRow() const { return static_cast<int>((posy_ground - 1) * 0.025); }

  int MonsterKind;
  int RespawnGroup = 0;
  double posx = 0;
  double posy_ground = 0;
  double y = 0;  // reference point: posy_ground - Height
  double vx = 0;
  double vy = 0;
  int column = 0;
  int row = 0;
  int previousColumn = 0;
  int previousRow = 0;
  int Height;
  int CollideWidth;
  int CollideHeight;
  CollideRect Rect;

  bool OnGround = true;
  bool OnLadder = false;
  bool OnHBar = false;
  bool JustLanded = false;  // the world turns it into a dust cloud and clears it
  bool MovingLeft = false;
  bool MovingRight = false;
  bool FacingLeft = false;
  bool ClimbingUp = false;
  bool ClimbingDown = false;
  int MoveDirection = kMoveNone;
  std::array<bool, 4> MoveAllowed = {true, true, true, true};  // per direction, by the spacing rule
  bool Waiting = false;
  bool Appearing = false;
  bool Teleporting = false;
  bool TeleportPhaseIn = false;
  bool EntranceReacted = false;  // a teleport entrance has reacted to this teleport
  bool InHole = false;
  bool ClimbingOut = false;
  bool Caught = false;  // held by a trap for the rest of the level
  bool CarryingGem = false;
  int CarriedGemCode = 0;
  double GemSparkleTimer = 0;  // ticks
  bool Dying = false;
  double DrawScale = 1;
  double TeleportFrame = 0;

 protected:
  Monster(WorldContext& context, int kind, int height, int collideWidth, int collideHeight);

  WorldContext& context_;
};

// Whether a monster at x in `fromColumn` can see a target at targetX in `targetColumn` along
// `row`: every column from its own to the target's, both included, must be walkable floor (a
// lasting block, ice or ladder below, or a ladder or hand bar in the cell) with nothing solid,
// nor a false block, in the cell itself. Reads the lasting grid, so holes do not hide a target.
bool ClearRowTo(const LevelGrids& grids, int fromColumn, int row, double x, double targetX,
                int targetColumn);

}  // namespace vantrel
