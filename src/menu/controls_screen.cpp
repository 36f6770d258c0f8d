// The grid of control items: positions, hover and press marks, the bounce of the keys and the
// blinking prompt of the item that waits for a new binding.
#include "menu/controls_screen.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

constexpr std::string_view kButtonsFile = "Data\\Config\\MenuButtons.ini";
constexpr std::string_view kTextsFile = "data\\config\\unistring.ini";
constexpr std::string_view kKeyPicture = "data\\menu\\buttons\\key.dds";
constexpr int kMissingPosition = 600;
constexpr std::size_t kPromptCapacity = 100;  // characters, terminator included

constexpr double kFadeSpeed = 10;     // opacity per tick
constexpr double kRiseSpeed = 0.5;    // pixels per tick while hovered, and back
constexpr double kSinkSpeed = 2;      // pixels per tick while pressed
constexpr double kBounceLimit = 2;    // pixels either way
constexpr double kBlinkSpeed = 0.01;  // blink time per tick
constexpr double kBlinkPeriod = 0.3;  // blink time of one phase

// The key picture's hot area, relative to its top-left corner.
constexpr int kHitLeft = 20, kHitRight = 235, kHitTop = 105, kHitBottom = 135;
// Where the item's text is centred, relative to the key picture's top-left corner.
constexpr int kTextX = 128, kTextY = 130;

}  // namespace

const std::array<const char*, kBindingCount> ControlsScreen::kItemSections = {
    "CBMoveUp",      "CBMoveDown",     "CBMoveLeft",   "CBMoveRight",   "CBDigLeft",
    "CBDigRight",    "CBUseItem",      "CBMap",        "CBAltMoveUp",   "CBAltMoveDown",
    "CBAltMoveLeft", "CBAltMoveRight", "CBAltDigLeft", "CBAltDigRight", "CBAltUseItem",
    "CBAltMap",      "JoyDigLeft",     "JoyDigRight",  "JoyUseItem",    "JoyMap",
    "JoyESC"};

ControlsScreen::~ControlsScreen() {
  Release();
}

void ControlsScreen::Init(Renderer& renderer, BitmapFont& font) {
  Release();
  renderer_ = &renderer;
  font_ = &font;
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    x_[item] = platform::GetPrivateProfileIntA(kItemSections[item], "Xpos", kMissingPosition,
                                               kButtonsFile);
    y_[item] = platform::GetPrivateProfileIntA(kItemSections[item], "Ypos", kMissingPosition,
                                               kButtonsFile);
  }
  hovered_.fill(false);
  pressed_.fill(false);
  bounce_.fill(0);
  opacity_ = 0;
  LoadTexture(renderer, key_, kKeyPicture);
  keyPrompt_ = ReadUnicodeIni("Buttons", "PressKey", u"PLAY", kPromptCapacity, kTextsFile);
  buttonPrompt_ = ReadUnicodeIni("Buttons", "PressButton", u"PLAY", kPromptCapacity, kTextsFile);
  ReloadBindings();
}

void ControlsScreen::Release() {
  if (renderer_ != nullptr) ReleaseTexture(*renderer_, key_);
  key_ = Texture{};
}

bool ControlsScreen::HitTest(std::size_t item, int cursorX, int cursorY) const {
  const int x = x_.at(item);
  const int y = y_.at(item);
  return x + kHitLeft < cursorX && cursorX < x + kHitRight && y + kHitTop < cursorY &&
         cursorY < y + kHitBottom;
}

void ControlsScreen::ItemCentre(std::size_t item, int& x, int& y) const {
  x = x_.at(item) + (kHitLeft + kHitRight) / 2;
  y = y_.at(item) + (kHitTop + kHitBottom) / 2;
}

void ControlsScreen::UpdateHovered(int cursorX, int cursorY) {
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    hovered_[item] = HitTest(item, cursorX, cursorY);
  }
}

void ControlsScreen::Press(int cursorX, int cursorY) {
  UpdateHovered(cursorX, cursorY);
  pressed_ = hovered_;
}

void ControlsScreen::Select(int cursorX, int cursorY) {
  // The pressed marks survive a release during a capture: the press is completed by the next
  // release once the capture is over.
  if (Waiting()) return;
  UpdateHovered(cursorX, cursorY);
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    if (hovered_[item] && pressed_[item]) bindings_.Select(item);
  }
  pressed_.fill(false);
}

void ControlsScreen::StepBounce(std::size_t item, double panelStep) {
  double& bounce = bounce_[item];
  if (pressed_[item]) {
    bounce = std::min(kBounceLimit, bounce + kSinkSpeed * panelStep);
  } else if (hovered_[item]) {
    bounce = std::max(-kBounceLimit, bounce - kRiseSpeed * panelStep);
  } else if (bounce > 0) {
    bounce = std::max(0.0, bounce - kRiseSpeed * panelStep);
  } else if (bounce < 0) {
    bounce = std::min(0.0, bounce + kRiseSpeed * panelStep);
  }
}

const std::u16string* ControlsScreen::ItemText(std::size_t item) const {
  if (!bindings_.Selected(item)) return &bindings_.Text(item);
  if (!blinkOn_) return nullptr;
  return ControlItems::IsKeyboardItem(item) ? &keyPrompt_ : &buttonPrompt_;
}

void ControlsScreen::Draw(int cursorX, int cursorY, double offsetX, double offsetY,
                          double panelStep) {
  if (renderer_ == nullptr) return;
  opacity_ = std::min(255.0, opacity_ + kFadeSpeed * panelStep);
  const uint32_t colour = (static_cast<uint32_t>(opacity_) << 24) | 0xFFFFFFu;
  const float scale[2] = {static_cast<float>(opacity_ / 255), static_cast<float>(opacity_ / 255)};
  UpdateHovered(cursorX, cursorY);
  for (std::size_t item = 0; item < kBindingCount; ++item) {
    if (!Waiting()) StepBounce(item, panelStep);
    const double x = x_[item] + offsetX;
    const double y = y_[item] + bounce_[item] + offsetY;
    renderer_->DrawSprite(key_, x, y, 0, 0, colour, nullptr, nullptr, scale);
    if (bindings_.Selected(item)) {
      blinkTimer_ += kBlinkSpeed * panelStep;
      if (blinkTimer_ > kBlinkPeriod) {
        blinkTimer_ = 0;
        blinkOn_ = !blinkOn_;
      }
    }
    const std::u16string* text = ItemText(item);
    if (text != nullptr && font_ != nullptr) {
      font_->DrawText(*text, x_[item] + kTextX + offsetX,
                      y_[item] + kTextY + bounce_[item] + offsetY, opacity_ / 255, 0, 1, colour);
    }
  }
}

}  // namespace vantrel
