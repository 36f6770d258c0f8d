// The sound effects, the music and its choice of track.
#include "audio/sound_system.h"

#include <utility>

#include "platform/random.h"

namespace vantrel {

// Owns the sounds and decides which music track plays. Effects are built once by LoadSoundEffects
// and looked up by enum value; the music is one stream object, made by the first UpdateMusic that
// has a usable track and then given new tracks in place. Until either exists, play and stop calls
// meant for it are ignored. The index of the track chosen last is kept in lastTrack_, which later
// random choices avoid.
SoundSystem::SoundSystem(platform::Log* log, std::string deviceName)
    : audio_(log, std::move(deviceName)) {}

// The sounds go before the device they play on.
SoundSystem::~SoundSystem() {
  music_.reset();
  for (std::unique_ptr<Sound>& effect : effects_) effect.reset();
}

void SoundSystem::LoadSoundEffects() {
  // The first slot speaks for all: the loop below fills each one, even when a file fails to load.
  if (effects_[0] != nullptr) return;
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    effects_[i] = std::make_unique<Sound>(audio_, std::string(SoundEffectPath(effect)),
                                          SoundEffectVoices(effect), false);
  }
}

bool SoundSystem::HasMusic() const {
  return music_ != nullptr;
}

void SoundSystem::StopMusic() {
  if (music_) music_->Stop();
}

void SoundSystem::PauseMusic() {
  if (music_) music_->Pause();
}

void SoundSystem::PlayMusic(bool loop, int panNumerator, int panDivisor, bool restart) {
  if (music_) music_->Play(loop, panNumerator, panDivisor, restart);
}

// Every effect's voices are the device's voices, so the device stops them all at once.
void SoundSystem::StopAllSamples() {
  audio_.Backend().StopAllVoices();
}

void SoundSystem::PauseAllEffects() {
  audio_.Backend().PauseAllVoices();
}

void SoundSystem::ResumeAllEffects() {
  audio_.Backend().ResumeAllVoices();
}

Sound* SoundSystem::Effect(SoundEffect effect) {
  const auto index = static_cast<std::size_t>(effect);
  // An out-of-range value gives null just like an effect not yet created, so callers need one
  // test.
  return index < effects_.size() ? effects_[index].get() : nullptr;
}

void SoundSystem::PlayEffect(SoundEffect effect, bool loop, int panNumerator, int panDivisor,
                             bool restart) {
  if (Sound* sound = Effect(effect)) sound->Play(loop, panNumerator, panDivisor, restart);
}

void SoundSystem::StopEffect(SoundEffect effect) {
  if (Sound* sound = Effect(effect)) sound->Stop();
}

int PickOtherTrack(platform::GameRandom& random, int count, int last) {
  int track = 0;
  do {
    // Each redraw advances the caller's generator, so the number of draws varies. With count 3 and
    // last 1, a 1 is drawn again; with count 1 and last 0, only the count test ends the loop.
    track = random.Next() % count;
  } while (track == last && count > 1);
  return track;
}

void SoundSystem::UpdateMusic(const std::vector<std::string>& playlist, bool inGame,
                              int currentWorld, bool forced, platform::GameRandom& random) {
  const int count = static_cast<int>(playlist.size());
  if (count == 0) return;
  if (!music_) {
    // Creating the music also starts it, whether or not this call was forced.
    if (inGame) {
      CreateMusic(playlist, currentWorld, false);
    } else {
      CreateMusic(playlist, random.Next() % count, true);
    }
    return;
  }
  if (inGame) {
    if (forced) {
      StartTrack(playlist, currentWorld, false);
    } else if (!music_->IsPlaying()) {
      // The track has ended, or could not be opened: another follows.
      StartTrack(playlist, PickOtherTrack(random, count, lastTrack_), false);
    }
  } else if (forced && count >= 2) {
    StartTrack(playlist, PickOtherTrack(random, count, lastTrack_), true);
  }
}

// A world index the playlist has no track for (a level naming an unknown world) changes nothing.
void SoundSystem::StartTrack(const std::vector<std::string>& playlist, int index, bool loop) {
  if (index < 0 || index >= static_cast<int>(playlist.size())) return;
  music_->ChangeTrack(playlist[static_cast<std::size_t>(index)], loop);
  // Recorded even if the file failed to open, so the next random pick tries a different track when
  // there is one.
  lastTrack_ = index;
}

void SoundSystem::CreateMusic(const std::vector<std::string>& playlist, int index, bool loop) {
  // A bad index leaves music_ null, so the next UpdateMusic tries to create it again.
  if (index < 0 || index >= static_cast<int>(playlist.size())) return;
  music_ = std::make_unique<Sound>(audio_, playlist[static_cast<std::size_t>(index)], 1, true);
  music_->Play(loop, 0, kCentredPanDivisor, true);
  lastTrack_ = index;
}

}  // namespace vantrel
