// A gem lying in the level.
#include "actors/gem.h"

#include <algorithm>

#include "actors/item_drawing.h"
#include "actors/object_assets.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

constexpr double kShrinkRate = 0.07;  // scale per tick once taken

}  // namespace

Gem::Gem(WorldContext& context, const ObjectAssets& assets, double x, double y, int code)
    : Code(code),
      x(x),
      y(y),
      column(CellOf(x)),
      row(CellOf(y)),
      Rect(CentredRect(x, y, assets.Bonus().gems.CollideRect_Width,
                       assets.Bonus().gems.CollideRect_Height)),
      context_(context),
      assets_(assets) {
  // Every kind's animation gets its start frame, as if each were kept; only its own is shown.
  const auto& sprites = assets_.Bonus().gemSprites;
  for (int kind = 0; kind < kGemKinds; ++kind) {
    Animation start = RandomStart(sprites[kind], context_.random);
    if (kind == Code - kGemFirst) animation_ = start;
  }
}

void Gem::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (Dying) DrawScale = std::max(0.0, DrawScale - kShrinkRate * dt);
}

void Gem::Render() {
  if (!IsGem(static_cast<unsigned>(Code))) return;
  StepOrDraw(context_, assets_.Bonus().gemSprites[Code - kGemFirst].sheet, animation_, x, y, true,
             DrawScale);
}

}  // namespace vantrel
