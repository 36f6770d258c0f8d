// Drawing the watched replay's banner.
#include "app/watch_banner.h"

#include "app/replay_watch.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {
constexpr char kGameTexts[] = "data\\config\\gamestring.ini";
constexpr std::size_t kTextSize = 200;
constexpr double kTitleY = 18;  // pixels: the middle of each line
constexpr double kStateY = 43;
constexpr double kKeysY = 68;
constexpr double kScale = 0.8;
constexpr uint32_t kTitleColour = 0xFFFFE070;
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
  if (watch_.TakenOver() || !renderer_.HasDevice()) return;
  if (!loaded_) {
    font_.LoadFont(renderer_, "data\\menu\\fonts\\highscorefont.dds",
                   "data\\menu\\fonts\\highscorefont.ufpt");
    title_ = ReadUnicodeIni("Watch", "Title", u"Watching level", kTextSize, kGameTexts) + u' ' +
             Ascii(std::to_string(level_ + 1));
    paused_ = ReadUnicodeIni("Watch", "Paused", u"Paused", kTextSize, kGameTexts);
    ended_ = ReadUnicodeIni("Watch", "Ended", u"The end", kTextSize, kGameTexts);
    keys_ = ReadUnicodeIni("Watch", "Keys", u"Space pause", kTextSize, kGameTexts);
    loaded_ = true;
  }
  // A shadow keeps the words readable over any world.
  const auto line = [this](const std::u16string& text, double y, uint32_t colour) {
    font_.DrawText(text, 402, y + 2, kScale, 1, 1, kShadowColour);
    font_.DrawText(text, 400, y, kScale, 1, 1, colour);
  };
  line(title_, kTitleY, kTitleColour);
  line(StateLine(), kStateY, kTextColour);
  line(keys_, kKeysY, kTextColour);
}

}  // namespace vantrel
