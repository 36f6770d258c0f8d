// One sound of the game: a sound effect with its own voices, or the music stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace platform {
class Log;
}

namespace vantrel {

constexpr int kPanUnchanged = -101;  // the voice keeps the sample's own (centred) pan
constexpr int kPanLimit = 100;       // -100 left only, 100 right only
constexpr int kVolumeLimit = 100;    // volumes run 0..100

// The pan of an effect played with (numerator, divisor): the quotient truncated toward zero,
// held to -100..100, and kPanUnchanged where it is exactly 0, so an effect near the middle of the
// screen keeps the sample's own pan. A divisor of 0 gives kPanUnchanged.
int SamplePan(int numerator, int divisor);

// The audio state every sound shares: the output device and the two volumes.
class AudioContext {
 public:
  // `deviceName` empty: the default output device. Lines about the device and about sound files
  // that cannot be decoded go to `log` when one is given.
  explicit AudioContext(platform::Log* log = nullptr, std::string deviceName = {});

  // Opens the device unless it is open. Without a device the game plays silent: the device is
  // asked for once, the failure logged in one line, and later sounds do not ask again (each ask
  // costs a search of the sound cards).
  bool EnsureOpen();
  bool IsOpen() const { return backend_.IsOpen(); }
  platform::AudioBackend& Backend() { return backend_; }
  void Note(const std::string& line);

  // Above 100, or negative, becomes 100. Applied to the music at once.
  void SetMusicVolume(int volume);
  // Outside 0..100 becomes 100. Heard from the next effect played.
  void SetSoundVolume(int volume);
  int MusicVolume() const { return musicVolume_; }
  int SoundVolume() const { return soundVolume_; }

 private:
  platform::AudioBackend backend_;
  platform::Log* log_;
  std::string deviceName_;
  bool deviceRefused_ = false;
  int musicVolume_ = 50;
  int soundVolume_ = 100;
};

// A sound effect is decoded whole at construction and has up to ten voices, so that it can be
// heard several times at once; the music is the one stream, decoded while it plays. The bytes
// come from the resource archives first, then from the loose file.
class Sound {
 public:
  static constexpr int kMostVoices = 10;

  // Loads `path` (a game path). Opens the device if no sound has yet; without one, or without
  // the file, the sound stays unloaded and silent. A stream replaces the music there was.
  Sound(AudioContext& audio, std::string path, int maxVoices, bool isStream);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound();

  // An effect starts from its beginning on a free voice, or else on the voice that has played
  // longest, at the sound volume and the pan SamplePan gives; `restart` is not used. The music
  // takes the music volume and plays from the start with `restart`, else resumes where it
  // paused; the pan is not used. Returns the voice used (0 for the music), -1 when nothing played.
  int Play(bool loop, int panNumerator, int panDivisor, bool restart);
  // Every voice of an effect, or the music.
  void Stop();
  // Music only.
  void Pause();
  // Playing or paused: the music, or any voice of an effect.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Music only: plays `path` from its start in place of the current track. When the file cannot
  // be opened there is no stream afterwards and the old path stays; returns false.
  bool ChangeTrack(const std::string& path, bool loop);

  bool Loaded() const { return loaded_; }
  const std::string& Path() const { return path_; }
  bool IsStream() const { return isStream_; }
  // Effects only: 1..10.
  int MaxVoices() const { return maxVoices_; }

 private:
  struct Voice {
    int channel = -1;
    uint64_t startedAt = 0;  // this sound's play count when the voice last started
  };

  bool OpenStream(const std::string& path);
  void LoadSample();
  int PlaySample(bool loop, int panNumerator, int panDivisor);
  Voice& PickVoice();
  // The music's answer to `musicQuery`, or whether any voice answers `voiceQuery`.
  bool AskBackend(bool (platform::AudioBackend::*musicQuery)() const,
                  bool (platform::AudioBackend::*voiceQuery)(int) const) const;

  AudioContext& audio_;
  std::string path_;
  bool isStream_;
  bool loaded_ = false;
  int maxVoices_ = 0;
  platform::AudioSample sample_;
  std::vector<Voice> voices_;
  uint64_t plays_ = 0;
};

// The bytes of a game file: from the resource archives, else the loose file. False when neither
// has it.
bool ReadSoundFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace vantrel
