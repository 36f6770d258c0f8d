// The owner of the drawing device: creation and re-creation, scenes and presentation.
#pragma once

#include <cstdint>

namespace platform {
class Log;
class Window;
class GlContext;
}  // namespace platform

namespace vantrel {

constexpr int kOk = 0;
constexpr int kFail = static_cast<int>(0x80004005u);  // E_FAIL

class Renderer {
 public:
  Renderer(platform::Window& window, platform::Log& log);
  virtual ~Renderer();

  virtual int InitD3D(int width, int height, int depth, int vsync);
  virtual int ReInitD3D(int width, int height, int depth, int vsync);
  virtual void Cleanup();
  // True when the frame must be skipped (the device is lost or was just restored).
  virtual bool CheckDevice();
  virtual bool HasDevice() const;
  virtual int BeginScene();
  virtual int EndScene();
  virtual int Present();
  // Clears the whole target, black bars included, to an ARGB colour.
  virtual int Clear(uint32_t argb);
  virtual void DrawFPS(int x, int y, uint32_t argb);
  virtual void StepShake();
  virtual void ResetShake();

 protected:
  platform::Window& window_;
  platform::Log& log_;
  platform::GlContext* context_ = nullptr;
  int width_ = 800;
  int height_ = 600;
  int depth_ = 32;
};

}  // namespace vantrel
