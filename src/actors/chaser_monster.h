// The chasing monster: hunts the hero (or the first decoy) along ladders, bars and drops, falls
// into holes and climbs out, carries gems off and comes back at its group's respawn points.
#pragma once

#include "actors/monster.h"

namespace vantrel {

class ObjectAssets;

class ChaserMonster : public Monster {
 public:
  // Appearing at (column, row): centred in the cell, feet on its floor line. `group` is the
  // respawn group 0..9 (10 and above for chasers back from the respawn queue).
  ChaserMonster(WorldContext& context, const ObjectAssets& assets, int column, int row, int group);

  void Update() override;
  void Render() override;

 private:
  const ObjectAssets& assets_;
};

}  // namespace vantrel
