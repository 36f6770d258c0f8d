// The typed codes the world tests once a frame.
#include "hud/cheat_codes.h"

#include <string_view>

#include "audio/sound_system.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/shell_state.h"

namespace vantrel {

namespace {

// The codes in the order they are tested; each means one of these effects.
enum class CodeEffect { kForceLife, kExtraLife, kOpenDoors, kInvulnerable };

struct WorldCode {
  std::string_view typed;
  CodeEffect effect;
};

constexpr WorldCode kDebugCodes[] = {{"1", CodeEffect::kForceLife},
                                     {"L", CodeEffect::kExtraLife},
                                     {"O", CodeEffect::kOpenDoors},
                                     {"G", CodeEffect::kInvulnerable}};
constexpr WorldCode kPlayerCodes[] = {{"EXTRAHEARTS", CodeEffect::kExtraLife},
                                      {"DOORFREE", CodeEffect::kOpenDoors},
                                      {"MAXIPLUMBO", CodeEffect::kInvulnerable}};

void Apply(CodeEffect effect, ShellState& shell, GameState& game) {
  switch (effect) {
    case CodeEffect::kForceLife:
      game.ForceLife = !game.ForceLife;
      break;
    case CodeEffect::kExtraLife:
      ++shell.Lives;
      break;
    case CodeEffect::kOpenDoors:
      // The exits open and the hidden ladders appear as if the last gem had been taken.
      game.GemsLeft = 0;
      break;
    case CodeEffect::kInvulnerable:
      game.Invulnerable = !game.Invulnerable;
      break;
  }
}

}  // namespace

void CheckWorldCodes(InputDevice& input, SoundSystem& sound, ShellState& shell, GameState& game,
                     bool debugCheats) {
  const auto run = [&](const auto& codes) {
    for (const WorldCode& code : codes) {
      if (!input.MatchTypedCode(code.typed)) continue;
      Apply(code.effect, shell, game);
      sound.PlayEffect(SoundEffect::kCheat, false, 0, kCentredPanDivisor, true);
    }
  };
  if (debugCheats) {
    run(kDebugCodes);
  } else {
    run(kPlayerCodes);
  }
}

}  // namespace vantrel
