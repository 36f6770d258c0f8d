// The chasing monster: hunts the hero (or the first decoy) along ladders, bars and drops, falls
// into holes and climbs out, carries gems off and comes back at its group's respawn points.
#pragma once

#include "actors/chaser_route.h"
#include "actors/monster.h"
#include "level/hole_record.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;
struct AnimatedSprite;

// The chaser's own copy of every animation it plays; those with two facings keep one copy per
// facing (index 0 facing right, 1 facing left), each advanced only while it is shown.
struct ChaserAnimations {
  Animation Appear, Appear2, Teleport, Trapped, ClimbUp, ClimbDown, Catch;
  Animation Run[2], Stand_Ground[2], Stand_Ladder[2], Stand_HBar[2], Fall[2], ClimbSide[2],
      Scramble[2], Jump[2];
};

// A result of the landing search: whether the fall met a floor this step.
struct LandingResult {
  bool landed = false;
  int floorLine = 0;
};

// The floor a chaser falling from `feet` by `fall` pixels in the column of x lands on, or none
// within the step. Besides the walls it stands on ladders, under bars, on chasers (also on one in
// a hole, and on the rim of its own hole while in one) and on closing holes half grown back. A
// dug hole not yet 39 pixels deep under a chaser (`ownMark` is the cell the chaser marks for
// itself) starts growing shut at once and bears it. Moves `feet` onto the floor or by the fall.
LandingResult ChaserLanding(LevelGrids& grids, HoleList& holes, double x, double& feet, double fall,
                            bool inHole, int ownMarkColumn, int ownMarkRow);

class ChaserMonster : public Monster {
 public:
  // Appearing at (column, row): centred in the cell, feet on its floor line. `group` is the
  // respawn group 0..9 (10 and above for chasers back from the respawn queue). The two runs
  // start on frames drawn from the shared generator, so chasers do not run in step.
  ChaserMonster(WorldContext& context, const ObjectAssets& assets, int column, int row, int group);

  // One world step: waiting, holes, teleports, the decision and the move, the fall, the gems.
  void Update() override;
  // Drawing pass off: advances the animation the state shows. On: draws it without advancing.
  void Render() override;
  void SetTeleportFrame(double frame) override;

  // Centred on x with the feet on `feet`, standing, about to fall if nothing holds it.
  void Place(double x, double feet);

  // Copied from the kind at creation; pixels per tick.
  double vx_run_ground, vx_run_ice, vy_climbup, vy_climbdown, vy_maxfall, vy_fall, vy_startfall;
  bool HitCeiling = false;
  int FloorLine = 0;         // world pixels: the last landing search's floor
  double DecisionTimer = 0;  // ticks to the next forced decision
  double HoleTimer = 100;    // ticks left in a hole
  double ClimbOffsetX = 0;   // pixels along the arc out of a hole
  double ClimbOffsetY = 0;
  RouteChoice Route;  // the last decision's chosen end
  ChaserAnimations Anim;

 private:
  void DecideAndMove();
  void Decide();
  void MoveStep(int direction);
  void Physics();
  void HoleRule();
  void ClimbOut();
  void TeleportRule();
  void GemRule();
  void UpdateRect();

  bool Centred() const;
  bool Marked(int column, int row) const;
  void CellAndFootRow();
  void CellAndBodyRow();
  void PullToColumnCentre(double dt);
  void SupportFromCell();
  int Facing() const { return FacingLeft ? 1 : 0; }
  void Draw(const AnimatedSprite& sprite, Animation& animation, double x, double y, bool loop,
            bool forward, bool mirror);
  void DrawAppearing();
  void DrawCaught();

  const ObjectAssets& assets_;
  RouteScratch scratch_;
  // The cell the physics step has marked for this chaser: it stands for the chaser in the rest
  // of its own step (the world remarks every chaser's cell after it).
  int ownMarkColumn_ = -1;
  int ownMarkRow_ = -1;
};

}  // namespace vantrel
