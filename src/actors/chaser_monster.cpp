// The chasing monster: its step, its decisions and moves, holes, teleports and gems.
#include "actors/chaser_monster.h"

#include <algorithm>

#include "actors/movement.h"
#include "actors/object_assets.h"
#include "effects/trig_tables.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "render/animation.h"

namespace vantrel {

namespace {

constexpr int kCentredWithin = 5;         // pixels from the cell's centre lines
constexpr double kBodyLine = 20;          // pixels above the feet: the body's centre line
constexpr double kDecisionInterval = 30;  // ticks between forced decisions
constexpr double kHoleHold = 300;         // ticks in a hole before climbing out
constexpr double kClimbRise = 40;         // pixels: out of the hole onto its rim
constexpr int kClimbAngleRight = 145;     // degrees along the arc out of a hole
constexpr int kClimbAngleLeft = 215;
constexpr double kCentringPull = 3;    // pixels per tick toward the column's centre
constexpr double kShrinkSpeed = 0.05;  // drawing scale per tick of a dying chaser
constexpr int kTeleportReachX = 10;    // pixels from the entrance cell's centre
constexpr int kTeleportReachY = 14;
constexpr int kDropChance = 7;  // one new cell in this many gets the gem on floor
constexpr int kHoleFallScore = 5;

bool IsHole(int code) {
  return code == kTileHoleOpen || code == kTileHoleClosing;
}

int RandomFrame(const Animation& animation, platform::GameRandom& random) {
  // An animation without frames (not loaded) has no frame to start on.
  return animation.frameCount > 0 ? random.Next() % animation.frameCount : 0;
}

bool AtEnd(const Animation& animation) {
  return animation.currentFrame >= animation.frameCount;
}

}  // namespace

ChaserMonster::ChaserMonster(WorldContext& context, const ObjectAssets& assets, int column, int row,
                             int group)
    : Monster(context, kChaserKind, assets.Chaser().params.Height,
              assets.Chaser().params.CollideRect_Width, assets.Chaser().params.CollideRect_Height),
      assets_(assets) {
  const ChaserParams& params = assets.Chaser().params;
  vx_run_ground = params.vx_run_ground;
  vx_run_ice = params.vx_run_ice;
  vy_climbup = params.vy_climbup;
  vy_climbdown = params.vy_climbdown;
  vy_maxfall = params.vy_maxfall;
  vy_fall = params.vy_fall;
  vy_startfall = params.vy_startfall;
  const ChaserSprites& sprites = assets.Chaser().sprites;
  Anim.Appear = sprites.Appear.animation;
  Anim.Appear2 = sprites.Appear2.animation;
  Anim.Teleport = sprites.Teleport.animation;
  Anim.Trapped = sprites.Trapped.animation;
  Anim.ClimbUp = sprites.ClimbUp.animation;
  Anim.ClimbDown = sprites.ClimbDown.animation;
  Anim.Catch = assets.Common().trapSprites.Catch.animation;
  for (int side = 0; side < 2; ++side) {
    Anim.Run[side] = sprites.Run.animation;
    Anim.Stand_Ground[side] = sprites.Stand_Ground.animation;
    Anim.Stand_Ladder[side] = sprites.Stand_Ladder.animation;
    Anim.Stand_HBar[side] = sprites.Stand_HBar.animation;
    Anim.Fall[side] = sprites.Fall.animation;
    Anim.ClimbSide[side] = sprites.ClimbSide.animation;
    Anim.Scramble[side] = sprites.Scramble.animation;
    Anim.Jump[side] = sprites.Jump.animation;
  }
  // Drawn one after the other, so that chasers side by side do not run in step.
  Anim.Run[0].currentFrame = RandomFrame(Anim.Run[0], context.random);
  Anim.Run[1].currentFrame = RandomFrame(Anim.Run[1], context.random);
  RespawnGroup = group;
  Appearing = true;
  Place(column * 40 + 20, row * 40 + 40);
}

void ChaserMonster::Place(double x, double feet) {
  SetPosition(x, feet);
  vy = vy_startfall;
  FloorLine = static_cast<int>(feet);
  HitCeiling = false;
}

void ChaserMonster::SetTeleportFrame(double frame) {
  TeleportFrame = frame;
  Anim.Teleport.currentFrame = frame;
}

void ChaserMonster::CellAndFootRow() {
  column = Column();
  row = FootRow();
}

void ChaserMonster::CellAndBodyRow() {
  column = Column();
  row = BodyRow();
}

// Against the column's centre and the row's centre line. The row is measured at the body's
// centre line, 20 pixels above the feet, so that a chaser standing on a floor line is centred
// whatever the height its sprite is drawn at.
bool ChaserMonster::Centred() const {
  return CellCentreOffset(column, posx, 0) < kCentredWithin &&
         CellCentreOffset(row, posy_ground - kBodyLine, 0) < kCentredWithin;
}

bool ChaserMonster::Marked(int c, int r) const {
  return (c == ownMarkColumn_ && r == ownMarkRow_) ||
         CollideListAt(context_.grids, c, r) == kMonsterMark;
}

void ChaserMonster::PullToColumnCentre(double dt) {
  posx = movement::CentreOnCell(posx, kCentringPull, dt);
}

// It stands still until the hero has first moved, while he dies or leaves, while trapped and on
// a decoy; the decision, the move and the fall run only once it has appeared and is not
// teleporting.
void ChaserMonster::Update() {
  const GameState& game = context_.game;
  const LevelGrids& grids = context_.grids;
  const double dt = game.StepTicks;
  ownMarkColumn_ = ownMarkRow_ = -1;
  CellAndFootRow();
  if (Anim.Appear.currentFrame == Anim.Appear.frameCount) Appearing = false;
  if (column == game.ChaseTargetColumn && row == game.ChaseTargetRow) {
    if (game.TargetIsDecoy && Centred()) Waiting = true;
  } else {
    Waiting = false;
  }
  if (game.HeroDying || game.HeroInExit || Caught || game.HeroNotMoved) Waiting = true;
  if (IsHole(LevelAt(grids, column, row)) && !OnGround && !InHole) {
    InHole = true;
    HoleTimer = kHoleHold;
    ClimbingOut = false;
    ClimbOffsetX = ClimbOffsetY = 0;
    context_.game.Score += kHoleFallScore;
  }
  // On another chaser's head it stays put rather than walk off it sideways.
  const int below = LevelAt(grids, column, row + 1);
  if (Centred() && Marked(column, row + 1) && !IsHole(below) && below != kTileLadder &&
      below != kTileHBar && !OnLadder && !OnHBar) {
    MoveAllowed[kMoveLeft] = MoveAllowed[kMoveRight] = false;
  }
  if (dt != 0) {
    vx = 0;
    if (!Dying) {
      CellAndBodyRow();
      TeleportRule();
      CellAndFootRow();
      if (InHole) HoleRule();
      if (!Appearing && !Teleporting) {
        if (OnGround) DecideAndMove();
        if (!ClimbingOut) Physics();
      }
    } else {
      DrawScale = std::max(0.0, DrawScale - kShrinkSpeed * dt);
    }
  }
  MoveAllowed = {true, true, true, true};
  CellAndBodyRow();
  if (!Caught) GemRule();
  UpdateRect();
  previousColumn = Column();
  previousRow = BodyRow();
}

void ChaserMonster::DecideAndMove() {
  MovingRight = MovingLeft = ClimbingUp = ClimbingDown = false;
  if (Waiting) return;
  // In a hole it plans from the rim above, where it will stand once out.
  const double lift = InHole ? kCellSize : 0;
  if (InHole) {
    row -= 1;
    posy_ground -= lift;
    y -= lift;
  }
  if (!ClimbingOut) {
    DecisionTimer -= context_.game.StepTicks;
    const bool centred = Centred();
    CellAndBodyRow();
    if (centred || DecisionTimer <= 0) {
      DecisionTimer = kDecisionInterval;
      Decide();
    }
  }
  posy_ground += lift;
  y += lift;
  CellAndFootRow();
  const bool allowed = MoveDirection < 0 || MoveAllowed[MoveDirection];
  if (!InHole && allowed) MoveStep(MoveDirection);
}

// A search that finds nothing leaves it standing until the next decision. A target no way leads
// to leaves it settled where it is, rather than trying one way after another for ever, until the
// target comes where it can follow; only out of a hole it climbs all the same.
void ChaserMonster::Decide() {
  const GameState& game = context_.game;
  const RouteQuery query{context_.grids, column, row, game.ChaseTargetRow};
  if (!InHole && !RouteReaches(query, game.ChaseTargetColumn, scratch_)) {
    MoveDirection = kMoveNone;
    Route = RouteChoice{};
    return;
  }
  MoveDirection =
      DecideDirection(query, posx, game.ChaseTargetX, game.ChaseTargetColumn, scratch_, Route);
}

void ChaserMonster::MoveStep(int direction) {
  const LevelGrids& grids = context_.grids;
  const double dt = context_.game.StepTicks;
  switch (direction) {
    case kMoveLeft:
    case kMoveRight: {
      const bool left = direction == kMoveLeft;
      MovingLeft = left;
      MovingRight = !left;
      FacingLeft = left;
      const int side = Facing();
      Animation& shown = OnLadder ? Anim.ClimbSide[side]
                         : OnHBar ? Anim.Scramble[side]
                                  : Anim.Run[side];
      AdvanceAnimation(shown, dt, shown.speed, true, true);
      const bool onIce = OnGround && LevelAt(grids, column, row + 1) == kTileIce;
      const double speed = onIce ? vx_run_ice : vx_run_ground;
      vx = left ? -speed : speed;
      break;
    }
    case kMoveUp: {
      ClimbingUp = true;
      ClimbingDown = false;
      const bool roomAbove = !IsSolid(LevelAt(grids, column, row - 1), 0);
      if (OnLadder && roomAbove) AdvanceAnimation(Anim.ClimbUp, dt, Anim.ClimbUp.speed, true, true);
      if (LevelAt(grids, column, row) == kTileLadder) {
        OnLadder = true;
        if (roomAbove) {
          posy_ground -= vy_climbup * dt;
          PullToColumnCentre(dt);
        }
      }
      CellAndFootRow();
      break;
    }
    case kMoveDown: {
      ClimbingUp = false;
      ClimbingDown = true;
      if (OnLadder) {
        AdvanceAnimation(Anim.ClimbDown, dt, Anim.ClimbDown.speed, true, true);
      } else if (LevelAt(grids, column, row + 1) == kTileLadder &&
                 (row + 1) * kCellSize <= posy_ground) {
        // Onto the ladder below: one pixel down puts the feet in its top cell.
        OnLadder = true;
        posy_ground += 1;
        CellAndFootRow();
      }
      if (OnLadder && LevelAt(grids, column, row) == kTileLadder) {
        posy_ground += vy_climbdown * dt;
        PullToColumnCentre(dt);
      }
      if (OnHBar && !IsSolid(LevelAt(grids, column, row + 1), 0) && !Marked(column, row + 1)) {
        OnHBar = false;
        if (posy_ground == (row + 1) * kCellSize) posy_ground += 1;
      }
      break;
    }
    default:
      break;
  }
  y = posy_ground - Height;
}

// In its hole: held while the target stands on it, then out over the rim on the side it is
// heading for, once that side and the rim are free.
void ChaserMonster::HoleRule() {
  const GameState& game = context_.game;
  const LevelGrids& grids = context_.grids;
  if (!ClimbingOut) {
    const bool heldDown = column == game.ChaseTargetColumn && row == game.ChaseTargetRow + 1;
    if (!heldDown) HoleTimer -= game.StepTicks;
    if (HoleTimer <= 0) {
      HoleTimer = 0;
      const int above = LevelAt(grids, column, row - 1);
      const bool rimFree = !Marked(column, row - 1) &&
                           LevelAt(grids, column, row) == kTileHoleOpen && !IsSolid(above, 0) &&
                           !IsHole(above) && !heldDown;
      const bool sidesFree =
          rimFree && !Marked(column - 1, row - 1) && !Marked(column + 1, row - 1);
      if (sidesFree && (MoveDirection == kMoveRight || MoveDirection == kMoveLeft)) {
        const bool left = MoveDirection == kMoveLeft;
        ClimbingOut = true;
        Anim.Jump[0].currentFrame = Anim.Jump[1].currentFrame = 0;
        FacingLeft = left;
        MovingLeft = left;
        MovingRight = !left;
      }
    }
  }
  if (ClimbingOut) ClimbOut();
}

// The arc from the hole to its rim, waiting for the Jump's take-off frame; once risen and the
// jump played out, it stands on the rim beside the hole.
void ChaserMonster::ClimbOut() {
  const double dt = context_.game.StepTicks;
  const double jumpFrame = assets_.Chaser().params.jump_frame;
  const bool tookOff =
      Anim.Jump[0].currentFrame > jumpFrame || Anim.Jump[1].currentFrame > jumpFrame;
  const double speed = tookOff ? assets_.Chaser().params.jump_speed : 0;
  const int angle = MoveDirection == kMoveLeft ? kClimbAngleLeft : kClimbAngleRight;
  // The rise first: the step that brings it up to the rim carries it no farther sideways.
  ClimbOffsetY = std::max(-kClimbRise, ClimbOffsetY + speed * CosTable()[angle] * dt);
  if (ClimbOffsetY > -kClimbRise) ClimbOffsetX += speed * SinTable()[angle] * dt;
  if (ClimbOffsetY == -kClimbRise && (AtEnd(Anim.Jump[0]) || AtEnd(Anim.Jump[1]))) {
    Waiting = false;
    InHole = false;
    ClimbingOut = false;
    Place(column * kCellSize + 20 + ClimbOffsetX, row * kCellSize);
  }
}

void ChaserMonster::TeleportRule() {
  const LevelGrids& grids = context_.grids;
  const int here = LevelAt(grids, column, row);
  if (!Teleporting && IsTeleportIn(here) && CellCentreOffset(column, posx, 0) <= kTeleportReachX &&
      CellCentreOffset(row, y, 0) <= kTeleportReachY) {
    Teleporting = true;
    TeleportPhaseIn = true;
    SetTeleportFrame(0);
    Place(column * kCellSize + 20, row * kCellSize + kCellSize);
  }
  if (TeleportPhaseIn && AtEnd(Anim.Teleport)) {
    const int exitCode = LevelAt(grids, column, row) + kTeleportPairOffset;
    // Rows then columns, the first free exit; none free keeps it waiting at the entrance.
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        if (LevelAt(grids, c, r) != exitCode || Marked(c, r)) continue;
        Place(c * kCellSize + 20, (r + 1) * kCellSize);
        EntranceReacted = false;
        CellAndBodyRow();
        r = kRows;
        break;
      }
    }
  }
  if (Teleporting && !TeleportPhaseIn && Anim.Teleport.currentFrame <= 0) Teleporting = false;
}

// Takes a gem it walks into; puts it down in a new cell above a hole, or now and then on floor.
void ChaserMonster::GemRule() {
  LevelGrids& grids = context_.grids;
  if (!InGrid(column, row)) return;
  const bool newCell = column != previousColumn || row != previousRow;
  uint16_t& item = grids.ItemLayer[CellIndex(column, row)];
  if (!CarryingGem) {
    if (IsGem(item) && newCell && (MoveDirection == kMoveLeft || MoveDirection == kMoveRight) &&
        OnGround) {
      CarryingGem = true;
    }
    return;
  }
  if (!newCell) return;
  const int here = LevelAt(grids, column, row);
  const int below = LevelAt(grids, column, row + 1);
  bool drop = false;
  if (IsHole(below)) {
    drop =
        item == 0 && (here == kTileEmpty || here == kTileHiddenLadder) && !Marked(column, row + 1);
  } else {
    drop = here == kTileEmpty && item == 0 && IsSolid(below, 1) &&
           context_.random.Next() % kDropChance == 0;
  }
  if (!drop) return;
  item = static_cast<uint16_t>(CarriedGemCode);
  CarryingGem = false;
}

void ChaserMonster::UpdateRect() {
  double x = posx;
  double feet = posy_ground;
  if (ClimbingOut) {
    // The body counts as on the rim once a third of the jump has played.
    const int third = Anim.Jump[0].frameCount / 3;
    if (Anim.Jump[0].currentFrame < third && Anim.Jump[1].currentFrame < third) return;
    feet -= kClimbRise;
    x += MoveDirection == kMoveLeft ? -kCellSize : MoveDirection == kMoveRight ? kCellSize : 0;
  }
  Rect = {static_cast<int>(x - CollideWidth / 2), static_cast<int>(feet - CollideHeight),
          static_cast<int>(x + CollideWidth / 2), static_cast<int>(feet)};
}

}  // namespace vantrel
