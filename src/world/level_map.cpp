// Level map drawing.
#include "world/level_map.h"

namespace vantrel {

int LevelMap::Init() {
  return 0;
}
void LevelMap::Update() {}
void LevelMap::RenderLayer(int) {}
void LevelMap::Restart() {}
void LevelMap::Release() {}

}  // namespace vantrel
