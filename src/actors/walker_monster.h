// The walking monster: walks to and fro on its floor, turns at walls and edges and closes the
// holes it walks over; the seeking kind turns toward the hero when it sees him.
#pragma once

#include "actors/monster.h"
#include "render/texture.h"

namespace vantrel {

class ObjectAssets;

class WalkerMonster : public Monster {
 public:
  // `code` is the spawn code (142 and 144 start walking left, 143 and 145 right), `kind`
  // kWalkerKind or kSeekingWalkerKind. A seeking walker draws its own speed from the shared
  // generator, so two of them side by side drift apart.
  WalkerMonster(WorldContext& context, const ObjectAssets& assets, int column, int row, int code,
                int kind);

  // One step: the turn in progress, the walking decision, the move along the floor and the
  // closing of a shallow hole underfoot. A walker never falls and never climbs.
  void Update() override;
  // Drawing pass off: plays the turn on by the step. On: draws the turn or the run.
  void Render() override;

  double SpeedFactor = 1;  // the walk and its animations run at this share of the INI speed
  double vx_run_ground;    // pixels per tick
  double vx_run_ice;       // pixels per tick

  // Replaces the run and the turn as they are (their speeds already scaled); the turn is set to
  // the way the walker faces.
  void SetAnimations(const Animation& run, const Animation& turn);
  const Animation& RunState() const { return run_; }
  // Its position is the facing: NumFrames faces left, 0 right, anything between is a turn.
  const Animation& TurnState() const { return turn_; }

 private:
  void Decide(int column, int footRow);
  void Step(int direction);
  bool TargetBehind(int column) const;
  void Walk();
  void CloseHoleUnderfoot(int column, int footRow);

  const ObjectAssets& assets_;
  Animation run_;
  Animation turn_;
};

}  // namespace vantrel
