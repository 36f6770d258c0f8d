// The owner of the drawing device: creating and re-creating it, scenes and presentation, sprite,
// animation, fill and frame-rate drawing, the brightness fade and the screen-shake slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "render/render_backend.h"
#include "render/texture.h"
#include "render/trail_state.h"

namespace platform {
class Log;
class Window;
}  // namespace platform

namespace vantrel {

constexpr int kOk = 0;
constexpr int kFail = static_cast<int>(0x80004005u);  // E_FAIL

// One screen-shake slot: the offset every shaken sprite moves by and how it dies down.
struct ShakeSlot {
  int32_t dx = 0;        // pixels
  int32_t dy = 0;        // pixels
  double amplitude = 0;  // pixels
  double decay = 0;      // pixels per change
  double timer = 0;      // ticks since the last change
};

class Renderer {
 public:
  static constexpr int kShakeSlots = 30;
  static constexpr int kMaxBatchQuads = 16384;  // quads one draw call takes at most
  static constexpr char kCaption[] = "Pelko: Vantrel";

  // Draws on the window through OpenGL.
  Renderer(platform::Window& window, platform::Log& log);
  // Draws on any device, e.g. a RecordingBackend in tests (no window needed).
  Renderer(std::unique_ptr<RenderBackend> backend, platform::Log& log);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  // Makes the device for a width x height logical screen; depth 16 or 32 (full screen refuses
  // others). Logs each step; on failure shows an error box and returns kFail.
  virtual int InitD3D(int width, int height, int depth, int vsync);
  // Cleanup, then a new device at another depth. Every texture must be loaded again afterwards.
  virtual int ReInitD3D(int width, int height, int depth, int vsync);
  // Releases the device (nothing when there is none). Textures made on it are gone.
  virtual void Cleanup();
  // Called at the start of every frame. True when the frame must be skipped: the device is lost,
  // or it has just been reset.
  virtual bool CheckDevice();
  virtual bool HasDevice() const;
  // Whether Present waits for the display (vertical sync the driver really gave).
  virtual bool VsyncInForce() const;
  virtual int BeginScene();
  virtual int EndScene();
  // Shows the logical screen letterboxed in the window; ends the frame's draw-call count.
  virtual int Present();
  // Clears the logical screen to the colour's RGB (the bars around it are always black).
  virtual int Clear(uint32_t argb);
  // Draws the frames per second at (x, y), measured over at least a second; called once a frame.
  virtual void DrawFPS(int x, int y, uint32_t argb);
  // Once a frame: each slot's offsets change about every 2 ticks and shrink by its decay.
  virtual void StepShake();
  virtual void ResetShake();

  // True when adapter 0 can show width x height in the Direct3D format (22 32-bit, 23 16-bit).
  bool SupportsDisplayMode(int width, int height, int d3dFormat);

  // A picture, or the sourceRect (left, top, right, bottom image pixels) part of it, with its
  // top-left corner at (x, y), or its centre there when centred. Corner colours, scale (sx, sy),
  // pivot (from the top-left corner, y up) and corner offsets (4 x (dx, dy), y up, TL TR BR BL)
  // may be null. Rotation in radians, counter-clockwise. Filter non-zero: bilinear sampling.
  void DrawSprite(const Texture& texture, double x, double y, int flip = 0, int centred = 0,
                  uint32_t colour = 0xFFFFFFFF, const uint32_t* cornerColours = nullptr,
                  const int32_t* sourceRect = nullptr, const float* scale = nullptr,
                  const float* pivot = nullptr, float rotation = 0, int filter = 0,
                  const float* cornerOffsets = nullptr);
  // The animation's current frame, then advances it by timeStep x speed (also when draw is 0).
  // A timeStep of -1 is this frame's FrameStep, a speed of -1 the animation's own.
  void DrawAnimationFrame(const SpriteSheet& sheet, Animation& animation, double x, double y,
                          double timeStep, int draw, int loop, double speed, int flip, int forward,
                          int centred, uint32_t colour = 0xFFFFFFFF,
                          const uint32_t* cornerColours = nullptr, const float* scale = nullptr,
                          const float* pivot = nullptr, float rotation = 0, int filter = 0,
                          const float* cornerOffsets = nullptr);
  // A sprite with its fading trail: records the position when it has moved far enough, draws
  // the points newest first, drops the faded and surplus ones, draws the sprite, ages the points.
  void DrawTrailSprite(const Texture& texture, double x, double y, int flip, int centred,
                       uint32_t colour, const uint32_t* cornerColours, const int32_t* sourceRect,
                       const float* scale, const float* pivot, float rotation, int filter,
                       const float* cornerOffsets, TrailState& trail, double timeStep);
  // Covers the screen with the colour under the current blend; no brightness, no shake.
  int FillScreen(uint32_t argb);

  // Percent applied to the RGB of every later sprite (fades); 100 at start.
  void SetBrightness(double percent) { brightness_ = percent; }
  double Brightness() const { return brightness_; }
  // The blend every later draw uses; InitD3D and a device reset restore kNormalBlend.
  void SetBlend(BlendMode blend) { blend_ = blend; }
  BlendMode Blend() const { return blend_; }

  // Until it is set back to 0, sprites, fills and texts draw only above the logical-screen row
  // `y`; what lies below is left as it is. The frame-rate readout ignores it.
  void SetClipBottom(int y) { clipBottom_ = y > 0 ? y : 0; }
  int ClipBottom() const { return clipBottom_; }
  // The same for the rows above the logical-screen row `y`, until set back to 0.
  void SetClipTop(int y) { clipTop_ = y > 0 ? y : 0; }
  int ClipTop() const { return clipTop_; }

  // Sets a slot's amplitude (pixels) and decay (pixels per change); indices outside 0..29 are
  // ignored.
  void SetShake(int index, double amplitude, double decay);
  // Sprites and animations drawn until EndShake move by the slot's offsets.
  void BeginShake(int index);
  void EndShake() { shakeActive_ = false; }
  const ShakeSlot& Shake(int index) const;

  // 0, 1, 2, ... for the objects the world creates.
  int NextSerial() { return ++serial_; }
  // A modal error box captioned with the game's title (headless runs only log it).
  virtual void ShowErrorBox(const std::string& text);

  // Textures live on the device: 0 when there is none or it refuses (too large).
  TextureHandle CreateTexture(int width, int height, const uint32_t* argbPixels);
  // Releases and zeroes the handle; 0 and stale handles are ignored.
  void ReleaseTexture(TextureHandle& handle);
  int MaxTextureSize() const;

  int Depth() const { return depth_; }
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  bool LoadingLog() const { return loadingLog_; }
  // Whether loaders log every picture they load.
  void SetLoadingLog(bool on) { loadingLog_ = on; }
  // The shell passes each frame's FrameStep (ticks), for shake and timeStep -1 animations.
  void SetFrameStep(double ticks) { frameStep_ = ticks; }
  double FrameStep() const { return frameStep_; }
  // Where DrawFPS reads the time and StepShake its random numbers; the renderer's own until set.
  // Both must outlive the renderer.
  void SetClock(platform::Clock& clock) { clock_ = &clock; }
  void SetRandom(platform::GameRandom& random) { random_ = &random; }
  platform::Log& Log() { return log_; }

  // Consecutive draws sharing texture, blend and filter go to the device as one call; off, every
  // draw is its own call. The pixels are the same either way.
  void SetBatching(bool on);
  bool Batching() const { return batching_; }
  int DrawCallsLastFrame() const { return drawCallsLastFrame_; }
  int DrawCallsThisFrame() const { return drawCallsThisFrame_; }

  // What a layer drawn from pictures alone depends on besides the renderer's own state: its
  // pictures' handles and places, as its drawer lists them.
  using LayerKey = std::array<double, 8>;
  // For a layer that looks the same while its key does and begins with `base`, an opaque picture
  // drawn at (x, y) as DrawSprite would (a sky while the camera stands still): true when the
  // screen was put back as the layer left it when it was last kept, so that it need not be drawn.
  // False (and nothing changes) unless `base` then covers the whole screen, so that nothing drawn
  // before can show through.
  bool ReuseLayer(const LayerKey& key, const Texture& base, double x, double y);
  // Right after drawing such a layer: keeps the screen for ReuseLayer.
  void KeepLayer(const LayerKey& key, const Texture& base, double x, double y);

  // The logical screen as drawn so far (after Present: the last frame), ARGB, top row first.
  bool ReadScreen(std::vector<uint32_t>& argbPixels);
  // Writes the logical screen as an opaque PNG file (a real path). False when it can't.
  bool SaveScreenshot(const std::string& path);

  RenderBackend& Backend() { return *backend_; }

 private:
  void LogHeader(const char* title);
  // Stores the screen, logs the title block and opens a fresh context.
  ContextResult OpenContext(const char* title, int width, int height, int depth,
                            std::string& error);
  int OpenDevice(const char* prefix, int vsync);
  bool CreateDevice(const char* prefix, int vsync);
  void InitScene();
  void CreateSystemFont();
  void ReleaseSystemFont();
  void Submit(const DrawState& state, const Quad& quad);
  void Flush();
  DrawState StateFor(TextureHandle texture, int filter) const;
  void ShakePosition(double& x, double& y) const;
  void FillColours(uint32_t colour, const uint32_t* cornerColours, uint32_t out[4]) const;
  void DrawTrailPoint(const TrailPoint& point, uint32_t opacity);
  // The layer's key with everything of the renderer's that its pixels depend on; empty when the
  // base does not cover the screen.
  std::optional<std::vector<double>> FullLayerKey(const LayerKey& key, const Texture& base,
                                                  double x, double y) const;

  std::unique_ptr<RenderBackend> backend_;
  platform::Log& log_;
  bool contextOpen_ = false;
  bool deviceCreated_ = false;
  int width_ = 800;
  int height_ = 600;
  int depth_ = 32;
  bool loadingLog_ = false;
  double frameStep_ = 0;
  double brightness_ = 100.0;
  BlendMode blend_ = kNormalBlend;
  int clipBottom_ = 0;
  int clipTop_ = 0;
  TextureHandle fontTexture_ = 0;

  ShakeSlot shake_[kShakeSlots];
  bool shakeActive_ = false;
  int shakeSlot_ = 0;
  int serial_ = -1;

  // Frames-per-second sampling.
  uint32_t fpsLastSample_ = 0;  // ms
  uint32_t fpsFrames_ = 0;
  double fpsRate_ = 0;

  platform::SystemClock ownClock_;
  platform::GameRandom ownRandom_;
  platform::Clock* clock_ = &ownClock_;
  platform::GameRandom* random_ = &ownRandom_;

  std::vector<double> keptLayer_;  // the full key of the screen the device keeps; empty: none

  bool batching_ = true;
  DrawState pendingState_;
  std::vector<Quad> pending_;
  int drawCallsThisFrame_ = 0;
  int drawCallsLastFrame_ = 0;
};

}  // namespace vantrel
