// A drawing device that draws nothing and remembers everything: the list of draws, clears and
// presents, and every texture's pixels, for tests that check what the game drew.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/render_backend.h"
#include "render/renderer.h"

namespace vantrel {

struct RecordedCommand {
  enum class Kind { kClear, kQuad, kPresent };
  Kind kind = Kind::kQuad;
  uint32_t colour = 0;  // kClear: the ARGB colour
  DrawState state;      // kQuad
  Quad quad;            // kQuad
  int drawCall = 0;     // kQuad: which DrawQuads call of the recording brought it (from 0)
};

struct RecordedTexture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // ARGB, row-major, top row first
};

// What the device answers, for tests of the renderer's start-up, device loss and display modes.
struct RecordingOptions {
  bool fullScreen = false;
  ContextResult context = ContextResult::kOk;
  bool displayFormatReadable = true;
  int displayFormat = 22;
  bool deviceCreatable = true;
  bool buffersCreatable = true;
  int maxTextureSize = 16384;
  // Answers TestCooperativeLevel gives, first to last, before it answers kReady for good.
  std::deque<DeviceStatus> statuses;
  // (width, height, format) triples SupportsDisplayMode accepts.
  std::vector<std::array<int, 3>> displayModes = {{800, 600, 22}, {800, 600, 23}};
  // Off, the device only counts: no command and no texture pixel is kept, so a long run (a
  // replay checked without a screen) stays at the memory of a short one.
  bool keepDrawing = true;
};

class RecordingBackend final : public RenderBackend {
 public:
  RecordingOptions options;

  ContextResult OpenContext(std::string& error) override;
  bool IsFullScreen() const override { return options.fullScreen; }
  bool ReadDisplayFormat(int& d3dFormat) override;
  bool CreateDevice(const DeviceSettings& settings, std::string& error) override;
  int MaxTextureSize() const override { return options.maxTextureSize; }
  bool CreateBuffers() override { return options.buffersCreatable; }
  void ReleaseBuffers() override {}
  void ReleaseDevice() override { deviceSettings_.reset(); }
  void CloseContext() override;
  DeviceStatus TestCooperativeLevel() override;
  void ResetDevice() override { ++resets_; }
  bool SupportsDisplayMode(int width, int height, int d3dFormat) override;

  TextureHandle CreateTexture(int width, int height, const uint32_t* argbPixels) override;
  void ReleaseTexture(TextureHandle handle) override { textures_.erase(handle); }

  void Clear(uint32_t argb) override;
  void DrawQuads(const DrawState& state, const Quad* quads, int count) override;
  void Present() override;
  // A recording has no pixels.
  bool ReadScreen(std::vector<uint32_t>&) override { return false; }

  const std::vector<RecordedCommand>& Commands() const { return commands_; }
  // Only the quads, in drawing order.
  std::vector<RecordedCommand> Quads() const;
  int DrawCalls() const { return drawCalls_; }
  // Forgets the commands (not the textures).
  void ClearCommands();
  // The texture's size and pixels, or null when no such texture lives.
  const RecordedTexture* FindTexture(TextureHandle handle) const;
  size_t LiveTextures() const { return textures_.size(); }
  const std::map<TextureHandle, RecordedTexture>& Textures() const { return textures_; }
  // The settings of the device that exists, if one does.
  const DeviceSettings* Device() const { return deviceSettings_ ? &*deviceSettings_ : nullptr; }
  int Resets() const { return resets_; }

 private:
  std::vector<RecordedCommand> commands_;
  std::map<TextureHandle, RecordedTexture> textures_;
  TextureHandle nextHandle_ = 1;
  int drawCalls_ = 0;
  int resets_ = 0;
  std::optional<DeviceSettings> deviceSettings_;
};

// A renderer on a recording device, its 800 x 600 device already made: what world, interface and
// menu tests draw on. Batching starts off, so every draw is in the recording as soon as it is made.
// Error boxes are kept instead of shown.
class RecordingRenderer : public Renderer {
 public:
  explicit RecordingRenderer(platform::Log& log);
  RecordingBackend& Recording() { return static_cast<RecordingBackend&>(Backend()); }

  void ShowErrorBox(const std::string& text) override { errorBoxes_.push_back(text); }
  const std::vector<std::string>& ErrorBoxes() const { return errorBoxes_; }
  void ClearErrorBoxes() { errorBoxes_.clear(); }

 private:
  std::vector<std::string> errorBoxes_;
};

}  // namespace vantrel
