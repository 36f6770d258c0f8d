// Drawing the watched replay's banner.
#include "app/watch_banner.h"

#include <algorithm>

#include "app/replay_watch.h"
#include "app/watch_buttons.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {
constexpr char kGameTexts[] = "data\\config\\gamestring.ini";
constexpr std::size_t kTextSize = 200;
constexpr double kLineY = kWatchStripHeight / 2;  // pixels: the middle of the strip
constexpr double kLeft = 8;                       // pixels: where the title begins
constexpr double kRight = 792;                    // pixels: where the taken-over line may end
constexpr double kGap = 12;           // pixels between the title, the state and the buttons
constexpr double kMaxScale = 0.75;    // a longer text is drawn smaller until it fits
constexpr double kButtonPadding = 8;  // pixels of a button left free around its word
constexpr uint32_t kStripColour = 0xC8101424;  // dark and nearly opaque: the bricks stay behind
constexpr uint32_t kStripEdgeColour = 0xFF506080;
constexpr uint32_t kTitleColour = 0xFFFFE070;
constexpr uint32_t kStateColour = 0xFFA8E4FF;  // the pace or pause stands out from the title
constexpr uint32_t kTextColour = 0xFFFFFFFF;
constexpr uint32_t kGreyTextColour = 0xFF7C8494;  // a button that does nothing now (step)
constexpr uint32_t kShadowColour = 0xC0000000;
// A button's frame and face: as it stands, chosen (the pace, the pause), and under the pointer.
constexpr uint32_t kFrame = 0xFF506080, kFace = 0xFF243048;
constexpr uint32_t kChosenFrame = 0xFFA8E4FF, kChosenFace = 0xFF2C5A78;
constexpr uint32_t kLitFrame = 0xFFE0C060, kLitFace = 0xFF705818;

std::u16string Ascii(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string PaceText(int percent) {
  if (percent == 50) return u"x1/2";
  return Ascii("x" + std::to_string(percent / 100));
}

bool IsPace(WatchAction action) {
  return action >= WatchAction::kHalfPace && action <= WatchAction::kFourfoldPace;
}
}  // namespace

WatchBanner::WatchBanner(Renderer& renderer, const ReplayWatch& watch, int level)
    : renderer_(renderer), watch_(watch), level_(level) {}

WatchBanner::~WatchBanner() {
  font_.Release();
  renderer_.ReleaseTexture(white_.texture);
}

std::u16string WatchBanner::StateLine() const {
  if (watch_.AtEnd()) return ended_;
  if (watch_.Controls().Paused()) return paused_;
  return PaceText(watch_.Controls().Pace());
}

std::u16string WatchBanner::Label(WatchAction action) const {
  switch (action) {
    case WatchAction::kPauseOrResume:
      return watch_.Controls().Paused() ? resume_ : pause_;
    case WatchAction::kStep:
      return step_;
    case WatchAction::kRestart:
      return restart_;
    case WatchAction::kTakeOver:
      return takeOverLabel_;
    case WatchAction::kLeave:
      return leave_;
    default:
      return PaceText(WatchControls::kPaces[static_cast<int>(action) -
                                            static_cast<int>(WatchAction::kHalfPace)]);
  }
}

void WatchBanner::Load() {
  font_.LoadFont(renderer_, "data\\menu\\fonts\\highscorefont.dds",
                 "data\\menu\\fonts\\highscorefont.ufpt");
  white_ = MakeWhiteTexture(renderer_);
  const auto text = [](const char* key, const char16_t* fallback) {
    return ReadUnicodeIni("Watch", key, fallback, kTextSize, kGameTexts);
  };
  title_ = text("Title", u"Watching level") + u' ' + Ascii(std::to_string(level_ + 1));
  paused_ = text("Paused", u"Paused");
  ended_ = text("Ended", u"The end");
  takenOver_ = text("TakenOver", u"You are playing now");
  pause_ = text("ButtonPause", u"Pause");
  resume_ = text("ButtonResume", u"Resume");
  step_ = text("ButtonStep", u"Step");
  restart_ = text("ButtonRestart", u"Restart");
  takeOverLabel_ = text("ButtonTakeOver", u"Take over");
  leave_ = text("ButtonLeave", u"Leave");
  loaded_ = true;
}

void WatchBanner::DrawBox(double x, double y, double width, double height, uint32_t colour) {
  DrawFilledBox(renderer_, white_, x, y, width, height, colour);
}

void WatchBanner::DrawWords(const std::u16string& words, double x, double scale, bool centred,
                            uint32_t colour) {
  // A shadow keeps the words readable on any face.
  font_.DrawText(words, x + 2, kLineY + 2, scale, 1, centred ? 1 : 0, kShadowColour);
  font_.DrawText(words, x, kLineY, scale, 1, centred ? 1 : 0, colour);
}

void WatchBanner::Draw() {
  if (!renderer_.HasDevice()) return;
  if (watch_.TakenOver() && takenOverFrames_ >= kTakenOverFrames) return;
  if (!loaded_) Load();
  DrawBox(0, 0, renderer_.ScreenWidth(), kWatchStripHeight, kStripColour);
  DrawBox(0, kWatchStripHeight - 1, renderer_.ScreenWidth(), 1, kStripEdgeColour);
  if (watch_.TakenOver()) {
    ++takenOverFrames_;
    DrawTakenOver();
    return;
  }
  // The title and how it plays on the left, the buttons on the right; the state's slot is as
  // wide as its widest text, so nothing moves as it changes.
  const WatchControls& controls = watch_.Controls();
  const std::u16string state = StateLine();
  const double stateRoom = std::max(
      {font_.MeasureText(1, paused_), font_.MeasureText(1, u"x1/2"), font_.MeasureText(1, ended_)});
  const double width = font_.MeasureText(1, title_) + stateRoom;
  const double room = WatchButtons().front().x - kLeft - 2 * kGap;
  const double scale = width > 0 ? std::min(kMaxScale, room / width) : kMaxScale;
  DrawWords(title_, kLeft, scale, false, kTitleColour);
  DrawWords(state, kLeft + font_.MeasureText(scale, title_) + kGap, scale, false, kStateColour);

  const std::optional<platform::ScreenPlace> pointer = watch_.Pointer();
  for (const WatchButton& b : WatchButtons()) {
    const bool lit = pointer && WatchButtonAt(pointer->x, pointer->y) == b.action;
    const bool chosen = (IsPace(b.action) &&
                         static_cast<int>(b.action) - static_cast<int>(WatchAction::kHalfPace) ==
                             controls.PaceIndex()) ||
                        (b.action == WatchAction::kPauseOrResume && controls.Paused());
    const bool idle = b.action == WatchAction::kStep && !controls.Paused();
    DrawBox(b.x, b.y, b.width, b.height, lit ? kLitFrame : chosen ? kChosenFrame : kFrame);
    DrawBox(b.x + 2, b.y + 2, b.width - 4, b.height - 4,
            lit      ? kLitFace
            : chosen ? kChosenFace
                     : kFace);
    const std::u16string label = Label(b.action);
    const double measured = font_.MeasureText(1, label);
    const double fit =
        measured > 0 ? std::min(kMaxScale, (b.width - kButtonPadding) / measured) : kMaxScale;
    DrawWords(label, b.x + b.width / 2, fit, true, idle ? kGreyTextColour : kTextColour);
  }
}

void WatchBanner::DrawTakenOver() {
  const double width = font_.MeasureText(1, takenOver_);
  const double room = kRight - kLeft;
  const double scale = width > 0 ? std::min(kMaxScale, room / width) : kMaxScale;
  const double x = (kLeft + kRight - font_.MeasureText(scale, takenOver_)) / 2;
  DrawWords(takenOver_, x, scale, false, kTitleColour);
}

}  // namespace vantrel
