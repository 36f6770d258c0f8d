// The game's sounds: the sound effects and the one music stream.
#pragma once

namespace vantrel {

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;

  // Loads every sound effect. Without an audio device the game stays silent.
  virtual void LoadSoundEffects();
  virtual bool HasMusic() const;
  virtual void StopMusic();
  virtual void PauseMusic();
  // Starts or resumes the music stream; without `restart` it resumes where it paused.
  virtual void PlayMusic(bool loop, int panNumerator, int panDivisor, bool restart);
  virtual void StopAllSamples();
};

}  // namespace vantrel
