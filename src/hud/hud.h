// The in-game interface: status panel and in-game panels.
#pragma once

namespace vantrel {

class Hud {
 public:
  virtual ~Hud() = default;
  virtual int Init();
  virtual void Update();
  virtual void Render();
  // Back to the state of a freshly started level.
  virtual void Reset();
  virtual void Release();
};

}  // namespace vantrel
