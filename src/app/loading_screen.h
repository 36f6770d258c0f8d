// The loading screen, redrawn at fixed stages while the game loads: at start-up a title with a
// row of progress marks, later a pair of pictures of the world (or the menu) being loaded, the
// second rising over the first as the stages pass.
#pragma once

#include <functional>
#include <utility>

#include "level/shell_state.h"
#include "render/texture.h"

namespace vantrel {

class Renderer;

class LoadingScreen : public LoadingStages {
 public:
  static constexpr int kPairs = 4;  // the menu, then worlds 0, 1 and 2

  LoadingScreen(ShellState& state, Renderer& renderer);
  ~LoadingScreen() override;

  void ShowLoadingStage(int stage) override;
  // One complete frame for the current stage: clear, draw, present.
  virtual void DrawLoadingScreen(bool withTitle);
  // The eight world pictures: checked here, and each pair read when it is first drawn; only the
  // pair last drawn is held.
  virtual void LoadLoadingImages();
  virtual void ReleaseLoadingImages();
  // The title picture and the progress mark exist only during start-up.
  virtual void LoadStartupImages();
  virtual void ReleaseStartupImages();
  // Called after each loading frame is shown, to hold it to the game's frame pace.
  void SetPace(std::function<void()> pace) { pace_ = std::move(pace); }

 protected:
  ShellState& state_;
  Renderer& renderer_;

 private:
  // The pair for what is loading: -1 for none.
  int PairToShow() const;
  void DrawPair(int pair);
  void LoadPair(int pair);
  void ReleasePair();
  void DrawTitle();

  bool found_[kPairs][2] = {};  // the pictures of each pair that were there at the start
  int shownPair_ = -1;          // the pair held in first_ and second_
  Texture first_;
  Texture second_;
  Texture title_;
  Texture progressMark_;
  std::function<void()> pace_;
};

}  // namespace vantrel
