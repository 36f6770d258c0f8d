// SDL window, its message translation and letterboxing.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "platform/gl_context.h"

namespace platform {

Viewport FitLogicalScreen(int drawableWidth, int drawableHeight, int logicalWidth,
                          int logicalHeight) {
  Viewport v;
  if (drawableWidth <= 0 || drawableHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) {
    return v;
  }
  // Compare the aspect ratios in integers so that an exact fit never leaves a 1-pixel bar.
  if (static_cast<int64_t>(drawableWidth) * logicalHeight <=
      static_cast<int64_t>(drawableHeight) * logicalWidth) {
    v.width = drawableWidth;
    v.height = static_cast<int>(static_cast<int64_t>(drawableWidth) * logicalHeight / logicalWidth);
  } else {
    v.height = drawableHeight;
    v.width = static_cast<int>(static_cast<int64_t>(drawableHeight) * logicalWidth / logicalHeight);
  }
  v.x = (drawableWidth - v.width) / 2;
  v.y = (drawableHeight - v.height) / 2;
  return v;
}

LogicalPoint PointOnLogicalScreen(int windowX, int windowY, int windowWidth, int windowHeight,
                                  int drawableWidth, int drawableHeight, int logicalWidth,
                                  int logicalHeight) {
  LogicalPoint point;
  const Viewport view =
      FitLogicalScreen(drawableWidth, drawableHeight, logicalWidth, logicalHeight);
  if (windowWidth <= 0 || windowHeight <= 0 || view.width <= 0 || view.height <= 0) return point;
  // Through the centre of the window point, so that at the logical size every pixel maps onto
  // itself and a scaled window rounds no point onto its neighbour's pixel.
  auto along = [](int at, int windowSize, int drawableSize, int viewStart, int viewSize,
                  int logicalSize, bool& inside) {
    const double drawn = (at + 0.5) * drawableSize / windowSize - viewStart;
    inside = inside && drawn >= 0 && drawn < viewSize;
    const double logical = std::floor(drawn * logicalSize / viewSize);
    return static_cast<int>(std::clamp(logical, 0.0, static_cast<double>(logicalSize)));
  };
  point.onPicture = true;
  point.x =
      along(windowX, windowWidth, drawableWidth, view.x, view.width, logicalWidth, point.onPicture);
  point.y = along(windowY, windowHeight, drawableHeight, view.y, view.height, logicalHeight,
                  point.onPicture);
  return point;
}

std::u16string TypedCharacters(std::string_view utf8) {
  std::u16string typed;
  for (char16_t c : Utf8ToUtf16(utf8)) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (!control && !surrogate && c != 0xFFFD) typed += c;
  }
  return typed;
}

Window::~Window() {
  Destroy();
}

bool Window::Create(const WindowOptions& options) {
  ChooseSoftwareRasteriserThreads();
  // The close button only asks the game to close (it may ask about unsaved work first); the
  // quit event is left to the system's own requests.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return false;
  }
  logicalWidth_ = options.width;
  logicalHeight_ = options.height;
  fullScreen_ = options.fullScreen;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_ == nullptr) return false;
  SDL_SetWindowMinimumSize(window_, 320, 240);
  // Names are typed as the player's keyboard layout writes them, not as key codes.
  SDL_StartTextInput();
  return true;
}

void Window::Show() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  // Showing a window activates it; some video drivers (the offscreen one) never say so.
  WindowEvent shown{WindowMessage::kActivate};
  shown.active = true;
  posted_.push_back(shown);
}

void Window::Hide() {
  if (window_ != nullptr) SDL_HideWindow(window_);
}

void Window::Destroy() {
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

void Window::SetFullScreen(bool on) {
  fullScreen_ = on;
  if (window_ != nullptr) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

Viewport Window::LogicalViewport() const {
  int w = logicalWidth_;
  int h = logicalHeight_;
  if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &w, &h);
  return FitLogicalScreen(w, h, logicalWidth_, logicalHeight_);
}

void Window::PostQuit() {
  posted_.push_back(WindowEvent{WindowMessage::kQuit});
}

void Window::Post(const WindowEvent& event) {
  posted_.push_back(event);
}

void Window::DropMessages() {
  WindowEvent dropped;
  while (Poll(dropped)) {
  }
  ++drops_;
}

bool Window::Poll(WindowEvent& out) {
  return Next(out, false);
}

bool Window::Wait(WindowEvent& out) {
  return Next(out, true);
}

bool Window::Next(WindowEvent& out, bool wait) {
  // Posted messages come first, as the ones the window system would have queued earlier.
  if (!posted_.empty()) {
    out = posted_.front();
    posted_.pop_front();
    return true;
  }
  if (window_ == nullptr) return false;
  SDL_Event e;
  while (wait ? SDL_WaitEvent(&e) != 0 : SDL_PollEvent(&e) != 0) {
    if (Translate(&e, out)) return true;
  }
  return false;
}

bool Window::Translate(const void* sdlEvent, WindowEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  switch (e.type) {
    case SDL_QUIT:
      out = WindowEvent{WindowMessage::kClose};
      out.forced = true;
      return true;
    case SDL_WINDOWEVENT: {
      const Uint32 flags = SDL_GetWindowFlags(window_);
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out = WindowEvent{WindowMessage::kClose};
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
          out = WindowEvent{WindowMessage::kActivate};
          out.minimized = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
          out.active = !out.minimized && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
                       (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
          return true;
        default:
          return false;
      }
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // Alt+Enter switches between window and full screen at any moment; the game never sees it.
      if (e.key.keysym.sym == SDLK_RETURN) {
        if (down && (e.key.keysym.mod & KMOD_ALT) != 0) {
          if (e.key.repeat == 0) ToggleFullScreen();
          swallowReturnUp_ = true;
          return false;
        }
        // The release of that Return must not reach the menus as a confirmation either.
        if (!down && swallowReturnUp_) {
          swallowReturnUp_ = false;
          return false;
        }
      }
      const int vk = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
      if (vk == 0) return false;
      out = WindowEvent{down ? WindowMessage::kKeyDown : WindowMessage::kKeyUp};
      out.key = vk;
      return true;
    }
    case SDL_TEXTINPUT: {
      const std::u16string typed = TypedCharacters(e.text.text);
      if (typed.empty()) return false;
      out = WindowEvent{WindowMessage::kText};
      out.key = typed[0];
      // The rest follows at once, ahead of anything the window system has queued since.
      for (std::size_t i = 1; i < typed.size(); ++i) {
        WindowEvent more{WindowMessage::kText};
        more.key = typed[i];
        posted_.push_back(more);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform
