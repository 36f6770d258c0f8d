// The loading screen.
#include "app/loading_screen.h"

#include <algorithm>
#include <string>

#include "platform/ini_file.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr int kPairLeft = 272;  // pixels: the 256x256 pair sits in the middle of the screen
constexpr int kPairTop = 200;
constexpr int kPairSide = 256;
constexpr int kStripPerStage = 32;  // rows of the second picture uncovered per stage
constexpr int kMaxMarks = 12;
constexpr int kMarksLeft = 341;
constexpr int kMarksTop = 583;
constexpr int kMarkSpacing = 10;

std::string PairPath(int pair, int half) {
  return "data\\menu\\loading" + std::to_string(pair) + "_" + std::to_string(half) + ".dds";
}

}  // namespace

LoadingScreen::LoadingScreen(ShellState& state, Renderer& renderer)
    : state_(state), renderer_(renderer) {}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::ShowLoadingStage(int stage) {
  if (stage < 0 || stage > 8) return;
  state_.LoadingStage = stage;
  DrawLoadingScreen(true);
}

void LoadingScreen::LoadLoadingImages() {
  // Only the pair on the screen is held; the others are checked now, so that a missing one is
  // told at the start all the same.
  for (int pair = 0; pair < kPairs; ++pair) {
    for (int half = 0; half < 2; ++half) {
      found_[pair][half] = CheckPicture(renderer_, PairPath(pair, half + 1)) == kOk;
    }
  }
}

void LoadingScreen::ReleaseLoadingImages() {
  ReleasePair();
  for (auto& halves : found_) halves[0] = halves[1] = false;
}

void LoadingScreen::ReleasePair() {
  if (shownPair_ < 0) return;
  ReleaseTexture(renderer_, first_);
  ReleaseTexture(renderer_, second_);
  shownPair_ = -1;
}

void LoadingScreen::LoadPair(int pair) {
  if (pair == shownPair_) return;
  ReleasePair();
  if (found_[pair][0]) LoadTexture(renderer_, first_, PairPath(pair, 1));
  if (found_[pair][1]) LoadTexture(renderer_, second_, PairPath(pair, 2));
  shownPair_ = pair;
}

void LoadingScreen::LoadStartupImages() {
  LoadTexture(renderer_, title_, "data\\menu\\custom\\name.dds");
  LoadTexture(renderer_, progressMark_, "data\\menu\\progress.dds");
}

void LoadingScreen::ReleaseStartupImages() {
  ReleaseTexture(renderer_, title_);
  ReleaseTexture(renderer_, progressMark_);
}

int LoadingScreen::PairToShow() const {
  if (state_.MenuReloadPending) return 0;
  // A world index outside the three worlds shows no pair rather than a picture of nothing.
  if (state_.LevelStartPending && state_.CurrentWorld >= 0 && state_.CurrentWorld < 3) {
    return 1 + state_.CurrentWorld;
  }
  return -1;
}

void LoadingScreen::DrawLoadingScreen(bool withTitle) {
  renderer_.Clear(kOpaqueBlack);
  renderer_.SetBrightness(100);
  renderer_.BeginScene();
  const bool titleLoaded = title_.texture != 0;
  if (!titleLoaded) {
    const int pair = PairToShow();
    if (pair >= 0) DrawPair(pair);
  }
  if (withTitle && titleLoaded) DrawTitle();
  renderer_.EndScene();
  renderer_.Present();
  if (pace_) pace_();
}

void LoadingScreen::DrawPair(int pair) {
  LoadPair(pair);
  if (first_.texture != 0) renderer_.DrawSprite(first_, kPairLeft, kPairTop);
  if (second_.texture == 0) return;
  // Every strip from stage 0 up is drawn over the same place, so the second picture rises from
  // the bottom by 32 rows a stage and is whole at stage 8.
  for (int i = 0; i <= state_.LoadingStage; ++i) {
    const int32_t top = kPairSide - kStripPerStage * i;
    const int32_t strip[4] = {0, top, kPairSide, kPairSide};
    renderer_.DrawSprite(second_, kPairLeft, kPairTop + top, 0, 0, 0xFFFFFFFF, nullptr, strip);
  }
}

void LoadingScreen::DrawTitle() {
  // Read at every draw, as unsigned, so a negative setting lands off the screen.
  const auto x = static_cast<unsigned>(
      platform::GetPrivateProfileIntA("Name", "Xpos", 0, "Data\\Config\\MenuSurfaces.ini"));
  const auto y = static_cast<unsigned>(
      platform::GetPrivateProfileIntA("Name", "Ypos", 0, "Data\\Config\\MenuSurfaces.ini"));
  renderer_.DrawSprite(title_, x, y, 0, 1);
  if (progressMark_.texture == 0) return;
  const int marks = std::min(kMaxMarks, static_cast<int>(state_.LoadingStage * 1.5));
  for (int k = 0; k < marks; ++k) {
    renderer_.DrawSprite(progressMark_, kMarksLeft + kMarkSpacing * k, kMarksTop);
  }
}

}  // namespace vantrel
