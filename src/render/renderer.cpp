// The renderer's device life: start-up and re-creation with their log lines, clean-up, device
// checks, scenes, presentation, textures, shake and screenshots.
#include "render/renderer.h"

#include <string_view>

#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/png_writer.h"
#include "render/fps_font.h"
#include "render/gl_render_backend.h"

namespace vantrel {

namespace {

// Runs the device through its life on top of a backend: context, device, scene state, buffers and
// font on the way up, and the reverse release on the way down. Two flags, contextOpen_ and
// deviceCreated_, record how far start-up got, and most calls to the backend depend on them. Quads
// wait in pending_, so whatever shows, clears or reads the screen flushes them first, while
// clean-up and a device reset throw them away. Shake offsets and screenshots are handled here as
// well.
constexpr char kRule[] = "-----------------------------------------------\n";
constexpr int kFormatX8R8G8B8 = 22;
constexpr int kFormatR5G6B5 = 23;

// The box texts keep the codes the player may quote, and say what this build needs.
constexpr char kNoOpenGlText[] =
    "ERROR_NODIRECTX8\nThe game needs OpenGL 3.3 (core profile) graphics drivers.\n"
    "Please install or update your system's Mesa or vendor OpenGL drivers.";
constexpr char kNoContextText[] =
    "ERROR_NODIRECT3D\nNo usable OpenGL 3.3 (core profile) context could be made.\n"
    "Please install or update your system's Mesa or vendor OpenGL drivers.";
constexpr char kNoDeviceText[] =
    "ERROR_NOD3DDEVICE\nThe 800x600 drawing surface could not be created.\n"
    "In full screen the colour depth (Depth in Data\\Config\\Config.ini) must be 16 or 32.";
constexpr char kNoBuffersText[] =
    "ERROR_CANTCREATEVB\nThe graphics driver refused the vertex buffers.";

// Adds the backend's reason in brackets on a line of its own, or leaves the text alone when there
// is none.
std::string WithDetails(const char* text, const std::string& details) {
  return details.empty() ? text : std::string(text) + "\n(" + details + ")";
}

}  // namespace

Renderer::Renderer(platform::Window& window, platform::Log& log)
    : Renderer(std::make_unique<GlRenderBackend>(window), log) {}

Renderer::Renderer(std::unique_ptr<RenderBackend> backend, platform::Log& log)
    : backend_(std::move(backend)), log_(log) {
  pending_.reserve(1024);
}

// Queued quads are dropped rather than drawn. The context is closed here if Cleanup has not done
// so, including one whose device could not be made.
Renderer::~Renderer() {
  pending_.clear();
  if (contextOpen_) backend_->CloseContext();
}

void Renderer::LogHeader(const char* title) {
  log_.Write("\n%s", kRule);
  log_.Write("%s\n", title);
  log_.Write("%s", kRule);
}

ContextResult Renderer::OpenContext(const char* title, int width, int height, int depth,
                                    std::string& error) {
  width_ = width;
  height_ = height;
  depth_ = depth;
  LogHeader(title);
  // A context still open from before goes with everything made on it.
  deviceCreated_ = false;
  // The handle is only forgotten, not released: it belongs to the earlier context and must not be
  // used on the new one.
  fontTexture_ = 0;
  pending_.clear();
  keptLayer_.clear();
  const ContextResult context = backend_->OpenContext(error);
  // Set only on success, so a failed opening leaves nothing for the destructor to close.
  contextOpen_ = context == ContextResult::kOk;
  return context;
}

int Renderer::InitD3D(int width, int height, int depth, int vsync) {
  // The runtime-library step: can an OpenGL 3.3 core context be had at all.
  std::string error;
  const ContextResult context = OpenContext("InitD3D", width, height, depth, error);
  if (context == ContextResult::kNoOpenGl) {
    log_.Write("InitD3D -> ERROR_NODIRECTX8\n");
    ShowErrorBox(WithDetails(kNoOpenGlText, error));
    return kFail;
  }
  // Written before the second test, so a kNoContext failure logs this line too and then its own
  // error.
  log_.Write("DirectX 8 or better installed\n\n");
  if (context != ContextResult::kOk) {
    log_.Write("InitD3D -> ERROR_NODIRECT3D\n");
    ShowErrorBox(WithDetails(kNoContextText, error));
    return kFail;
  }
  log_.Write("InitD3D -> Direct3DCreate8   OK\n");
  return OpenDevice("InitD3D -> ", vsync);
}

// Releases the old device before opening the new context. Unlike the first start, it reports every
// context failure as ERROR_NODIRECT3D. After a failure deviceCreated_ is false, so texture
// creation returns 0 and presents do not reach the backend.
int Renderer::ReInitD3D(int width, int height, int depth, int vsync) {
  Cleanup();
  std::string error;
  if (OpenContext("ReInitD3D", width, height, depth, error) != ContextResult::kOk) {
    log_.Write("ReInitD3D -> ERROR_NODIRECT3D\n");
    ShowErrorBox(WithDetails(kNoContextText, error));
    return kFail;
  }
  log_.Write("\nReInitD3D -> Direct3DCreate8   OK\n");
  return OpenDevice("ReInitD3D -> ", vsync);
}

// The steps after the context: device, capabilities (first start only), scene, buffers, font.
int Renderer::OpenDevice(const char* prefix, int vsync) {
  if (!CreateDevice(prefix, vsync)) return kFail;
  // The prefix is both log text and the sign of a first start, so this literal must match the one
  // InitD3D passes, or the capability lines vanish from the log.
  const bool firstStart = std::string_view(prefix) == "InitD3D -> ";
  if (firstStart) {
    const int maxSize = backend_->MaxTextureSize();
    log_.Write("Device capabilities:\n");
    log_.Write("MaxTextureSize: %d x %d\n", maxSize, maxSize);
    // OpenGL limits no aspect ratio beyond the largest side.
    log_.Write("MaxTextureAspectRatio: %d\n\n", maxSize);
  }
  InitScene();
  log_.Write("%sInitScene   OK\n", prefix);
  // deviceCreated_ is already true here, so after this failure Cleanup can still release the
  // device and the context.
  if (!backend_->CreateBuffers()) {
    log_.Write("%sERROR_CANTCREATEVB\n", prefix);
    ShowErrorBox(kNoBuffersText);
    return kFail;
  }
  log_.Write("%sCreateVB   OK\n", prefix);
  CreateSystemFont();
  log_.Write("%sCreateSystemFont   OK\n\n", prefix);
  return kOk;
}

bool Renderer::CreateDevice(const char* prefix, int vsync) {
  DeviceSettings settings;
  settings.width = width_;
  settings.height = height_;
  settings.vsync = vsync != 0;
  settings.fullScreen = backend_->IsFullScreen();
  int displayFormat = 0;
  // The display mode is read in both modes; failing to read it fails without a word.
  if (!backend_->ReadDisplayFormat(displayFormat)) return false;
  if (settings.fullScreen) {
    log_.Write("%sWindowed = FALSE\n", prefix);
    log_.Write("%sScreen Width = %d\n", prefix, width_);
    log_.Write("%sScreen Height = %d\n", prefix, height_);
    log_.Write("%sDepth = %d\n", prefix, depth_);
    log_.Write("%sVSync = %d\n", prefix, vsync);
    // Depth 16 gives 23 and depth 32 gives 22; anything else, such as 24, gives 0, which the test
    // below turns into a failure without asking the backend.
    settings.backBufferFormat = depth_ == 16 ? kFormatR5G6B5 : (depth_ == 32 ? kFormatX8R8G8B8 : 0);
    log_.Write("%sBackBufferFormat =  %d\n\n", prefix, settings.backBufferFormat);
  } else {
    log_.Write("%sWindowed = TRUE\n", prefix);
    // A window takes the format of the display, so depth_ has no say here.
    settings.backBufferFormat = displayFormat;
    log_.Write("%sBackBufferFormat =  %d\n", prefix, settings.backBufferFormat);
  }
  // Stays empty when the format alone rules the device out, and the box then shows no details.
  std::string error;
  // A full screen of no known format is a configuration fault; it shows as a failed device.
  const bool created = (!settings.fullScreen || settings.backBufferFormat != 0) &&
                       backend_->CreateDevice(settings, error);
  if (!created) {
    log_.Write("%sERROR_NOD3DDEVICE\n", prefix);
    ShowErrorBox(WithDetails(kNoDeviceText, error));
    return false;
  }
  // From here on textures, clears, presents and screen reads reach the backend; until then they
  // are refused or skipped.
  deviceCreated_ = true;
  log_.Write("%spD3D-> CreateDevice   OK\n\n", prefix);
  return true;
}

void Renderer::InitScene() {
  blend_ = kNormalBlend;
  pending_.clear();
}

void Renderer::CreateSystemFont() {
  const std::vector<uint32_t> page = FpsFont::PagePixels();
  fontTexture_ = backend_->CreateTexture(FpsFont::kPageWidth, FpsFont::kPageHeight, page.data());
}

// Goes straight to the backend without flushing, so callers empty pending_ first, as Cleanup and
// CheckDevice do. Safe to repeat, because the handle becomes 0.
void Renderer::ReleaseSystemFont() {
  if (fontTexture_ != 0) backend_->ReleaseTexture(fontTexture_);
  fontTexture_ = 0;
}

// Does nothing without a device, so a second call is harmless. The order matters: font and buffers
// go before the device they were made on, and the context goes last.
void Renderer::Cleanup() {
  if (!deviceCreated_) return;
  pending_.clear();  // nothing more reaches a device being released
  keptLayer_.clear();
  LogHeader("Cleanup");
  ReleaseSystemFont();
  log_.Write("pSystemFont -> Release\n");
  backend_->ReleaseBuffers();
  log_.Write("pSpriteVB -> Release\n");
  log_.Write("pViewportVB -> Release\n");
  backend_->ReleaseDevice();
  deviceCreated_ = false;
  log_.Write("pd3dDevice -> Release\n");
  backend_->CloseContext();
  contextOpen_ = false;
  log_.Write("pD3D -> Release\n");
}

// True means the device was lost or has just been reset; false means it is ready or there is none.
bool Renderer::CheckDevice() {
  if (!deviceCreated_) return false;
  switch (backend_->TestCooperativeLevel()) {
    case DeviceStatus::kLost:
      return true;
    case DeviceStatus::kNeedsReset:
      // Quads queued before the reset are dropped, not flushed, and the blend mode returns to
      // normal. Of the textures, only the system font is made anew here.
      pending_.clear();
      backend_->ResetDevice();
      InitScene();
      if (fontTexture_ != 0) {
        ReleaseSystemFont();
        CreateSystemFont();
      }
      return true;
    case DeviceStatus::kReady:
      break;
  }
  return false;
}

bool Renderer::HasDevice() const {
  return deviceCreated_;
}

bool Renderer::VsyncInForce() const {
  return deviceCreated_ && backend_->VsyncInForce();
}

int Renderer::BeginScene() {
  return kOk;
}

int Renderer::EndScene() {
  Flush();
  return kOk;
}

// Flushes first so queued quads belong to the frame being shown, then moves the draw count to last
// frame and starts again at 0. The count rolls over even without a device.
int Renderer::Present() {
  Flush();
  if (deviceCreated_) backend_->Present();
  drawCallsLastFrame_ = drawCallsThisFrame_;
  drawCallsThisFrame_ = 0;
  return kOk;
}

int Renderer::Clear(uint32_t argb) {
  // Quads queued earlier must reach the device before the clear; sent later, they would appear on
  // top of it.
  Flush();
  if (deviceCreated_) backend_->Clear(argb);
  return kOk;
}

bool Renderer::SupportsDisplayMode(int width, int height, int d3dFormat) {
  return backend_->SupportsDisplayMode(width, height, d3dFormat);
}

void Renderer::ShowErrorBox(const std::string& text) {
  platform::ShowMessageBox(kCaption, text);
}

TextureHandle Renderer::CreateTexture(int width, int height, const uint32_t* argbPixels) {
  if (!deviceCreated_) return 0;
  return backend_->CreateTexture(width, height, argbPixels);
}

// Takes the handle by reference and zeroes it, so releasing it twice does nothing. With the
// context closed the texture is already gone, and only the caller's handle is reset.
void Renderer::ReleaseTexture(TextureHandle& handle) {
  if (handle == 0) return;
  Flush();  // queued quads may still use it
  if (contextOpen_) backend_->ReleaseTexture(handle);
  keptLayer_.clear();  // a kept layer may show it
  handle = 0;
}

int Renderer::MaxTextureSize() const {
  return deviceCreated_ ? backend_->MaxTextureSize() : 0;
}

// Leaves the slot's timer and current offsets alone, so new values show at its next step. Indices
// outside the slots are ignored.
void Renderer::SetShake(int index, double amplitude, double decay) {
  if (index < 0 || index >= kShakeSlots) return;
  shake_[index].amplitude = amplitude;
  shake_[index].decay = decay;
}

void Renderer::BeginShake(int index) {
  if (index < 0 || index >= kShakeSlots) return;
  shakeActive_ = true;
  shakeSlot_ = index;
}

// An index out of range gets a shared default slot, so the returned reference is always valid.
const ShakeSlot& Renderer::Shake(int index) const {
  static const ShakeSlot kNone;
  return index >= 0 && index < kShakeSlots ? shake_[index] : kNone;
}

// Advances every slot, not just the active one. Once a slot's timer reaches 2.0 it loses its decay
// and draws new offsets; until then the old ones hold. Amplitude 5 with decay 1 becomes 4, so a
// remainder of 0 gives -2 and 3 gives 1.
void Renderer::StepShake() {
  for (ShakeSlot& slot : shake_) {
    slot.timer += frameStep_;
    if (slot.timer < 2.0) continue;
    slot.amplitude -= slot.decay;
    if (slot.amplitude < 0) slot.amplitude = 0;
    const int whole = static_cast<int>(slot.amplitude);
    // Also keeps the remainder below from dividing by zero, since an amplitude under 1 truncates
    // to 0.
    if (whole <= 0) {
      slot.dx = 0;
      slot.dy = 0;
    } else {
      // The horizontal offset draws its random number first; swapping the two lines would change
      // the shake for the same sequence.
      slot.dx = static_cast<int32_t>((random_->Next() % whole) - slot.amplitude * 0.5);
      slot.dy = static_cast<int32_t>((random_->Next() % whole) - slot.amplitude * 0.5);
    }
    // Time beyond 2.0 is discarded, not carried over: steps of 1.5 fire at 3.0 and then start from
    // 0.
    slot.timer = 0;
  }
}

// Clears amplitudes and decays along with the offsets, so SetShake must be called again;
// shakeActive_ and shakeSlot_ keep their values.
void Renderer::ResetShake() {
  for (ShakeSlot& slot : shake_) slot = ShakeSlot{};
}

void Renderer::SetBatching(bool on) {
  // Sends out what was queued under the old setting before the switch.
  Flush();
  batching_ = on;
}

bool Renderer::ReadScreen(std::vector<uint32_t>& argbPixels) {
  Flush();
  return deviceCreated_ && backend_->ReadScreen(argbPixels);
}

bool Renderer::SaveScreenshot(const std::string& path) {
  std::vector<uint32_t> argb;
  // The size test guarantees one word per pixel of the logical screen, the amount the PNG writer
  // is told to expect.
  if (!ReadScreen(argb) || argb.size() != static_cast<size_t>(width_) * height_) return false;
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    // Reorders each word into R, G, B, A bytes and forces full opacity: 0x80FF4020 becomes FF 40
    // 20 FF.
    rgba[i * 4 + 0] = static_cast<uint8_t>(argb[i] >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(argb[i] >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(argb[i]);
    rgba[i * 4 + 3] = 0xFF;
  }
  return platform::WritePng(path, width_, height_, rgba);
}

}  // namespace vantrel
