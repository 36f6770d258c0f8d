// Forwarding the renderer's device calls to the platform's OpenGL backend.
#include "render/gl_render_backend.h"

#include "platform/gl_backend.h"

namespace vantrel {

// Lets the renderer drive the platform's OpenGL backend through the RenderBackend interface. The
// GlBackend is created here for the given window and owned until destruction, and most calls go
// straight to it with their results passed back unchanged. Translation happens where the two
// sides' types differ: OpenContext maps result codes, CreateDevice unpacks the settings, and
// DrawQuads rewrites quads and draw state, reusing one vertex buffer between calls.
GlRenderBackend::GlRenderBackend(platform::Window& window)
    : gl_(std::make_unique<platform::GlBackend>(window)) {}

// Defined here because destroying the unique_ptr needs the complete GlBackend type, which the
// header only declares.
GlRenderBackend::~GlRenderBackend() = default;

ContextResult GlRenderBackend::OpenContext(std::string& error) {
  switch (gl_->OpenContext(error)) {
    case platform::GlContextResult::kOk:
      return ContextResult::kOk;
    case platform::GlContextResult::kNoOpenGl33:
      return ContextResult::kNoOpenGl;
    case platform::GlContextResult::kNotCurrent:
      return ContextResult::kNoContext;
  }
  // Reached only for a value outside the cases above, which then counts as having no context.
  return ContextResult::kNoContext;
}

bool GlRenderBackend::VsyncInForce() const {
  return gl_->VsyncInForce();
}

bool GlRenderBackend::IsFullScreen() const {
  return gl_->IsFullScreen();
}

bool GlRenderBackend::ReadDisplayFormat(int& d3dFormat) {
  return gl_->ReadDisplayFormat(d3dFormat);
}

bool GlRenderBackend::CreateDevice(const DeviceSettings& settings, std::string& error) {
  return gl_->CreateDevice(settings.width, settings.height, settings.vsync, error);
}

int GlRenderBackend::MaxTextureSize() const {
  return gl_->MaxTextureSize();
}

bool GlRenderBackend::CreateBuffers() {
  return gl_->CreateBuffers();
}

void GlRenderBackend::ReleaseBuffers() {
  gl_->ReleaseBuffers();
}

void GlRenderBackend::ReleaseDevice() {
  gl_->ReleaseDevice();
}

void GlRenderBackend::CloseContext() {
  gl_->CloseContext();
}

bool GlRenderBackend::SupportsDisplayMode(int width, int height, int d3dFormat) {
  return gl_->SupportsDisplayMode(width, height, d3dFormat);
}

TextureHandle GlRenderBackend::CreateTexture(int width, int height, const uint32_t* argbPixels) {
  return gl_->CreateTexture(width, height, argbPixels);
}

void GlRenderBackend::ReleaseTexture(TextureHandle handle) {
  gl_->ReleaseTexture(handle);
}

void GlRenderBackend::Clear(uint32_t argb) {
  gl_->Clear(argb);
}

void GlRenderBackend::DrawQuads(const DrawState& state, const Quad* quads, int count) {
  // A negative count would turn into a huge size in the resize below.
  if (count <= 0) return;
  // Four corners per quad, so 3 quads need 12 vertices. The resize comes before data() is taken,
  // as growing may move the storage.
  vertices_.resize(static_cast<size_t>(count) * 4);
  platform::GlVertex* out = vertices_.data();
  for (int q = 0; q < count; ++q) {
    for (const Vertex& corner : quads[q].corners) {
      *out++ = platform::GlVertex{corner.x, corner.y, corner.colour, corner.u, corner.v};
    }
  }
  platform::GlDrawState glState;
  glState.texture = state.texture;
  glState.sourceBlend = static_cast<int>(state.blend.source);
  glState.destinationBlend = static_cast<int>(state.blend.destination);
  glState.bilinear = state.filter == TextureFilter::kBilinear;
  glState.clipBottom = state.clipBottom;
  glState.clipTop = state.clipTop;
  // Here `count` is the number of quads, not of vertices. The vertex pointer holds only until the
  // next call, which overwrites or moves the buffer.
  gl_->DrawQuads(glState, vertices_.data(), count);
}

void GlRenderBackend::Present() {
  gl_->Present();
}

bool GlRenderBackend::ReadScreen(std::vector<uint32_t>& argbPixels) {
  return gl_->ReadScreen(argbPixels);
}

bool GlRenderBackend::KeepScreen() {
  return gl_->KeepScreen();
}

bool GlRenderBackend::RestoreScreen() {
  return gl_->RestoreScreen();
}

}  // namespace vantrel
