// The game's sound effects as recipes: the file each one is written to, what kind of sound it
// is (which sets how long it may be), how loud it is heard, and the code that makes it.
#pragma once

#include <span>
#include <string_view>

#include "assetgen/sound_synth.h"

namespace vantrel::assetgen {

// What a sound is for; each role has the lengths that suit it.
enum class SoundRole {
  kMenu,    // a click or a hover in the menus: short and soft
  kEffect,  // an event in play: under a second and a half
  kLong,    // an event that lasts (a death, a teleport, a jingle)
  kLoop,    // repeated for as long as its cause lasts, joined end to start
  kMusic,   // a track of the playlist, looped in the menu
};

struct LengthRange {
  double shortest;  // seconds
  double longest;
};
LengthRange RoleLengths(SoundRole role);

constexpr double kEffectPeakDb = -1.5;   // dBFS, the highest an effect's peak may stand
constexpr double kLoudnessWindow = 0.1;  // seconds

struct EffectRecipe {
  std::string_view path;  // the game path, as the game loads it
  SoundRole role;
  // dBFS, the RMS of the loudest tenth of a second: the sounds are balanced by how loud they are
  // heard, the frequent ones quieter; no peak passes kEffectPeakDb whatever this asks.
  double loudnessDb;
  synth::Samples (*make)();
};

// Every effect the game loads, in its loading order.
std::span<const EffectRecipe> EffectRecipes();

namespace effects {

// The jingles, pickups and menu sounds (sound_effects_jingles.cpp); `variant` counts from 1.
synth::Samples GetGem(int variant);
synth::Samples GetScoreBonus(int variant);
synth::Samples GetLifeBonus();
synth::Samples ExitOpen();
synth::Samples HintsAppear();
synth::Samples HintsExplode();
synth::Samples LastGem();
synth::Samples LevelCompleted();
synth::Samples GameOver();
synth::Samples GameOver2();
synth::Samples Escape();
synth::Samples Cheat();
synth::Samples ActivateButton();
synth::Samples ClickButton();
synth::Samples ClickArrow();
synth::Samples SwitchScreen(int variant);
synth::Samples Error();

}  // namespace effects

}  // namespace vantrel::assetgen
