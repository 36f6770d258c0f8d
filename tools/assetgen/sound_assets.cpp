// Rendering, finishing and encoding the sound files, and the two generation steps that write them.
#include "assetgen/sound_assets.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numeric>
#include <thread>

#include "assetgen/music_tracks.h"
#include "assetgen/ogg_writer.h"

namespace vantrel::assetgen {

namespace {

constexpr float kEffectQuality = 0.5f;  // libvorbisenc's scale: about 80 kbit/s for mono
constexpr float kMusicQuality = 0.4f;   // about 128 kbit/s for stereo
constexpr double kMusicRmsDb = -17.0;   // every track as loud as the others
constexpr double kMusicPeakDb = -1.5;   // and no peak above this
constexpr double kEdgeFade = 0.03;      // seconds of fade at the end of an effect
constexpr double kStartFade = 0.003;    // seconds: still a crisp attack, but no click

// A fixed serial number per file, so that the bytes are the same at every build.
uint32_t SerialFor(const std::string& path) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : path) hash = (hash ^ c) * 16777619u;
  return hash;
}

void RemoveMean(synth::Samples& samples) {
  if (samples.empty()) return;
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
  for (float& s : samples) s = static_cast<float>(s - mean);
}

// Levels and edges of an effect. A loop keeps its edges, which join each other; it only loses
// its offset. Anything else is high-passed and ends in a fade, so that it never stops on a step.
void FinishEffect(const EffectRecipe& recipe, synth::Samples& samples) {
  if (recipe.role == SoundRole::kLoop) {
    RemoveMean(samples);
  } else {
    const double seconds = double(samples.size()) / synth::kSampleRate;
    synth::FadeIn(samples, kStartFade);
    synth::FadeOut(samples, std::min(kEdgeFade, 0.15 * seconds));
    // After the fades, which can leave a short thump leaning to one side; the last few samples
    // of the high-pass's settling are faded once more so that the sound still ends at rest.
    synth::RemoveDc(samples);
    synth::FadeOut(samples, std::min(0.005, 0.05 * seconds));
  }
  const double peak = synth::Measure({&samples}).peakDb;
  const double loudness = synth::LoudestWindowDb(samples, kLoudnessWindow);
  const double gainDb = std::min(recipe.loudnessDb - loudness, kEffectPeakDb - peak);
  const float gain = static_cast<float>(synth::DbToGain(gainDb));
  for (float& s : samples) s *= gain;
}

// Scales both channels by `db`.
void Gain(synth::Samples& left, synth::Samples& right, double db) {
  const float gain = static_cast<float>(synth::DbToGain(db));
  for (synth::Samples* channel : {&left, &right}) {
    for (float& s : *channel) s *= gain;
  }
}

// A track is brought to the common loudness; the few peaks that a drum stroke on a full chord
// sends above the knee are rounded off there, rather than the whole track made quieter for them.
void FinishTrack(synth::Samples& left, synth::Samples& right) {
  RemoveMean(left);
  RemoveMean(right);
  Gain(left, right, kMusicRmsDb - synth::Measure({&left, &right}).rmsDb);
  constexpr float kKnee = 0.5f;  // -6 dBFS
  for (synth::Samples* channel : {&left, &right}) {
    for (float& s : *channel) {
      const float size = std::abs(s);
      if (size > kKnee)
        s = std::copysign(kKnee + (1 - kKnee) * std::tanh((size - kKnee) / (1 - kKnee)), s);
    }
  }
  Gain(left, right, std::min(0.0, kMusicPeakDb - synth::Measure({&left, &right}).peakDb));
}

bool Encode(SoundFile& file, const std::vector<const synth::Samples*>& channels, float quality,
            std::string& error) {
  PcmSound pcm;
  pcm.channels = static_cast<int>(channels.size());
  pcm.sampleRate = synth::kSampleRate;
  const std::size_t frames = channels[0]->size();
  pcm.samples.resize(frames * channels.size());
  for (std::size_t i = 0; i < frames; ++i) {
    for (std::size_t c = 0; c < channels.size(); ++c) {
      pcm.samples[i * channels.size() + c] = (*channels[c])[i];
    }
  }
  file.measured = synth::Measure(channels);
  if (EncodeOggVorbis(pcm, quality, SerialFor(file.path), file.bytes, error)) return true;
  error = file.path + ": " + error;
  return false;
}

// Runs `job(i)` for every i below `count` on up to `threads` threads; the first failure's
// reason is kept. Each job writes only its own slot, so the order of the threads cannot matter.
bool RunJobs(std::size_t count, int threads,
             const std::function<bool(std::size_t, std::string&)>& job, std::string& error) {
  std::atomic<std::size_t> next{0};
  std::vector<std::string> errors(count);
  std::vector<char> ok(count, 0);
  const auto worker = [&] {
    for (std::size_t i; (i = next++) < count;) ok[i] = job(i, errors[i]);
  };
  std::vector<std::thread> pool;
  const int extra = std::clamp(threads, 1, int(std::max<std::size_t>(count, 1))) - 1;
  for (int t = 0; t < extra; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  for (std::size_t i = 0; i < count; ++i) {
    if (!ok[i]) {
      error = errors[i];
      return false;
    }
  }
  return true;
}

bool WriteAll(OutputFolder& output, const std::vector<SoundFile>& files, std::string& error) {
  for (const SoundFile& file : files) {
    if (!output.Write(file.path, file.bytes, error)) return false;
  }
  return true;
}

}  // namespace

bool MakeEffectFiles(int threads, std::vector<SoundFile>& files, std::string& error) {
  const auto recipes = EffectRecipes();
  files.assign(recipes.size(), {});
  return RunJobs(
      recipes.size(), threads,
      [&](std::size_t i, std::string& reason) {
        const EffectRecipe& recipe = recipes[i];
        files[i].path = std::string(recipe.path);
        files[i].role = recipe.role;
        synth::Samples samples = recipe.make();
        if (samples.empty()) {
          reason = files[i].path + ": the recipe made no sound";
          return false;
        }
        FinishEffect(recipe, samples);
        return Encode(files[i], {&samples}, kEffectQuality, reason);
      },
      error);
}

bool MakeMusicFiles(int threads, std::vector<SoundFile>& files, std::string& error) {
  const auto tracks = TrackRecipes();
  files.assign(tracks.size(), {});
  return RunJobs(
      tracks.size(), threads,
      [&](std::size_t i, std::string& reason) {
        files[i].path = std::string(tracks[i].path);
        files[i].role = SoundRole::kMusic;
        synth::Samples left, right;
        tracks[i].compose().Render(left, right);
        if (left.empty()) {
          reason = files[i].path + ": the track has no bars";
          return false;
        }
        FinishTrack(left, right);
        return Encode(files[i], {&left, &right}, kMusicQuality, reason);
      },
      error);
}

int SoundThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

bool GenerateSoundEffects(OutputFolder& output, std::string& error) {
  std::vector<SoundFile> files;
  return MakeEffectFiles(SoundThreads(), files, error) && WriteAll(output, files, error);
}

bool GenerateMusic(OutputFolder& output, std::string& error) {
  std::vector<SoundFile> files;
  return MakeMusicFiles(SoundThreads(), files, error) && WriteAll(output, files, error);
}

}  // namespace vantrel::assetgen
