// Drawing of the running level's tiles and backgrounds.
#pragma once

namespace vantrel {

class LevelMap {
 public:
  virtual ~LevelMap() = default;
  virtual int Init();
  virtual void Update();
  virtual void RenderLayer(int layer);
  virtual void Restart();
  virtual void Release();
};

}  // namespace vantrel
