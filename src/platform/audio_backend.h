// The sound output over SDL_mixer: the device, decoded samples played on numbered voices, and the
// one music stream, played from bytes held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// One sound decoded whole into memory, ready to be started on any number of voices. Move-only;
// freeing it stops the voices that play it.
class AudioSample {
 public:
  AudioSample() = default;
  AudioSample(AudioSample&& other) noexcept;
  AudioSample& operator=(AudioSample&& other) noexcept;
  AudioSample(const AudioSample&) = delete;
  AudioSample& operator=(const AudioSample&) = delete;
  ~AudioSample();

  bool Valid() const { return chunk_ != nullptr; }

 private:
  friend class AudioBackend;
  explicit AudioSample(Mix_Chunk* chunk) : chunk_(chunk) {}
  void Free();

  Mix_Chunk* chunk_ = nullptr;
};

// The mixer is one per process, so only one backend holds the device at a time. Volumes are
// 0..100 and pans -100 (left only) .. 100 (right only); a pan outside that range leaves the
// sound centred, as it was recorded.
class AudioBackend {
 public:
  static constexpr int kFrequency = 44100;    // output samples per second
  static constexpr int kBufferFrames = 1024;  // frames per mixing pass: about 23 ms of sound

  AudioBackend();
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  ~AudioBackend();

  // Opens the output device, the default one when `deviceName` is empty. False, with the reason
  // in `error`, when there is no device to open or another backend holds it.
  bool Open(const std::string& deviceName, std::string& error);
  // Stops and frees the music and gives the device back. Samples should be freed first.
  void Close();
  bool IsOpen() const { return open_; }

  // Decodes an Ogg Vorbis (or WAV) file held in `bytes`; the bytes are not needed afterwards.
  // An invalid sample, with the reason in `error`, when the device is closed or the bytes do not
  // decode.
  AudioSample DecodeSample(const std::vector<uint8_t>& bytes, std::string& error);

  // Sets aside `count` voices nobody else starts sounds on; returns the number of the first
  // (the others follow it), or -1 while the device is closed.
  int ReserveVoices(int count);
  // Starts `sample` on `voice` from its beginning, cutting whatever the voice played.
  void StartVoice(int voice, const AudioSample& sample, bool loop, int volume, int pan);
  void StopVoice(int voice);
  // Busy: playing or paused.
  bool VoiceBusy(int voice) const;
  bool VoicePaused(int voice) const;
  void StopAllVoices();
  void PauseAllVoices();
  void ResumeAllVoices();

  // Makes `bytes` the music stream, replacing the one there was; the bytes are kept as long as
  // the stream exists, because it is decoded from them while it plays. False, with the reason in
  // `error`, when the bytes do not open as music (there is then no stream).
  bool LoadMusic(std::vector<uint8_t> bytes, std::string& error);
  void FreeMusic();
  bool HasMusic() const;
  // With `restart`, or when the stream is not playing, plays it from its start; otherwise resumes
  // it where it was paused. A change of `loop` applies at once without moving the position.
  void PlayMusic(bool loop, bool restart);
  void PauseMusic();
  void StopMusic();
  // Playing or paused.
  bool MusicActive() const;
  bool MusicPaused() const;
  void SetMusicVolume(int volume);

 private:
  struct Music;

  bool ValidVoice(int voice) const { return open_ && voice >= 0 && voice < reservedVoices_; }

  bool open_ = false;
  int reservedVoices_ = 0;
  std::unique_ptr<Music> music_;
};

}  // namespace platform
