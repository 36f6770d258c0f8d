// The files of the sound effects.
#include "audio/sound_effects.h"

#include <array>

namespace vantrel {

namespace {

// Maps each sound effect to its file and to the number of voices it may use. Both lookups work
// from the enum value alone and keep no state, so they can be called in any order. The sound
// system asks both for each effect as it builds its Sound objects.
constexpr int kEffectVoices = 4;

// Indexed by the enum value, so a new effect needs its path at the same position as its
// enumerator: kHeroDig2 is 6 and finds hero_dig2.ogg. Too many paths do not compile, but too few
// leave empty ones at the end without an error.
constexpr std::array<std::string_view, kSoundEffectCount> kEffectFiles = {
    "data\\sounds\\game\\hero_appear.ogg",
    "data\\sounds\\game\\hero_fall.ogg",
    "data\\sounds\\game\\hero_landing.ogg",
    "data\\sounds\\game\\hero_death.ogg",
    "data\\sounds\\game\\hero_death2.ogg",
    "data\\sounds\\game\\hero_dig.ogg",
    "data\\sounds\\game\\hero_dig2.ogg",
    "data\\sounds\\game\\hero_dig3.ogg",
    "data\\sounds\\game\\hero_exit.ogg",
    "data\\sounds\\game\\monstersmart_appear.ogg",
    "data\\sounds\\game\\monstersmart_landing.ogg",
    "data\\sounds\\game\\monstersmart_death.ogg",
    "data\\sounds\\game\\getgem1.ogg",
    "data\\sounds\\game\\getgem2.ogg",
    "data\\sounds\\game\\getgem3.ogg",
    "data\\sounds\\game\\getgem4.ogg",
    "data\\sounds\\game\\getscorebonus1.ogg",
    "data\\sounds\\game\\getscorebonus2.ogg",
    "data\\sounds\\game\\getscorebonus3.ogg",
    "data\\sounds\\game\\getscorebonus4.ogg",
    "data\\sounds\\game\\getlifebonus.ogg",
    "data\\sounds\\game\\exit_open.ogg",
    "data\\sounds\\game\\teleport_in.ogg",
    "data\\sounds\\game\\teleport_out.ogg",
    "data\\sounds\\game\\get_item.ogg",
    "data\\sounds\\game\\use_bomb.ogg",
    "data\\sounds\\game\\bomb_stand.ogg",
    "data\\sounds\\game\\bomb_explode.ogg",
    "data\\sounds\\game\\use_trap.ogg",
    "data\\sounds\\game\\trap_catch_hero.ogg",
    "data\\sounds\\game\\trap_catch_monster.ogg",
    "data\\sounds\\game\\use_fakehero.ogg",
    "data\\sounds\\game\\fakehero_stand.ogg",
    "data\\sounds\\game\\fakehero_disappear.ogg",
    "data\\sounds\\game\\hints_appear.ogg",
    "data\\sounds\\game\\hints_explode.ogg",
    "data\\sounds\\game\\lastgem.ogg",
    "data\\sounds\\game\\levelcompleted.ogg",
    "data\\sounds\\game\\gameover.ogg",
    "data\\sounds\\game\\gameover2.ogg",
    "data\\sounds\\game\\esc.ogg",
    "data\\sounds\\game\\cheat.ogg",
    "data\\sounds\\menu\\activatebutton.ogg",
    "data\\sounds\\menu\\clickbutton.ogg",
    "data\\sounds\\menu\\clickarrow.ogg",
    "data\\sounds\\menu\\switchscreen1.ogg",
    "data\\sounds\\menu\\switchscreen2.ogg",
    "data\\sounds\\menu\\switchscreen3.ogg",
    "data\\sounds\\menu\\error.ogg",
};

}  // namespace

std::string_view SoundEffectPath(SoundEffect effect) {
  const auto index = static_cast<std::size_t>(effect);
  // A negative value turns into a huge unsigned index, so this one test rejects both ends.
  return index < kEffectFiles.size() ? kEffectFiles[index] : std::string_view{};
}

int SoundEffectVoices(SoundEffect effect) {
  // When everything loads, 48 effects at 4 voices and this one at 1 reserve 193 backend voices;
  // raising kEffectVoices by one adds 48.
  return effect == SoundEffect::kFakeHeroStand ? 1 : kEffectVoices;
}

}  // namespace vantrel
