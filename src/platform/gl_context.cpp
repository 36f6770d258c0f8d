// OpenGL context creation over SDL; function loading through libepoxy.
#include "platform/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stdlib.h>

#include "platform/window.h"

namespace platform {

// Owns one SDL OpenGL context for a window the caller must keep alive, as only its pointer is
// stored. Until Create succeeds, the other calls do nothing or return false or an empty string.
// Failures leave their reason in error_, which a later success does not clear.
void ChooseSoftwareRasteriserThreads() {
  // A value of the player's own, even an empty one, is theirs to keep.
  setenv("LP_NUM_THREADS", std::to_string(kSoftwareRasteriserThreads).c_str(), 0);
}

GlContext::~GlContext() {
  Destroy();
}

bool GlContext::Create(Window& window, bool vsync) {
  Destroy();
  window_ = &window;
  if (!window.Exists()) {
    error_ = "no window";
    return false;
  }
  context_ = SDL_GL_CreateContext(window.Handle());
  if (context_ == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  // epoxy reports major * 10 + minor for the context SDL has just made current: a 3.2 driver gives
  // 32 and is refused as "3.2".
  if (epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is not available (the driver offers " +
             std::to_string(epoxy_gl_version() / 10) + "." +
             std::to_string(epoxy_gl_version() % 10) + ")";
    Destroy();
    return false;
  }
  SetVsync(vsync);
  return true;
}

bool GlContext::MakeCurrent() {
  if (context_ == nullptr || window_ == nullptr) {
    error_ = "no context";
    return false;
  }
  if (SDL_GL_MakeCurrent(window_->Handle(), static_cast<SDL_GLContext>(context_)) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  return true;
}

// Repeated calls do nothing, since context_ is nulled. error_ is kept, so the message Create sets
// beforehand survives.
void GlContext::Destroy() {
  if (context_ != nullptr) {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    vsyncInForce_ = false;
  }
}

void GlContext::SetVsync(bool on) {
  if (context_ == nullptr) return;
  // Adaptive sync first where the driver has it, then plain sync; failure just runs unsynced.
  if (on) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  // Reads back the interval in force, whatever was requested; adaptive sync's -1 counts as synced
  // too.
  vsyncInForce_ = SDL_GL_GetSwapInterval() != 0;
}

void GlContext::Swap() {
  if (context_ != nullptr && window_ != nullptr) SDL_GL_SwapWindow(window_->Handle());
}

std::string GlContext::RendererName() const {
  if (context_ == nullptr) return {};
  // glGetString asks the current context, so this one must be current; a null answer becomes an
  // empty string.
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return s ? s : "";
}

std::string GlContext::VersionName() const {
  if (context_ == nullptr) return {};
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return s ? s : "";
}

}  // namespace platform
