// The world controller.
#include "world/world.h"

#include "actors/object_assets.h"
#include "world/shell_state.h"

namespace vantrel {

World::World(LoadingStages& loading, std::unique_ptr<ObjectAssets> assets)
    : loading_(loading), assets_(std::move(assets)) {
  if (!assets_) assets_ = std::make_unique<ObjectAssets>();
}

World::~World() = default;

int World::Init() {
  for (int stage = 4; stage <= 7; ++stage) loading_.ShowLoadingStage(stage);
  return 0;
}

void World::Update() {}
void World::RenderLayer(int) {}
void World::Restart() {}
void World::Release() {}

}  // namespace vantrel
