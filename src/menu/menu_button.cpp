// The menu's text button: placement from the INI files, the fonts and glow shared by all buttons,
// hover, press and click, and drawing with fade-in and glow.
#include "menu/menu_button.h"

#include <algorithm>
#include <cstdlib>

#include "audio/sound_system.h"
#include "level/shell_state.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

constexpr char kButtonsIni[] = "Data\\Config\\MenuButtons.ini";
constexpr char kUniString[] = "data\\config\\unistring.ini";
constexpr char kGlyphs[] = "data\\menu\\fonts\\button_font.ufpt";
constexpr char kNormalPage[] = "data\\menu\\fonts\\button_font.dds";
constexpr char kDisabledPage[] = "data\\menu\\fonts\\button_font_dis.dds";
constexpr char kHoverPage[] = "data\\menu\\fonts\\button_font_hover.dds";
constexpr char kPressedPage[] = "data\\menu\\fonts\\button_font_pressed.dds";
constexpr char kGlowPicture[] = "data\\menu\\fonts\\button_font_glow.dds";
constexpr int kDefaultPosition = 600;       // pixels: bottom-right, where a missing key shows
constexpr std::size_t kCaptionSize = 255;   // a caption holds at most 254 characters
constexpr std::size_t kSpeedTextSize = 20;  // speeds are read as at most 19 characters
constexpr double kAppearRate = 0.6666666666666666;  // of the appear speed, per tick
constexpr int kGlowStep = 15;  // pixels between glow copies along a wide caption

// A font of a button's state that many screens never show (a level with no panel opened shows
// none): its page is checked as the buttons load, and read when a caption first needs it.
struct StateFont {
  explicit StateFont(const char* path) : page(path) {}

  const char* page;
  BitmapFont font;
  bool pending = false;  // found, not read yet

  void Check(Renderer& r) { pending = CheckPicture(r, page) == kOk; }
  BitmapFont& Get(Renderer& r) {
    if (pending) {
      font.LoadFont(r, page, kGlyphs);
      pending = false;
    }
    return font;
  }
  void Release() {
    font.Release();
    pending = false;
  }
};

// What every button draws with: loaded by the first live button, freed by the last.
struct SharedButtonResources {
  Renderer* renderer = nullptr;
  BitmapFont normal;
  StateFont disabled{kDisabledPage};
  StateFont hover{kHoverPage};
  StateFont pressed{kPressedPage};
  Texture glow;
  bool glowLoaded = false;
  int live = 0;

  void Load(Renderer& r) {
    renderer = &r;
    normal.LoadFont(r, kNormalPage, kGlyphs);
    disabled.Check(r);
    hover.Check(r);
    pressed.Check(r);
    // Without its glow a button still shows, clicks and sounds; it only does not light up.
    glowLoaded = LoadTexture(r, glow, kGlowPicture) >= 0;
    if (!glowLoaded) r.Log().Write("Buttons: no glow picture, buttons are drawn without it\n");
  }
  void Free() {
    normal.Release();
    disabled.Release();
    hover.Release();
    pressed.Release();
    if (renderer != nullptr) ReleaseTexture(*renderer, glow);
    glow = Texture{};
    glowLoaded = false;
    renderer = nullptr;
  }
};

SharedButtonResources& Shared() {
  static SharedButtonResources resources;
  return resources;
}

double ReadSpeed(const char* section, const char* key) {
  const std::string text =
      platform::GetPrivateProfileStringA(section, key, "1", kSpeedTextSize, kButtonsIni);
  return std::atof(text.c_str());
}

}  // namespace

MenuButton::MenuButton(const ButtonServices& services, std::string_view name,
                       const std::u16string* caption)
    : services_(services), name_(name) {
  SharedButtonResources& shared = Shared();
  if (shared.live++ == 0) shared.Load(services_.renderer);

  x_ = platform::GetPrivateProfileIntA(name_, "Xpos", kDefaultPosition, kButtonsIni);
  y_ = platform::GetPrivateProfileIntA(name_, "Ypos", kDefaultPosition, kButtonsIni);
  startX_ = x_;
  startY_ = y_;
  appearSpeed_ = ReadSpeed("SpeedApDis", "SpeedApear");
  disappearSpeed_ = ReadSpeed("SpeedApDis", "SpeedDisapear");
  glowSpeed_ = ReadSpeed("Glow", "Speed");
  if (caption != nullptr) {
    caption_ = caption->substr(0, kCaptionSize - 1);
  } else {
    caption_ = ReadUnicodeIni("Buttons", name_, u"PLAY", kCaptionSize, kUniString);
  }

  const int halfWidth = static_cast<int>(shared.normal.MeasureText(1.0, caption_)) / 2;
  const int halfHeight = shared.normal.Glyphs().cellHeight / 2;
  hit_[0] = x_ - halfWidth;
  hit_[1] = y_ - halfHeight;
  hit_[2] = x_ + halfWidth;
  hit_[3] = y_ + halfHeight;
}

MenuButton::~MenuButton() {
  SharedButtonResources& shared = Shared();
  if (--shared.live == 0) shared.Free();
}

bool MenuButton::Contains(int x, int y) const {
  return hit_[0] < x && x < hit_[2] && hit_[1] < y && y < hit_[3];
}

bool MenuButton::Press(int x, int y) {
  pressed_ = enabled_ && active_ && Contains(x, y);
  return pressed_;
}

bool MenuButton::Release(int x, int y) {
  const bool click = pressed_ && Contains(x, y);
  pressed_ = false;
  return click;
}

void MenuButton::Centre(int& x, int& y) const {
  x = hit_[0] + (hit_[2] - hit_[0]) / 2;
  y = hit_[1] + (hit_[3] - hit_[1]) / 2;
}

void MenuButton::Reset() {
  x_ = startX_;
  y_ = startY_;
  opacity_ = 0;
  enabled_ = true;
  active_ = true;
  textColour_ = 0x00FFFFFF;
  hoverSounded_ = false;
  pressed_ = false;
}

void MenuButton::Draw(int cursorX, int cursorY, double offsetX, double offsetY, bool glowAllowed) {
  SharedButtonResources& shared = Shared();
  Renderer& renderer = services_.renderer;
  const double step = services_.state.PanelStep;
  const bool over = Contains(cursorX, cursorY);

  if (glowAllowed && enabled_ && active_ && !pressed_ && over) {
    glow_ = std::min(255.0, glow_ + step * glowSpeed_);
  } else {
    glow_ = std::max(0.0, glow_ - step * glowSpeed_);
  }
  glowColour_ = (static_cast<uint32_t>(glow_) << 24) | 0xFFFFFFu;
  if (glowAllowed && glow_ > 0 && shared.glowLoaded) {
    renderer.SetBlend(kGlowBlend);
    const double y = y_ + offsetY;
    if (hit_[2] - hit_[0] < kGlowStep) {
      renderer.DrawSprite(shared.glow, x_ + offsetX, y, 0, 1, glowColour_);
    } else {
      for (int o = 0; hit_[0] + o < hit_[2]; o += kGlowStep) {
        renderer.DrawSprite(shared.glow, hit_[0] + o + offsetX, y, 0, 1, glowColour_);
      }
      renderer.DrawSprite(shared.glow, hit_[2] + offsetX, y, 0, 1, glowColour_);
    }
    renderer.SetBlend(kNormalBlend);
  }

  if (opacity_ < 255) opacity_ = std::min(255.0, opacity_ + appearSpeed_ * kAppearRate * step);
  textColour_ = (static_cast<uint32_t>(opacity_) << 24) | 0xFFFFFFu;

  StateFont* stateFont = &shared.disabled;
  if (enabled_) {
    if (active_ && over) {
      if (!hoverSounded_)
        services_.sound.PlayEffect(SoundEffect::kActivateButton, false, 0, 10, true);
      hoverSounded_ = true;
    } else {
      hoverSounded_ = false;
    }
    if (pressed_) {
      stateFont = &shared.pressed;
    } else if (active_ && over) {
      stateFont = &shared.hover;
    } else {
      stateFont = nullptr;
    }
  }
  BitmapFont& font = stateFont != nullptr ? stateFont->Get(*shared.renderer) : shared.normal;
  font.DrawText(caption_, x_ + offsetX, y_ + offsetY, 1.0, 0, 1, textColour_);
}

bool MenuButton::SharedResourcesLoaded() {
  return Shared().live > 0 && Shared().glowLoaded;
}

int MenuButton::LiveButtons() {
  return Shared().live;
}

BitmapFont& MenuButton::CaptionFont() {
  return Shared().normal;
}

}  // namespace vantrel
