// What the menu's pieces are built with in tests: a recording renderer, the shared state, and a
// sound system that remembers every effect asked for and plays it on the real (dummy) mixer.
#pragma once

#include <algorithm>
#include <vector>

#include "audio/sound_system.h"
#include "platform/log.h"
#include "render/recording_backend.h"
#include "world/recording_context.h"
#include "world/shell_state.h"

namespace vantrel::testing {

class PlayingSound : public SoundSystem {
 public:
  void PlayEffect(SoundEffect effect, bool loop, int panNumerator, int panDivisor,
                  bool restart) override {
    played.push_back(effect);
    SoundSystem::PlayEffect(effect, loop, panNumerator, panDivisor, restart);
  }
  int Count(SoundEffect effect) const {
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
  }
  std::vector<SoundEffect> played;
};

// Built inside a program folder (the log is its "Vantrel.log").
struct MenuParts {
  MenuParts() { log.Open("Vantrel.log"); }
  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState state;
  PlayingSound sound;
};

}  // namespace vantrel::testing
