// What the renderer hands to a drawing device: transformed quads with their state, textures, the
// logical screen's clears and presents, and the steps of making and dropping the device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/texture.h"

namespace vantrel {

// Direct3D's blend factor numbers, which the game's pictures were tuned with.
enum class BlendFactor : int {
  kZero = 1,
  kOne = 2,
  kSourceColour = 3,
  kInverseSourceColour = 4,
  kSourceAlpha = 5,
  kInverseSourceAlpha = 6,
  kDestinationAlpha = 7,
  kInverseDestinationAlpha = 8,
  kDestinationColour = 9,
  kInverseDestinationColour = 10,
  kSourceAlphaSaturated = 11,
};

// result = source x `source` + destination x `destination`.
struct BlendMode {
  BlendFactor source = BlendFactor::kSourceAlpha;
  BlendFactor destination = BlendFactor::kInverseSourceAlpha;
  bool operator==(const BlendMode&) const = default;
};

// Ordinary transparency.
constexpr BlendMode kNormalBlend{BlendFactor::kSourceAlpha, BlendFactor::kInverseSourceAlpha};
// The glow of lights, waves and hovered buttons: brightens what lies beneath by the picture.
constexpr BlendMode kGlowBlend{BlendFactor::kDestinationColour, BlendFactor::kSourceAlpha};

enum class TextureFilter { kPoint, kBilinear };

// Everything a run of quads must share to go to the device together.
struct DrawState {
  TextureHandle texture = 0;  // 0: no texture, the vertex colour alone (full-screen fills)
  BlendMode blend;
  TextureFilter filter = TextureFilter::kPoint;
  // Logical-screen rows from this y down are left as they are; 0 draws on the whole screen.
  int clipBottom = 0;
  // And the rows above this y; 0 for none.
  int clipTop = 0;
  bool operator==(const DrawState&) const = default;
};

// One corner, in logical-screen pixels with y downward and pixel edges on whole numbers: a corner
// at (0, 0) is the top-left corner of the top-left pixel.
struct Vertex {
  float x = 0;
  float y = 0;
  uint32_t colour = 0;  // ARGB, brightness already applied
  float u = 0;
  float v = 0;
};

// Who asked for a quad; devices draw them all alike, recordings tell them apart.
enum class QuadKind { kSprite, kFill, kText };

struct Quad {
  Vertex corners[4];  // top-left, top-right, bottom-right, bottom-left (before any rotation)
  QuadKind kind = QuadKind::kSprite;
};

enum class ContextResult {
  kOk,
  kNoOpenGl,   // no graphics interface of the needed version: the game cannot run here
  kNoContext,  // the interface exists but would not give a usable context
};

enum class DeviceStatus {
  kReady,
  kLost,        // the frame must be skipped; ask again next frame
  kNeedsReset,  // may be reset now
};

// What the device is made with.
struct DeviceSettings {
  int width = 800;  // the logical screen
  int height = 600;
  bool fullScreen = false;
  int backBufferFormat = 0;  // Direct3D format number (22 for 32-bit, 23 for 16-bit)
  bool vsync = false;
};

// A drawing device. Every call happens on the game's one thread.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Device life, in the order the renderer's start-up takes these steps.
  virtual ContextResult OpenContext(std::string& error) = 0;
  virtual bool IsFullScreen() const = 0;
  // Whether presenting waits for the display; a device without one is paced by the game.
  virtual bool VsyncInForce() const { return false; }
  // The display's current format as a Direct3D format number; false when it cannot be read.
  virtual bool ReadDisplayFormat(int& d3dFormat) = 0;
  virtual bool CreateDevice(const DeviceSettings& settings, std::string& error) = 0;
  virtual int MaxTextureSize() const = 0;
  virtual bool CreateBuffers() = 0;
  virtual void ReleaseBuffers() = 0;
  virtual void ReleaseDevice() = 0;
  // Drops the context and with it every texture made on it.
  virtual void CloseContext() = 0;
  virtual DeviceStatus TestCooperativeLevel() = 0;
  virtual void ResetDevice() = 0;
  virtual bool SupportsDisplayMode(int width, int height, int d3dFormat) = 0;

  // ARGB words (0xAARRGGBB), row-major, top row first. 0 when no texture can be made.
  virtual TextureHandle CreateTexture(int width, int height, const uint32_t* argbPixels) = 0;
  // Unknown handles are ignored.
  virtual void ReleaseTexture(TextureHandle handle) = 0;

  // The logical screen: cleared to an RGB colour (it stays opaque), drawn on, presented.
  virtual void Clear(uint32_t argb) = 0;
  // One device draw call for all the quads, in order.
  virtual void DrawQuads(const DrawState& state, const Quad* quads, int count) = 0;
  virtual void Present() = 0;
  // The logical screen as ARGB words, top row first, alpha 255. False when the device can't.
  virtual bool ReadScreen(std::vector<uint32_t>& argbPixels) = 0;
  // A copy of the logical screen kept on the device: KeepScreen stores the screen as it is now,
  // RestoreScreen puts the stored copy back exactly. False where the device keeps none, or for a
  // restore with nothing kept; the screen is left as it is then.
  virtual bool KeepScreen() { return false; }
  virtual bool RestoreScreen() { return false; }
};

}  // namespace vantrel
