// Drawing the watched replay's banner.
#include "app/watch_banner.h"

#include <algorithm>

#include "app/replay_watch.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {
constexpr char kGameTexts[] = "data\\config\\gamestring.ini";
constexpr std::size_t kTextSize = 200;
// One line along the top edge, above every panel the game shows (the highest, the tutorial
// hint's, begins 30 pixels down) and clear of the status strip at the bottom.
constexpr double kLineY = 13;       // pixels: the middle of the line
constexpr double kLeft = 70;        // pixels: room for the frame counter in the corner
constexpr double kRight = 792;      // pixels: where the keys end
constexpr double kGap = 18;         // pixels between the title, the state and the keys
constexpr double kMaxScale = 0.75;  // a longer text is drawn smaller until the line fits
constexpr uint32_t kTitleColour = 0xFFFFE070;
constexpr uint32_t kStateColour = 0xFFA8E4FF;  // the pace or pause stands out from the keys
constexpr uint32_t kTextColour = 0xFFFFFFFF;
constexpr uint32_t kShadowColour = 0xC0000000;

std::u16string Ascii(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string PaceText(int percent) {
  if (percent == 50) return u"x1/2";
  return Ascii("x" + std::to_string(percent / 100));
}
}  // namespace

WatchBanner::WatchBanner(Renderer& renderer, const ReplayWatch& watch, int level)
    : renderer_(renderer), watch_(watch), level_(level) {}

WatchBanner::~WatchBanner() {
  font_.Release();
}

std::u16string WatchBanner::StateLine() const {
  if (watch_.AtEnd()) return ended_;
  if (watch_.Controls().Paused()) return paused_;
  return PaceText(watch_.Controls().Pace());
}

void WatchBanner::Draw() {
  if (!renderer_.HasDevice()) return;
  if (watch_.TakenOver() && takenOverFrames_ >= kTakenOverFrames) return;
  if (!loaded_) {
    font_.LoadFont(renderer_, "data\\menu\\fonts\\highscorefont.dds",
                   "data\\menu\\fonts\\highscorefont.ufpt");
    title_ = ReadUnicodeIni("Watch", "Title", u"Watching level", kTextSize, kGameTexts) + u' ' +
             Ascii(std::to_string(level_ + 1));
    paused_ = ReadUnicodeIni("Watch", "Paused", u"Paused", kTextSize, kGameTexts);
    ended_ = ReadUnicodeIni("Watch", "Ended", u"The end", kTextSize, kGameTexts);
    keys_ = ReadUnicodeIni("Watch", "Keys", u"Space pause", kTextSize, kGameTexts);
    takenOver_ =
        ReadUnicodeIni("Watch", "TakenOver", u"You are playing now", kTextSize, kGameTexts);
    loaded_ = true;
  }
  if (watch_.TakenOver()) {
    ++takenOverFrames_;
    DrawTakenOver();
    return;
  }
  // Title, pace or pause, then the keys; at the end what can still be done stands in the keys'
  // place. Each slot is as wide as its widest text, so nothing moves as the state changes.
  const double stateRoom = std::max(font_.MeasureText(1, paused_), font_.MeasureText(1, u"x1/2"));
  const double keysRoom = std::max(font_.MeasureText(1, keys_), font_.MeasureText(1, ended_));
  const double width = font_.MeasureText(1, title_) + stateRoom + keysRoom;
  const double room = kRight - kLeft - 2 * kGap;
  const double scale = width > 0 ? std::min(kMaxScale, room / width) : kMaxScale;
  // A shadow keeps the words readable over any world.
  const auto text = [this, scale](const std::u16string& words, double x, uint32_t colour) {
    font_.DrawText(words, x + 2, kLineY + 2, scale, 1, 0, kShadowColour);
    font_.DrawText(words, x, kLineY, scale, 1, 0, colour);
  };
  text(title_, kLeft, kTitleColour);
  const std::u16string state = StateLine();
  const std::u16string& right = watch_.AtEnd() ? state : keys_;
  if (!watch_.AtEnd()) text(state, kLeft + font_.MeasureText(scale, title_) + kGap, kStateColour);
  text(right, kRight - font_.MeasureText(scale, right), kTextColour);
}

void WatchBanner::DrawTakenOver() {
  const double width = font_.MeasureText(1, takenOver_);
  const double room = kRight - kLeft;
  const double scale = width > 0 ? std::min(kMaxScale, room / width) : kMaxScale;
  const double x = (kLeft + kRight - font_.MeasureText(scale, takenOver_)) / 2;
  font_.DrawText(takenOver_, x + 2, kLineY + 2, scale, 1, 0, kShadowColour);
  font_.DrawText(takenOver_, x, kLineY, scale, 1, 0, kTitleColour);
}

}  // namespace vantrel
