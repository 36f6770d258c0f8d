// Sound effects with their voices, and the music stream.
#include "audio/sound.h"

#include <algorithm>
#include <utility>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "render/resource_archive.h"

namespace vantrel {

// Plays sound effects and the music through one audio backend that all sounds of a context share.
// A Sound opens the device through its context, loads its file in the constructor and from then on
// checks loaded_, so playing without a device or file does nothing. An effect keeps its decoded
// sample and a block of reserved voices, while the music is held by the backend and a stream Sound
// steers it. The context holds both volumes, and each effect reads the current one as it starts.
int SamplePan(int numerator, int divisor) {
  if (divisor == 0) return kPanUnchanged;
  // Widened so that the most negative numerator over -1 cannot overflow.
  const int64_t quotient = int64_t{numerator} / divisor;
  // With a divisor of 6, numerators from -5 to 5 end here; 450 gives 75, and 900 gives 150, held
  // to 100.
  if (quotient == 0) return kPanUnchanged;
  return static_cast<int>(std::clamp<int64_t>(quotient, -kPanLimit, kPanLimit));
}

bool ReadSoundFile(const std::string& path, std::vector<uint8_t>& out) {
  if (ReadResource(path, out)) return true;
  return platform::ReadFileBytes(platform::ResolvePath(path), out).Ok();
}

AudioContext::AudioContext(platform::Log* log, std::string deviceName)
    : log_(log), deviceName_(std::move(deviceName)) {}

bool AudioContext::EnsureOpen() {
  if (backend_.IsOpen()) return true;
  // Never cleared, so one refusal silences this context for good.
  if (deviceRefused_) return false;
  std::string error;
  if (backend_.Open(deviceName_, error)) {
    // A volume set before the device opened is kept in musicVolume_ and handed over here.
    backend_.SetMusicVolume(musicVolume_);
    return true;
  }
  Note("No sound device: " + error + " - the game plays without sound");
  deviceRefused_ = true;
  return false;
}

void AudioContext::Note(const std::string& line) {
  if (log_ != nullptr) log_->Write("%s\n", line.c_str());
}

void AudioContext::SetMusicVolume(int volume) {
  // Compared unsigned, so a negative volume is too loud as well.
  musicVolume_ = static_cast<unsigned>(volume) > kVolumeLimit ? kVolumeLimit : volume;
  backend_.SetMusicVolume(musicVolume_);
}

void AudioContext::SetSoundVolume(int volume) {
  soundVolume_ = (volume < 0 || volume > kVolumeLimit) ? kVolumeLimit : volume;
}

// A stream gets 0 voices because it never reaches PickVoice; an effect gets at least 1, since
// PickVoice must have a voice to return.
Sound::Sound(AudioContext& audio, std::string path, int maxVoices, bool isStream)
    : audio_(audio),
      path_(std::move(path)),
      isStream_(isStream),
      maxVoices_(isStream ? 0 : std::clamp(maxVoices, 1, kMostVoices)) {
  if (!audio_.EnsureOpen()) return;
  if (isStream_) {
    loaded_ = OpenStream(path_);
  } else {
    LoadSample();
  }
}

Sound::~Sound() {
  // An effect must not free the music, which belongs to the stream.
  if (isStream_ && loaded_) audio_.Backend().FreeMusic();
}

bool Sound::OpenStream(const std::string& path) {
  platform::AudioBackend& backend = audio_.Backend();
  // The old track goes before the new file is read, so a failure below leaves no music, which Play
  // detects with HasMusic.
  backend.FreeMusic();
  std::vector<uint8_t> bytes;
  if (!ReadSoundFile(path, bytes)) return false;  // a missing track is simply not heard
  std::string error;
  if (!backend.LoadMusic(std::move(bytes), error)) {
    audio_.Note("Can't load music - " + path + " (" + error + ")");
    return false;
  }
  return true;
}

void Sound::LoadSample() {
  std::vector<uint8_t> bytes;
  if (!ReadSoundFile(path_, bytes)) return;  // a missing effect is simply not heard
  platform::AudioBackend& backend = audio_.Backend();
  std::string error;
  platform::AudioSample sample = backend.DecodeSample(bytes, error);
  if (!sample.Valid()) {
    audio_.Note("Can't load sound - " + path_ + " (" + error + ")");
    return;
  }
  // Reserved only after decoding, so a bad file takes no voices. The block is used as consecutive
  // channels: with first 8 and four voices, they are 8 to 11.
  const int first = backend.ReserveVoices(maxVoices_);
  if (first < 0) {
    audio_.Note("Can't load sound - " + path_ + " (no free voices)");
    return;
  }
  sample_ = std::move(sample);
  voices_.resize(static_cast<std::size_t>(maxVoices_));
  for (int i = 0; i < maxVoices_; ++i) voices_[static_cast<std::size_t>(i)].channel = first + i;
  loaded_ = true;
}

int Sound::Play(bool loop, int panNumerator, int panDivisor, bool restart) {
  if (!loaded_) return -1;
  if (!isStream_) return PlaySample(loop, panNumerator, panDivisor);
  platform::AudioBackend& backend = audio_.Backend();
  // loaded_ stays true from the earlier track, so it cannot tell this.
  if (!backend.HasMusic()) return -1;  // the last track change failed
  backend.SetMusicVolume(audio_.MusicVolume());
  backend.PlayMusic(loop, restart);
  return 0;
}

int Sound::PlaySample(bool loop, int panNumerator, int panDivisor) {
  Voice& voice = PickVoice();
  // Counting up before the store makes the first start 1, and the smallest number marks the oldest
  // start for PickVoice.
  voice.startedAt = ++plays_;
  audio_.Backend().StartVoice(voice.channel, sample_, loop, audio_.SoundVolume(),
                              SamplePan(panNumerator, panDivisor));
  // The result is the index in voices_, not the backend channel.
  return static_cast<int>(&voice - voices_.data());
}

Sound::Voice& Sound::PickVoice() {
  const platform::AudioBackend& backend = audio_.Backend();
  for (Voice& voice : voices_) {
    if (!backend.VoiceBusy(voice.channel)) return voice;
  }
  // Every voice is busy: the one started first is the furthest into the sound, so cutting it
  // loses the least of what is still to be heard.
  return *std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
    return a.startedAt < b.startedAt;
  });
}

void Sound::Stop() {
  if (!loaded_) return;
  platform::AudioBackend& backend = audio_.Backend();
  if (isStream_) {
    backend.StopMusic();
    return;
  }
  for (const Voice& voice : voices_) backend.StopVoice(voice.channel);
}

void Sound::Pause() {
  if (loaded_ && isStream_) audio_.Backend().PauseMusic();
}

bool Sound::IsPlaying() const {
  return AskBackend(&platform::AudioBackend::MusicActive, &platform::AudioBackend::VoiceBusy);
}

bool Sound::IsPaused() const {
  return AskBackend(&platform::AudioBackend::MusicPaused, &platform::AudioBackend::VoicePaused);
}

bool Sound::AskBackend(bool (platform::AudioBackend::*musicQuery)() const,
                       bool (platform::AudioBackend::*voiceQuery)(int) const) const {
  if (!loaded_) return false;
  const platform::AudioBackend& backend = audio_.Backend();
  if (isStream_) return (backend.*musicQuery)();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& voice) { return (backend.*voiceQuery)(voice.channel); });
}

bool Sound::ChangeTrack(const std::string& path, bool loop) {
  // A stream whose first track could not be opened may still take the next one.
  if (!isStream_ || !audio_.IsOpen()) return false;
  if (!OpenStream(path)) return false;
  // Must come before Play, which returns at once while loaded_ is false.
  loaded_ = true;
  path_ = path;
  Play(loop, 0, 10, true);
  return true;
}

}  // namespace vantrel
