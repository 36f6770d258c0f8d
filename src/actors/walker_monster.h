// The walking monster: walks to and fro on its floor, turns at walls and edges and closes the
// holes it walks over; the seeking kind turns toward the hero when it sees him.
#pragma once

#include "actors/monster.h"

namespace vantrel {

class ObjectAssets;

class WalkerMonster : public Monster {
 public:
  // `code` is the spawn code (142 and 144 start walking left, 143 and 145 right), `kind`
  // kWalkerKind or kSeekingWalkerKind.
  WalkerMonster(WorldContext& context, const ObjectAssets& assets, int column, int row, int code,
                int kind);

  void Update() override;
  void Render() override;

 private:
  const ObjectAssets& assets_;
};

}  // namespace vantrel
