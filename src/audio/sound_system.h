// The game's sounds: the sound effects, the one music stream, the volumes and the choice of
// music track.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "audio/sound_effects.h"

namespace platform {
class GameRandom;
class Log;
}  // namespace platform

namespace vantrel {

// The divisor positional effects pass with their distance from the screen centre, so that a
// source 600 pixels or more to one side plays from that side only.
constexpr int kPositionalPanDivisor = 6;
constexpr int kCentredPanDivisor = 10;  // with a numerator of 0: centred

class SoundSystem {
 public:
  // `deviceName` empty: the default output device. Nothing is opened before the first sound
  // loads.
  explicit SoundSystem(platform::Log* log = nullptr, std::string deviceName = {});
  virtual ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Loads every sound effect, opening the device with the first. Without a device the game
  // stays silent and nothing else changes. A second call does nothing.
  virtual void LoadSoundEffects();
  // Whether the music object exists (the first UpdateMusic creates it), playing or not.
  virtual bool HasMusic() const;
  virtual void StopMusic();
  virtual void PauseMusic();
  // Starts or resumes the music stream; without `restart` it resumes where it paused.
  virtual void PlayMusic(bool loop, int panNumerator, int panDivisor, bool restart);
  // Stops every voice of every effect (level changes, restarts, end-of-level panels).
  virtual void StopAllSamples();
  // Holds every effect that is sounding, for as long as a panel holds the game; an effect played
  // meanwhile is heard.
  virtual void PauseAllEffects();
  virtual void ResumeAllEffects();

  // Plays one effect (see Sound::Play): PlayEffect(effect, false, 0, 10, true) plays it once,
  // centred; a source at x passes (x - (camera x + 400), kPositionalPanDivisor). Ignored before the
  // effects are loaded and for an effect that did not load.
  virtual void PlayEffect(SoundEffect effect, bool loop, int panNumerator, int panDivisor,
                          bool restart);
  virtual void StopEffect(SoundEffect effect);
  // Null before LoadSoundEffects.
  Sound* Effect(SoundEffect effect);
  // Null before the first UpdateMusic.
  Sound* Music() { return music_.get(); }

  // Keeps the right track playing; called every frame with `forced` false, and with `forced`
  // true when a level start ends and when the menu has been built (except while a colour-depth
  // change rebuilds it, so the menu keeps its track). In the game the current world's track
  // starts when forced, and when a track has ended a random other one follows (the same again
  // when the playlist has one track). In the menu one track loops; when forced it changes to a
  // random other one, if there is another. `random` is drawn as the game's rand() mod n.
  virtual void UpdateMusic(const std::vector<std::string>& playlist, bool inGame, int currentWorld,
                           bool forced, platform::GameRandom& random);
  // The playlist index of the track started last.
  int LastTrack() const { return lastTrack_; }

  // Above 100, or negative, becomes 100; applied to the music at once.
  void SetMusicVolume(int volume) { audio_.SetMusicVolume(volume); }
  // Outside 0..100 becomes 100; heard from the next effect played.
  void SetSoundVolume(int volume) { audio_.SetSoundVolume(volume); }
  int MusicVolume() const { return audio_.MusicVolume(); }
  int SoundVolume() const { return audio_.SoundVolume(); }

  // Whether a sound device is open (false: the game is silent).
  bool HasDevice() const { return audio_.IsOpen(); }

 private:
  void StartTrack(const std::vector<std::string>& playlist, int index, bool loop);
  void CreateMusic(const std::vector<std::string>& playlist, int index, bool loop);

  AudioContext audio_;  // first in, last out: every sound below plays on its device
  std::array<std::unique_ptr<Sound>, kSoundEffectCount> effects_;
  std::unique_ptr<Sound> music_;
  int lastTrack_ = 0;
};

// A random playlist index other than `last` (any index when the playlist has one track), drawn
// as rand() mod n and drawn again while it equals `last`. `count` must be at least 1.
int PickOtherTrack(platform::GameRandom& random, int count, int last);

}  // namespace vantrel
