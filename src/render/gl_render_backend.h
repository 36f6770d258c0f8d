// The renderer's device on the game window: the OpenGL backend of the platform layer.
#pragma once

#include <memory>
#include <vector>

#include "render/render_backend.h"

namespace platform {
class GlBackend;
struct GlVertex;
class Window;
}  // namespace platform

namespace vantrel {

class GlRenderBackend final : public RenderBackend {
 public:
  explicit GlRenderBackend(platform::Window& window);
  ~GlRenderBackend() override;

  ContextResult OpenContext(std::string& error) override;
  bool IsFullScreen() const override;
  bool VsyncInForce() const override;
  bool ReadDisplayFormat(int& d3dFormat) override;
  bool CreateDevice(const DeviceSettings& settings, std::string& error) override;
  int MaxTextureSize() const override;
  bool CreateBuffers() override;
  void ReleaseBuffers() override;
  void ReleaseDevice() override;
  void CloseContext() override;
  // An OpenGL context is never lost the way a full-screen Direct3D device was.
  DeviceStatus TestCooperativeLevel() override { return DeviceStatus::kReady; }
  void ResetDevice() override {}
  bool SupportsDisplayMode(int width, int height, int d3dFormat) override;

  TextureHandle CreateTexture(int width, int height, const uint32_t* argbPixels) override;
  void ReleaseTexture(TextureHandle handle) override;

  void Clear(uint32_t argb) override;
  void DrawQuads(const DrawState& state, const Quad* quads, int count) override;
  void Present() override;
  bool ReadScreen(std::vector<uint32_t>& argbPixels) override;
  bool KeepScreen() override;
  bool RestoreScreen() override;

 private:
  std::unique_ptr<platform::GlBackend> gl_;
  std::vector<platform::GlVertex> vertices_;  // reused between draw calls
};

}  // namespace vantrel
