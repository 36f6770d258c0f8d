// The recording device: every call kept in order, textures kept with their pixels.
#include "render/recording_backend.h"

#include <algorithm>

namespace vantrel {

// Stands in for a drawing device: it answers from the public options and keeps commands, textures
// and settings in memory for later inspection. Options are read at each call, so changing them
// affects the calls that follow. Textures live until released or until the context closes, while
// commands stay until they are cleared. The renderer built on it runs the ordinary start-up in its
// constructor.
ContextResult RecordingBackend::OpenContext(std::string& error) {
  if (options.context != ContextResult::kOk) error = "the recording was told to refuse";
  return options.context;
}

bool RecordingBackend::ReadDisplayFormat(int& d3dFormat) {
  if (!options.displayFormatReadable) return false;
  d3dFormat = options.displayFormat;
  return true;
}

bool RecordingBackend::CreateDevice(const DeviceSettings& settings, std::string& error) {
  if (!options.deviceCreatable) {
    error = "the recording was told to refuse";
    return false;
  }
  deviceSettings_ = settings;
  return true;
}

// Commands, the draw count and the next handle survive, so a recording can span a re-creation and
// handles from before it are not given out again.
void RecordingBackend::CloseContext() {
  deviceSettings_.reset();
  textures_.clear();
}

// Each call uses up one scripted answer, so an extra call shifts the later ones.
DeviceStatus RecordingBackend::TestCooperativeLevel() {
  if (options.statuses.empty()) return DeviceStatus::kReady;
  const DeviceStatus status = options.statuses.front();
  options.statuses.pop_front();
  return status;
}

bool RecordingBackend::SupportsDisplayMode(int width, int height, int d3dFormat) {
  const std::array<int, 3> wanted = {width, height, d3dFormat};
  return std::find(options.displayModes.begin(), options.displayModes.end(), wanted) !=
         options.displayModes.end();
}

TextureHandle RecordingBackend::CreateTexture(int width, int height, const uint32_t* argbPixels) {
  if (argbPixels == nullptr || width <= 0 || height <= 0 || width > options.maxTextureSize ||
      height > options.maxTextureSize) {
    return 0;
  }
  RecordedTexture texture;
  texture.width = width;
  texture.height = height;
  // Without keepDrawing the texture still gets a handle and its size, but its pixel list stays
  // empty.
  if (options.keepDrawing) {
    texture.pixels.assign(argbPixels, argbPixels + static_cast<size_t>(width) * height);
  }
  const TextureHandle handle = nextHandle_++;
  textures_[handle] = std::move(texture);
  return handle;
}

void RecordingBackend::Clear(uint32_t argb) {
  if (!options.keepDrawing) return;
  RecordedCommand command;
  command.kind = RecordedCommand::Kind::kClear;
  command.colour = argb;
  commands_.push_back(command);
}

// One call becomes one command per quad, all sharing the same call number. A first call with 3
// quads records three commands with drawCall 0 and leaves the count at 1. The count rises even
// when nothing is kept.
void RecordingBackend::DrawQuads(const DrawState& state, const Quad* quads, int count) {
  if (!options.keepDrawing) {
    ++drawCalls_;
    return;
  }
  for (int i = 0; i < count; ++i) {
    RecordedCommand command;
    command.kind = RecordedCommand::Kind::kQuad;
    command.state = state;
    command.quad = quads[i];
    command.drawCall = drawCalls_;
    commands_.push_back(command);
  }
  ++drawCalls_;
}

void RecordingBackend::Present() {
  if (!options.keepDrawing) return;
  RecordedCommand command;
  command.kind = RecordedCommand::Kind::kPresent;
  commands_.push_back(command);
}

std::vector<RecordedCommand> RecordingBackend::Quads() const {
  std::vector<RecordedCommand> quads;
  for (const RecordedCommand& command : commands_) {
    if (command.kind == RecordedCommand::Kind::kQuad) quads.push_back(command);
  }
  return quads;
}

// Numbering restarts too, so the next DrawQuads call is number 0 again.
void RecordingBackend::ClearCommands() {
  commands_.clear();
  drawCalls_ = 0;
}

// The pointer stays valid while other textures are added, since map entries do not move, but dies
// when this texture is released or the context closes.
const RecordedTexture* RecordingBackend::FindTexture(TextureHandle handle) const {
  auto it = textures_.find(handle);
  return it == textures_.end() ? nullptr : &it->second;
}

RecordingRenderer::RecordingRenderer(platform::Log& log)
    : Renderer(std::make_unique<RecordingBackend>(), log) {
  // Runs in the constructor body, when errorBoxes_ already exists and the override of ShowErrorBox
  // is in force, so a start-up error would be kept there.
  InitD3D(800, 600, 32, 0);
  SetBatching(false);
}

}  // namespace vantrel
