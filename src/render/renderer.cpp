// Renderer on OpenGL through the platform layer.
#include "render/renderer.h"

#include "platform/gl_context.h"
#include "platform/gl_draw.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace vantrel {

Renderer::Renderer(platform::Window& window, platform::Log& log) : window_(window), log_(log) {}

Renderer::~Renderer() { delete context_; }

int Renderer::InitD3D(int width, int height, int depth, int vsync) {
  width_ = width;
  height_ = height;
  depth_ = depth;
  log_.Write("\n-----------------------------------------------\n");
  log_.Write("InitD3D\n");
  log_.Write("-----------------------------------------------\n");
  if (context_ == nullptr) context_ = new platform::GlContext;
  if (!context_->Create(window_, vsync != 0)) {
    log_.Write("InitD3D -> ERROR_NODIRECTX8\n");
    platform::ShowMessageBox("Pelko: Vantrel",
                             "ERROR_NODIRECTX8\nThe game needs OpenGL 3.3.\n" + context_->Error());
    return kFail;
  }
  return kOk;
}

int Renderer::ReInitD3D(int width, int height, int depth, int vsync) {
  Cleanup();
  return InitD3D(width, height, depth, vsync);
}

void Renderer::Cleanup() {
  if (context_ == nullptr || !context_->Exists()) return;
  log_.Write("\n-----------------------------------------------\n");
  log_.Write("Cleanup\n");
  log_.Write("-----------------------------------------------\n");
  context_->Destroy();
}

bool Renderer::CheckDevice() { return false; }

bool Renderer::HasDevice() const { return context_ != nullptr && context_->Exists(); }

int Renderer::BeginScene() { return kOk; }

int Renderer::EndScene() { return kOk; }

int Renderer::Present() {
  if (HasDevice()) context_->Swap();
  return kOk;
}

int Renderer::Clear(uint32_t argb) {
  if (HasDevice()) platform::ClearDrawable(argb);
  return kOk;
}

void Renderer::DrawFPS(int, int, uint32_t) {}

void Renderer::StepShake() {}

void Renderer::ResetShake() {}

}  // namespace vantrel
