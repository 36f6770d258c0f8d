// The OpenGL 3.3 core context of the game window.
#pragma once

#include <string>

namespace platform {

class Window;

// Threads Mesa's software rasteriser draws with unless the player's environment says otherwise:
// the game's 800x600 frame is too small to keep more busy, and each extra thread costs processor
// time spent waiting for the others.
constexpr int kSoftwareRasteriserThreads = 2;

// Sets LP_NUM_THREADS to kSoftwareRasteriserThreads when the environment has not set it. Must run
// before the video system starts: the driver reads it once, when it opens the display.
void ChooseSoftwareRasteriserThreads();

class GlContext {
 public:
  GlContext() = default;
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  // Creates the context on the window and makes it current. False when no 3.3 core context can
  // be had; Error() then says why.
  bool Create(Window& window, bool vsync);
  // Makes the context current again (another window's may have been). False (with Error())
  // when the driver refuses.
  bool MakeCurrent();
  void Destroy();
  bool Exists() const { return context_ != nullptr; }
  void SetVsync(bool on);
  // Whether the driver really holds the swaps to the display, as it says after SetVsync: an
  // off-screen window and many drivers do not.
  bool VsyncInForce() const { return vsyncInForce_; }
  void Swap();
  const std::string& Error() const { return error_; }
  // The driver's renderer and version strings, for the log.
  std::string RendererName() const;
  std::string VersionName() const;

 private:
  Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
  bool vsyncInForce_ = false;
};

}  // namespace platform
