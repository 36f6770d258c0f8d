// The loading screen.
#include "app/loading_screen.h"

#include "render/renderer.h"

namespace vantrel {

LoadingScreen::LoadingScreen(ShellState& state, Renderer& renderer)
    : state_(state), renderer_(renderer) {}

void LoadingScreen::ShowLoadingStage(int stage) {
  if (stage < 0 || stage > 8) return;
  state_.LoadingStage = stage;
  DrawLoadingScreen(true);
}

void LoadingScreen::DrawLoadingScreen(bool) {
  renderer_.Clear(0xFF000000);
  renderer_.BeginScene();
  renderer_.EndScene();
  renderer_.Present();
}

void LoadingScreen::LoadLoadingImages() {}
void LoadingScreen::ReleaseLoadingImages() {}
void LoadingScreen::LoadStartupImages() {}
void LoadingScreen::ReleaseStartupImages() {}

}  // namespace vantrel
