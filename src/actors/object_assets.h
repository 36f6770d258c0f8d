// Pictures, animations and tunable values of every game object.
#pragma once

namespace vantrel {

class ObjectAssets {
 public:
  virtual ~ObjectAssets() = default;
  virtual void LoadWorldSprites();
  virtual void LoadBonusImages();
  virtual void ReleaseWorldSprites();
};

}  // namespace vantrel
