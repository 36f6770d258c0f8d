// SDL_mixer behind the audio backend.
#include "platform/audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kOutputChannels = 2;  // stereo, so that effects can be panned
constexpr int kPanLimit = 100;
constexpr int kVolumeLimit = 100;
constexpr int kFullSide = 255;  // the mixer's loudness of one side

// The mixer is one per process: the backend that opened it holds it until it closes.
bool deviceHeld = false;

int MixerVolume(int volume) {
  return std::clamp(volume, 0, kVolumeLimit) * MIX_MAX_VOLUME / kVolumeLimit;
}

// A pan attenuates the far side and leaves the near side whole, so a centred sound keeps its
// full loudness. Full left and right are stopped in the mixer's own units.
void SetVoicePan(int voice, int pan) {
  if (pan < -kPanLimit || pan > kPanLimit || pan == 0) {
    Mix_SetPanning(voice, kFullSide, kFullSide);  // removes any pan the voice had
    return;
  }
  const int farSide = kFullSide * (kPanLimit - std::abs(pan)) / kPanLimit;
  if (pan > 0) {
    Mix_SetPanning(voice, static_cast<Uint8>(farSide), kFullSide);
  } else {
    Mix_SetPanning(voice, kFullSide, static_cast<Uint8>(farSide));
  }
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA writes eight lines to stderr each time the device is
// asked for; the game says it in one line of its log instead. The library is the one SDL loads
// for itself, so its message handler is set before SDL first asks; it is kept loaded so that the
// handler stays in place. Without ALSA there is nothing to quieten.
void QuietenAlsa() {
  static bool quietened = false;
  if (quietened) return;
  quietened = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&IgnoreAlsaMessage);
}

}  // namespace

// The stream and the bytes it decodes from; the bytes go only after the stream.
struct AudioBackend::Music {
  std::vector<uint8_t> bytes;
  Mix_Music* stream = nullptr;
  bool loop = false;

  ~Music() {
    if (stream != nullptr) Mix_FreeMusic(stream);
  }
};

AudioSample::AudioSample(AudioSample&& other) noexcept : chunk_(other.chunk_) {
  other.chunk_ = nullptr;
}

AudioSample& AudioSample::operator=(AudioSample&& other) noexcept {
  if (this != &other) {
    Free();
    chunk_ = other.chunk_;
    other.chunk_ = nullptr;
  }
  return *this;
}

AudioSample::~AudioSample() {
  Free();
}

void AudioSample::Free() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

AudioBackend::AudioBackend() = default;

AudioBackend::~AudioBackend() {
  Close();
}

bool AudioBackend::Open(const std::string& deviceName, std::string& error) {
  if (open_) return true;
  if (deviceHeld) {
    error = "the sound device is already in use by this program";
    return false;
  }
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  const char* device = deviceName.empty() ? nullptr : deviceName.c_str();
  if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames, device,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  reservedVoices_ = 0;
  open_ = true;
  deviceHeld = true;
  return true;
}

void AudioBackend::Close() {
  if (!open_) return;
  music_.reset();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  reservedVoices_ = 0;
  open_ = false;
  deviceHeld = false;
}

AudioSample AudioBackend::DecodeSample(const std::vector<uint8_t>& bytes, std::string& error) {
  if (!open_) {
    error = "no sound device";
    return {};
  }
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = bytes.empty() ? "the file is empty" : "the file is too large";
    return {};
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) {
    error = SDL_GetError();
    return {};
  }
  // Closed here rather than by the mixer, which leaves it open when an Ogg file fails to decode.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  if (chunk == nullptr) error = Mix_GetError();
  return AudioSample(chunk);
}

int AudioBackend::ReserveVoices(int count) {
  if (!open_ || count <= 0) return -1;
  const int first = reservedVoices_;
  reservedVoices_ = Mix_AllocateChannels(reservedVoices_ + count);
  return reservedVoices_ >= first + count ? first : -1;
}

void AudioBackend::StartVoice(int voice, const AudioSample& sample, bool loop, int volume,
                              int pan) {
  if (!ValidVoice(voice) || !sample.Valid()) return;
  // Stopping first ends the voice's old pan with its old sound; a pan set on the idle voice then
  // holds from the first sample played, where one set after starting could miss a mixing pass.
  Mix_HaltChannel(voice);
  SetVoicePan(voice, pan);
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, sample.chunk_, loop ? -1 : 0);
}

void AudioBackend::StopVoice(int voice) {
  if (ValidVoice(voice)) Mix_HaltChannel(voice);
}

bool AudioBackend::VoiceBusy(int voice) const {
  return ValidVoice(voice) && Mix_Playing(voice) != 0;
}

bool AudioBackend::VoicePaused(int voice) const {
  return VoiceBusy(voice) && Mix_Paused(voice) != 0;
}

void AudioBackend::StopAllVoices() {
  if (open_) Mix_HaltChannel(-1);
}

void AudioBackend::PauseAllVoices() {
  if (open_) Mix_Pause(-1);
}

void AudioBackend::ResumeAllVoices() {
  if (open_) Mix_Resume(-1);
}

bool AudioBackend::LoadMusic(std::vector<uint8_t> bytes, std::string& error) {
  music_.reset();
  if (!open_) {
    error = "no sound device";
    return false;
  }
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = bytes.empty() ? "the file is empty" : "the file is too large";
    return false;
  }
  auto music = std::make_unique<Music>();
  music->bytes = std::move(bytes);
  SDL_RWops* source =
      SDL_RWFromConstMem(music->bytes.data(), static_cast<int>(music->bytes.size()));
  music->stream = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
  if (music->stream == nullptr) {
    error = Mix_GetError();
    return false;
  }
  music_ = std::move(music);
  return true;
}

void AudioBackend::FreeMusic() {
  music_.reset();
}

bool AudioBackend::HasMusic() const {
  return music_ != nullptr;
}

void AudioBackend::PlayMusic(bool loop, bool restart) {
  if (!music_) return;
  const int loops = loop ? -1 : 0;
  if (restart || Mix_PlayingMusic() == 0) {
    if (Mix_PlayMusic(music_->stream, loops) == 0) music_->loop = loop;
    return;
  }
  if (loop != music_->loop) {
    // The mixer fixes the loop count when playing starts: start again where the stream stands.
    const double position = Mix_GetMusicPosition(music_->stream);
    if (position >= 0.0 && Mix_FadeInMusicPos(music_->stream, loops, 0, position) == 0) {
      music_->loop = loop;
    }
  }
  Mix_ResumeMusic();
}

void AudioBackend::PauseMusic() {
  if (music_) Mix_PauseMusic();
}

void AudioBackend::StopMusic() {
  if (music_) Mix_HaltMusic();
}

bool AudioBackend::MusicActive() const {
  return music_ != nullptr && Mix_PlayingMusic() != 0;
}

bool AudioBackend::MusicPaused() const {
  return MusicActive() && Mix_PausedMusic() != 0;
}

void AudioBackend::SetMusicVolume(int volume) {
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace platform
