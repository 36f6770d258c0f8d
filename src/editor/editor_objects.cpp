// The level's objects in the editing view, drawn with the game's own pictures as the player meets
// them once play has begun: the world shows the hero and the chasers only after they have
// appeared, and an exit only once the gems are taken, so the view draws their first pose itself.
#include "actors/object_assets.h"
#include "editor/editor_screen.h"
#include "editor/palette.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "render/renderer.h"
#include "world/world.h"

namespace vantrel::editor {

namespace {

// A picture the game draws with its centre `height` pixels above the floor of its cell.
struct Picture {
  const AnimatedSprite* sprite = nullptr;
  int height = 0;
  bool mirrored = false;  // facing left
};

Picture PictureOf(const ObjectAssets& assets, uint16_t tile, int world) {
  const WorldAssets& group = assets.WorldGroup();
  if (tile == kTileHeroStart) {
    return {&assets.Common().heroSprites.Stand_Ground, assets.Common().hero.Height};
  }
  if (IsChaserSpawn(tile) && assets.MonsterSpritesLoaded(MonsterGroup::kChaser)) {
    return {&assets.Chaser().sprites.Stand_Ground, assets.Chaser().params.Height};
  }
  if (IsWalkerSpawn(tile) && assets.MonsterSpritesLoaded(MonsterGroup::kWalker)) {
    const bool left = tile == kSpawnWalkerLeft || tile == kSpawnSeekerLeft;
    return {&assets.Walker().sprites.Run, assets.Walker().params.Height, left};
  }
  if (tile == kTileExit) return {&group.exitSprites.Stand, group.exit.ForWorld(world)};
  if (tile == kTileLockedExit) return {&group.exitSprites.Closed, group.exit.ForWorld(world)};
  if (IsTeleportIn(tile)) {
    return {&group.teleportInSprites.Stand, group.teleportIn.ForWorld(world)};
  }
  if (IsTeleportOut(tile)) {
    return {&group.teleportOutSprites.Stand, group.teleportOut.ForWorld(world)};
  }
  return {};
}

}  // namespace

bool EditorScreen::HasPicture(uint16_t tile) const {
  if (!viewLoaded_) return false;
  const Picture picture = PictureOf(parts_.world.Assets(), tile, parts_.state.CurrentWorld);
  return picture.sprite != nullptr && !picture.sprite->sheet.pages.empty();
}

void EditorScreen::DrawObjects() {
  if (!viewLoaded_) return;
  const ObjectAssets& assets = parts_.world.Assets();
  const LevelDocument& level = Level();
  for (int r = 0; r < kViewRows; ++r) {
    for (int c = 0; c < kViewColumns; ++c) {
      const uint16_t tile = TileAt(level, cameraColumn_ + c, cameraRow_ + r);
      const Picture picture = PictureOf(assets, tile, parts_.state.CurrentWorld);
      if (picture.sprite == nullptr || picture.sprite->sheet.pages.empty()) continue;
      // The first frame, as the object stands at the start; the shared animation stays as it is.
      Animation frame = picture.sprite->animation;
      frame.currentFrame = 0;
      parts_.renderer.DrawAnimationFrame(picture.sprite->sheet, frame, c * kCell + kCell / 2.0,
                                         (r + 1) * kCell - picture.height, 0, 1, 1, 0,
                                         picture.mirrored ? 1 : 0, 1, 1);
    }
  }
}

}  // namespace vantrel::editor
