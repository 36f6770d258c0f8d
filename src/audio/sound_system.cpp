// Sound effects and music.
#include "audio/sound_system.h"

namespace vantrel {

void SoundSystem::LoadSoundEffects() {}
bool SoundSystem::HasMusic() const { return false; }
void SoundSystem::StopMusic() {}
void SoundSystem::PauseMusic() {}
void SoundSystem::PlayMusic(bool, int, int, bool) {}
void SoundSystem::StopAllSamples() {}

}  // namespace vantrel
