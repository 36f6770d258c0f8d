// The world controller: creates, steps and draws every object of the running level.
#pragma once

#include <memory>

namespace vantrel {

class LoadingStages;
class ObjectAssets;

class World {
 public:
  // The world owns the object assets; tests hand in their own.
  World(LoadingStages& loading, std::unique_ptr<ObjectAssets> assets);
  virtual ~World();

  // Builds the level's objects; shows loading stages 4 to 7. 0 on success.
  virtual int Init();
  virtual void Update();
  virtual void RenderLayer(int layer);
  virtual void Restart();
  virtual void Release();

  ObjectAssets& Assets() { return *assets_; }

 protected:
  LoadingStages& loading_;
  std::unique_ptr<ObjectAssets> assets_;
};

}  // namespace vantrel
