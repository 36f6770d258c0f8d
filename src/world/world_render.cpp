// The world's three drawing layers.
#include <algorithm>

#include "effects/effects_manager.h"
#include "level/game_state.h"
#include "level/world_context.h"
#include "render/renderer.h"
#include "world/world.h"
#include "world/world_camera.h"
#include "world/world_messages.h"

namespace vantrel {

namespace {

template <class T>
void DrawList(const ObjectList<T>& list) {
  for (const auto& object : list) object->Render();
}

}  // namespace

void World::RenderLayer(int layer) {
  game_.DrawingPass = true;
  // Nothing of the level shows over the status panel, not even where its top edge is open.
  Renderer& renderer = context_.renderer;
  const int clip = renderer.ClipBottom();
  renderer.SetClipBottom(kStatusPanelTop);
  switch (layer) {
    case 1:
      // Under the blocks of map layer 2, so that a gem inside a block is hidden by it.
      DrawList(lists_.pointers);
      DrawList(lists_.bonuses);
      DrawList(lists_.gems);
      DrawList(lists_.pickups);
      DrawList(lists_.decoys);
      DrawList(lists_.bombs);
      break;
    case 0:
      DrawList(lists_.ladders);
      DrawList(lists_.exits);
      DrawList(lists_.teleportEntrances);
      DrawList(lists_.teleportExits);
      DrawList(lists_.monsters);
      DrawList(lists_.flyingBodies);
      if (hero_ && !(hero_->Dead && hero_->Fade <= 0)) hero_->Render();
      DrawList(lists_.traps);
      for (const auto& piece : pieces_) {
        if (piece) piece->Render();
      }
      DrawList(lists_.tombstones);
      effects_->DrawEffects(1);
      break;
    case 2: {
      effects_->DrawEffects(0);
      messages_->DrawLetters();
      renderer.SetClipBottom(clip);  // the veil darkens the whole screen
      // Whole opacity steps: at 100 percent the product's rounding leaves no invisible veil.
      const int veil = static_cast<int>(std::min(255.0, 255 - 2.55 * game_.FadePercent));
      if (veil > 0) {
        renderer.SetBlend(kNormalBlend);
        renderer.FillScreen(static_cast<uint32_t>(veil) << 24);
      }
      break;
    }
    default:
      break;
  }
  renderer.SetClipBottom(clip);
  game_.DrawingPass = false;
}

}  // namespace vantrel
