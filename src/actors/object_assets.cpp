// Game object assets.
#include "actors/object_assets.h"

namespace vantrel {

void ObjectAssets::LoadWorldSprites() {}
void ObjectAssets::LoadBonusImages() {}
void ObjectAssets::ReleaseWorldSprites() {}

}  // namespace vantrel
