// The menu.
#include "menu/menu.h"

#include "audio/sound_system.h"
#include "progress/progress.h"
#include "world/shell_state.h"

namespace vantrel {

Menu::Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound)
    : state_(state), loading_(loading), progress_(progress), sound_(sound) {}

int Menu::Init() {
  for (int stage = 2; stage <= 8; ++stage) loading_.ShowLoadingStage(stage);
  state_.MenuReloadPending = false;
  up_ = true;
  return 0;
}

void Menu::UpdateAndDraw() {}
void Menu::Release() {
  up_ = false;
}
void Menu::OnKeyDown(int, int) {}
void Menu::OnKeyUp(int) {}
void Menu::UpdateMusic(bool forced) {
  sound_.UpdateMusic(progress_.MusicPlaylist(), state_.GameMode == 1, state_.CurrentWorld, forced,
                     musicRandom_);
}

}  // namespace vantrel
