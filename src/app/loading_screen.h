// The loading screen, redrawn at fixed stages while the game loads.
#pragma once

#include "world/shell_state.h"

namespace vantrel {

class Renderer;

class LoadingScreen : public LoadingStages {
 public:
  LoadingScreen(ShellState& state, Renderer& renderer);

  void ShowLoadingStage(int stage) override;
  // One complete frame for the current stage: clear, draw, present.
  virtual void DrawLoadingScreen(bool withTitle);
  virtual void LoadLoadingImages();
  virtual void ReleaseLoadingImages();
  // The title picture and the progress marks exist only during start-up.
  virtual void LoadStartupImages();
  virtual void ReleaseStartupImages();

 protected:
  ShellState& state_;
  Renderer& renderer_;
};

}  // namespace vantrel
