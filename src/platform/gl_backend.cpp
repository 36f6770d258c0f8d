// The OpenGL drawing device: logical-screen framebuffer, two shaders, streamed quads, letterboxing.
#include "platform/gl_backend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/window.h"

namespace platform {

namespace {

// Texture times vertex colour. A fragment whose alpha would be stored as 0 in 8 bits is dropped,
// so that transparent texels and corners write nothing under any blend (the glow blend included).
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
uniform vec2 uScreen;
out vec4 vColour;
out vec2 vUv;
void main() {
  gl_Position = vec4(aPosition.x * 2.0 / uScreen.x - 1.0, 1.0 - aPosition.y * 2.0 / uScreen.y,
                     0.0, 1.0);
  vColour = aColour;
  vUv = aUv;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
  vec4 colour = texture(uTexture, vUv) * vColour;
  if (colour.a * 255.0 < 0.5) discard;
  outColour = colour;
}
)";

// For quads that only ever sample opaque texels: without the alpha test, the driver may treat
// them as covering whatever lies beneath.
constexpr char kOpaqueFragmentShader[] = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
  outColour = texture(uTexture, vUv) * vColour;
}
)";

constexpr int kVertexBytes = static_cast<int>(sizeof(GlVertex));
constexpr int kQuadBytes = 4 * kVertexBytes;
// Room for one full draw call before the stream buffer is orphaned and refilled from the start.
// The software rasteriser keeps an orphaned buffer until the draws that read it are done, so a
// larger buffer only costs memory (at four calls' room, two buffers of 5 MiB stayed resident).
constexpr int kStreamQuads = GlBackend::kMaxQuadsPerCall;

GLenum BlendFactor(int d3dBlend) {
  switch (d3dBlend) {
    case 1:
      return GL_ZERO;
    case 2:
      return GL_ONE;
    case 3:
      return GL_SRC_COLOR;
    case 4:
      return GL_ONE_MINUS_SRC_COLOR;
    case 5:
      return GL_SRC_ALPHA;
    case 6:
      return GL_ONE_MINUS_SRC_ALPHA;
    case 7:
      return GL_DST_ALPHA;
    case 8:
      return GL_ONE_MINUS_DST_ALPHA;
    case 9:
      return GL_DST_COLOR;
    case 10:
      return GL_ONE_MINUS_DST_COLOR;
    case 11:
      return GL_SRC_ALPHA_SATURATE;
    default:
      return GL_ONE;
  }
}

GLuint CompileShader(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    error = std::string("shader: ") + text;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint LinkProgram(const char* fragmentSource, std::string& error) {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
  if (vertex == 0) return 0;
  GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_FALSE) {
    char text[1024] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    error = std::string("program: ") + text;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// The game's textures wrap like Direct3D's default addressing, which bilinear edges rely on.
GLuint MakeSampler(GLenum filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return sampler;
}

GLuint UploadTexture(int width, int height, const uint32_t* argbPixels) {
  while (glGetError() != GL_NO_ERROR) {
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // ARGB words in memory are exactly what BGRA with reversed 8-bit packing describes.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               argbPixels);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &name);
    return 0;
  }
  return name;
}

}  // namespace

// Every GL object of the device, and the state last set, so that runs of quads with the same
// state set nothing.
struct GlBackend::Device {
  int width = 0;
  int height = 0;
  GLuint program = 0;
  GLuint opaqueProgram = 0;
  GLuint samplers[2] = {0, 0};  // point, bilinear
  GLuint framebuffer = 0;
  GLuint colourBuffer = 0;
  GLuint keptFramebuffer = 0;  // the kept copy of the screen; made when first asked for
  GLuint keptBuffer = 0;
  bool screenKept = false;
  GLuint whiteTexture = 0;        // handle 0: the vertex colour alone
  GLuint transparentTexture = 0;  // unknown handles: nothing
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  int streamQuad = 0;  // next free quad of the stream buffer
  bool stateKnown = false;
  GlDrawMode mode = GlDrawMode::kBlended;  // as last set
  GlDrawState current;
};

GlBackend::GlBackend(Window& window) : window_(window) {}

GlBackend::~GlBackend() {
  CloseContext();
}

GlContextResult GlBackend::OpenContext(std::string& error) {
  CloseContext();
  if (!context_.Create(window_, false)) {
    error = context_.Error();
    return GlContextResult::kNoOpenGl33;
  }
  if (!context_.MakeCurrent()) {
    error = context_.Error();
    context_.Destroy();
    return GlContextResult::kNotCurrent;
  }
  return GlContextResult::kOk;
}

void GlBackend::CloseContext() {
  if (!context_.Exists()) return;
  // GL objects can only be deleted through a current context (another renderer's may be the
  // current one). Once the window is gone there is none; the objects go with the context.
  if (window_.Exists() && context_.MakeCurrent()) {
    ReleaseBuffers();
    ReleaseDevice();
    for (const auto& [handle, entry] : textures_) glDeleteTextures(1, &entry.name);
  }
  device_.reset();
  textures_.clear();
  context_.Destroy();
}

bool GlBackend::Usable() const {
  return context_.Exists() && window_.Exists();
}

bool GlBackend::ReadDisplayFormat(int& d3dFormat) const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  switch (SDL_BITSPERPIXEL(mode.format)) {
    case 16:
      d3dFormat = 23;
      break;  // R5G6B5
    case 15:
      d3dFormat = 24;
      break;  // X1R5G5B5
    default:
      d3dFormat = 22;
      break;  // X8R8G8B8
  }
  return true;
}

bool GlBackend::SupportsDisplayMode(int width, int height, int d3dFormat) const {
  if (width <= 0 || height <= 0) return false;
  if (d3dFormat != 22 && d3dFormat != 23) return false;
  return SDL_GetNumVideoDisplays() > 0;
}

bool GlBackend::IsFullScreen() const {
  return window_.IsFullScreen();
}

bool GlBackend::CreateDevice(int width, int height, bool vsync, std::string& error) {
  ReleaseDevice();
  if (!Usable()) {
    error = "no OpenGL context";
    return false;
  }
  auto device = std::make_unique<Device>();
  device->width = width;
  device->height = height;
  device->program = LinkProgram(kFragmentShader, error);
  if (device->program == 0) return false;
  device_ = std::move(device);  // from here ReleaseDevice cleans up whatever was made
  Device& d = *device_;
  d.opaqueProgram = LinkProgram(kOpaqueFragmentShader, error);
  if (d.opaqueProgram == 0) {
    ReleaseDevice();
    return false;
  }
  for (GLuint program : {d.opaqueProgram, d.program}) {
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUniform2f(glGetUniformLocation(program, "uScreen"), static_cast<float>(width),
                static_cast<float>(height));
  }
  // Both shaders are built: the compiler's own tables (megabytes in Mesa) are not needed again
  // until the next device is made.
  if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) {
    glReleaseShaderCompiler();
  }
  d.samplers[0] = MakeSampler(GL_NEAREST);
  d.samplers[1] = MakeSampler(GL_LINEAR);
  const uint32_t white = 0xFFFFFFFF;
  const uint32_t transparent = 0;
  d.whiteTexture = UploadTexture(1, 1, &white);
  d.transparentTexture = UploadTexture(1, 1, &transparent);

  glGenRenderbuffers(1, &d.colourBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, d.colourBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &d.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.colourBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || d.whiteTexture == 0 ||
      d.transparentTexture == 0) {
    error = "the logical screen cannot be created";
    ReleaseDevice();
    return false;
  }
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  d.mode = GlDrawMode::kBlended;
  // The logical screen has no alpha to speak of (as a 32-bit or 16-bit display has not): its
  // alpha stays 1, so destination-alpha blends see an opaque screen.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glActiveTexture(GL_TEXTURE0);
  context_.SetVsync(vsync);
  Clear(0xFF000000);
  return true;
}

void GlBackend::ReleaseDevice() {
  if (!device_) return;
  Device& d = *device_;
  if (Usable()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &d.framebuffer);
    glDeleteRenderbuffers(1, &d.colourBuffer);
    glDeleteFramebuffers(1, &d.keptFramebuffer);
    glDeleteRenderbuffers(1, &d.keptBuffer);
    glDeleteTextures(1, &d.whiteTexture);
    glDeleteTextures(1, &d.transparentTexture);
    glDeleteSamplers(2, d.samplers);
    glDeleteProgram(d.program);
    glDeleteProgram(d.opaqueProgram);
  }
  ReleaseBuffers();
  device_.reset();
}

bool GlBackend::CreateBuffers() {
  if (!device_ || !Usable()) return false;
  ReleaseBuffers();
  Device& d = *device_;
  glGenVertexArrays(1, &d.vertexArray);
  glBindVertexArray(d.vertexArray);
  glGenBuffers(1, &d.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, d.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStreamQuads) * kQuadBytes, nullptr,
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kVertexBytes,
                        reinterpret_cast<void*>(offsetof(GlVertex, x)));
  // The ARGB word lies in memory as B, G, R, A: the BGRA order, normalised.
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kVertexBytes,
                        reinterpret_cast<void*>(offsetof(GlVertex, argb)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexBytes,
                        reinterpret_cast<void*>(offsetof(GlVertex, u)));

  std::vector<uint16_t> indices(static_cast<size_t>(kMaxQuadsPerCall) * 6);
  for (int q = 0; q < kMaxQuadsPerCall; ++q) {
    const auto base = static_cast<uint16_t>(q * 4);
    uint16_t* out = &indices[static_cast<size_t>(q) * 6];
    out[0] = base;
    out[1] = static_cast<uint16_t>(base + 1);
    out[2] = static_cast<uint16_t>(base + 2);
    out[3] = base;
    out[4] = static_cast<uint16_t>(base + 2);
    out[5] = static_cast<uint16_t>(base + 3);
  }
  glGenBuffers(1, &d.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  d.streamQuad = 0;
  return glGetError() == GL_NO_ERROR;
}

void GlBackend::ReleaseBuffers() {
  if (!device_) return;
  Device& d = *device_;
  if (Usable() && d.vertexArray != 0) {
    glBindVertexArray(0);
    glDeleteBuffers(1, &d.vertexBuffer);
    glDeleteBuffers(1, &d.indexBuffer);
    glDeleteVertexArrays(1, &d.vertexArray);
  }
  d.vertexArray = d.vertexBuffer = d.indexBuffer = 0;
}

int GlBackend::MaxTextureSize() const {
  if (!Usable()) return 0;
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

uint32_t GlBackend::CreateTexture(int width, int height, const uint32_t* argbPixels) {
  if (!Usable() || argbPixels == nullptr) return 0;
  const int maxSide = MaxTextureSize();
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return 0;
  const GLuint name = UploadTexture(width, height, argbPixels);
  if (device_) device_->stateKnown = false;  // the upload moved the texture binding
  if (name == 0) return 0;
  const uint32_t handle = nextHandle_++;
  textures_[handle] = TextureEntry{name, MeasureOpacity(width, height, argbPixels)};
  return handle;
}

void GlBackend::ReleaseTexture(uint32_t handle) {
  auto it = textures_.find(handle);
  if (it == textures_.end()) return;
  if (Usable()) glDeleteTextures(1, &it->second.name);
  textures_.erase(it);
  if (device_) device_->stateKnown = false;
}

const GlBackend::TextureEntry* GlBackend::FindTexture(uint32_t handle) const {
  auto it = textures_.find(handle);
  return it == textures_.end() ? nullptr : &it->second;
}

unsigned GlBackend::TextureName(uint32_t handle) const {
  if (handle == 0) return device_->whiteTexture;
  const TextureEntry* entry = FindTexture(handle);
  return entry == nullptr ? device_->transparentTexture : entry->name;
}

void GlBackend::SetDrawMode(GlDrawMode mode) {
  Device& d = *device_;
  if (mode == d.mode) return;
  if (mode == GlDrawMode::kBlended) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  // An opaque quad writes alpha 1, which the screen's alpha already is; writing every channel
  // lets the driver see that it covers what lies beneath.
  const bool opaque = mode == GlDrawMode::kOpaque;
  glUseProgram(opaque ? d.opaqueProgram : d.program);
  d.mode = mode;
  RestoreColourMask();
}

void GlBackend::RestoreColourMask() {
  const GLboolean alpha = device_->mode == GlDrawMode::kOpaque ? GL_TRUE : GL_FALSE;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alpha);
}

void GlBackend::Clear(uint32_t argb) {
  if (!device_ || !Usable()) return;
  OpenScissor();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(argb & 0xFF) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  RestoreColourMask();
}

void GlBackend::OpenScissor() {
  glDisable(GL_SCISSOR_TEST);
  device_->stateKnown = false;  // the next draw sets its clip again
}

void GlBackend::BindState(const GlDrawState& state) {
  Device& d = *device_;
  const bool known = d.stateKnown;
  if (!known || state.texture != d.current.texture) {
    glBindTexture(GL_TEXTURE_2D, TextureName(state.texture));
  }
  if (!known || state.bilinear != d.current.bilinear) {
    glBindSampler(0, d.samplers[state.bilinear ? 1 : 0]);
  }
  if (!known || state.sourceBlend != d.current.sourceBlend ||
      state.destinationBlend != d.current.destinationBlend) {
    glBlendFunc(BlendFactor(state.sourceBlend), BlendFactor(state.destinationBlend));
  }
  if (!known || state.clipBottom != d.current.clipBottom || state.clipTop != d.current.clipTop) {
    // The logical screen's rows count from the top, the framebuffer's from the bottom.
    if (state.clipBottom > 0 || state.clipTop > 0) {
      const int bottom = state.clipBottom > 0 ? state.clipBottom : d.height;
      const int top = std::min(state.clipTop, bottom);
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, d.height - bottom, d.width, bottom - top);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  d.current = state;
  d.stateKnown = true;
}

void GlBackend::DrawQuads(const GlDrawState& state, const GlVertex* vertices, int quadCount) {
  if (!device_ || !Usable() || device_->vertexArray == 0 || vertices == nullptr || quadCount <= 0) {
    return;
  }
  Device& d = *device_;
  BindState(state);
  // The white texture of plain fills is opaque everywhere; an unknown handle samples nothing.
  static const TexelOpacity kWhite{1, 1, true, 1, 1};
  const TextureEntry* entry = FindTexture(state.texture);
  const TexelOpacity none;
  const TexelOpacity& texels = state.texture == 0 ? kWhite
                               : entry != nullptr ? entry->texels
                                                  : none;
  SetDrawMode(ChooseDrawMode(state, texels, vertices, quadCount));
  while (quadCount > 0) {
    const int count = std::min(quadCount, kMaxQuadsPerCall);
    if (d.streamQuad + count > kStreamQuads) {
      // Orphan the buffer rather than wait for the GPU to finish with the quads already in it.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStreamQuads) * kQuadBytes, nullptr,
                   GL_STREAM_DRAW);
      d.streamQuad = 0;
    }
    // Each part of the buffer is written once between orphanings, never while a queued draw may
    // still read it, so the write need not wait: a waiting write would make the software
    // rasteriser finish every draw queued so far, one draw call at a time.
    const auto bytes = static_cast<GLsizeiptr>(count) * kQuadBytes;
    void* to = glMapBufferRange(
        GL_ARRAY_BUFFER, static_cast<GLintptr>(d.streamQuad) * kQuadBytes, bytes,
        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (to == nullptr) return;
    std::memcpy(to, vertices, static_cast<size_t>(bytes));
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glDrawElementsBaseVertex(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr, d.streamQuad * 4);
    d.streamQuad += count;
    vertices += static_cast<ptrdiff_t>(count) * 4;
    quadCount -= count;
  }
}

void GlBackend::Present() {
  if (!device_ || !Usable()) return;
  Device& d = *device_;
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GL_GetDrawableSize(window_.Handle(), &drawableWidth, &drawableHeight);
  OpenScissor();  // a clipped draw must not clip the bars or the picture's copy
  const Viewport view = window_.LogicalViewport();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, d.framebuffer);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, drawableWidth, drawableHeight);
  // A window the picture fills has no bars to paint.
  const bool bars =
      view.x > 0 || view.y > 0 || view.width < drawableWidth || view.height < drawableHeight;
  if (bars) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The viewport is measured from the top; GL's window rows count from the bottom.
  const int bottom = drawableHeight - view.y - view.height;
  // At exactly the logical size the copy is a plain copy of rows, which the driver does cheapest.
  const bool exact = view.width == d.width && view.height == d.height;
  glBlitFramebuffer(0, 0, d.width, d.height, view.x, bottom, view.x + view.width,
                    bottom + view.height, GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
  context_.Swap();
  glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
  glViewport(0, 0, d.width, d.height);
  RestoreColourMask();
}

bool GlBackend::KeepScreen() {
  if (!device_ || !Usable()) return false;
  Device& d = *device_;
  if (d.keptFramebuffer == 0) {
    glGenRenderbuffers(1, &d.keptBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, d.keptBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, d.width, d.height);
    glGenFramebuffers(1, &d.keptFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, d.keptFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.keptBuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    if (!complete) {
      glDeleteFramebuffers(1, &d.keptFramebuffer);
      glDeleteRenderbuffers(1, &d.keptBuffer);
      d.keptFramebuffer = d.keptBuffer = 0;
      return false;
    }
  }
  CopyScreen(d.framebuffer, d.keptFramebuffer);
  d.screenKept = true;
  return true;
}

bool GlBackend::RestoreScreen() {
  if (!device_ || !Usable() || !device_->screenKept) return false;
  CopyScreen(device_->keptFramebuffer, device_->framebuffer);
  return true;
}

void GlBackend::CopyScreen(unsigned from, unsigned to) {
  Device& d = *device_;
  OpenScissor();  // the copy is of the whole screen, whatever the last draw clipped
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, d.width, d.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
  RestoreColourMask();
}

bool GlBackend::ReadScreen(std::vector<uint32_t>& argbPixels) {
  if (!device_ || !Usable()) return false;
  const Device& d = *device_;
  const auto rowLength = static_cast<size_t>(d.width);
  std::vector<uint32_t> bottomUp(rowLength * static_cast<size_t>(d.height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, d.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, d.width, d.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottomUp.data());
  argbPixels.resize(bottomUp.size());
  for (int row = 0; row < d.height; ++row) {
    const uint32_t* from = &bottomUp[static_cast<size_t>(d.height - 1 - row) * rowLength];
    uint32_t* to = &argbPixels[static_cast<size_t>(row) * rowLength];
    for (size_t x = 0; x < rowLength; ++x) to[x] = from[x] | 0xFF000000u;
  }
  return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
