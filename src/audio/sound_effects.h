// The game's sound effects, loaded in this order at start-up, and the files they come from.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel {

enum class SoundEffect {
  kHeroAppear,
  kHeroFall,
  kHeroLanding,
  kHeroDeath,
  kHeroDeath2,
  kHeroDig,
  kHeroDig2,
  kHeroDig3,
  kHeroExit,
  kMonsterSmartAppear,
  kMonsterSmartLanding,
  kMonsterSmartDeath,
  kGetGem1,
  kGetGem2,
  kGetGem3,
  kGetGem4,
  kGetScoreBonus1,
  kGetScoreBonus2,
  kGetScoreBonus3,
  kGetScoreBonus4,
  kGetLifeBonus,
  kExitOpen,
  kTeleportIn,
  kTeleportOut,
  kGetItem,
  kUseBomb,
  kBombStand,
  kBombExplode,
  kUseTrap,
  kTrapCatchHero,
  kTrapCatchMonster,
  kUseFakeHero,
  kFakeHeroStand,
  kFakeHeroDisappear,
  kHintsAppear,
  kHintsExplode,
  kLastGem,
  kLevelCompleted,
  kGameOver,
  kGameOver2,
  kEsc,
  kCheat,
  kActivateButton,
  kClickButton,
  kClickArrow,
  kSwitchScreen1,
  kSwitchScreen2,
  kSwitchScreen3,
  kError,
};

constexpr std::size_t kSoundEffectCount = static_cast<std::size_t>(SoundEffect::kError) + 1;

// The game path of the effect's file ("data\sounds\game\hero_appear.ogg"); empty for a value
// that names no effect.
std::string_view SoundEffectPath(SoundEffect effect);
// How many times the effect can sound at once: 4, and 1 for the fake hero's standing hum, so
// that a new start of it cuts the one playing.
int SoundEffectVoices(SoundEffect effect);

}  // namespace vantrel
