// Every sound file the generator makes, decoded as the game's player decodes it: it opens, lasts
// a sensible time for what it is for, is heard, does not clip, starts and ends without a click,
// and a track joins its end to its start without a seam. The files are the ones the game loads,
// and the same at every build however many threads make them.
#include "assetgen/sound_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

constexpr double kHighestPeakDb = -0.5;  // dBFS after decoding: never near clipping
constexpr double kQuietestRmsDb = -45;   // dBFS: below this a sound is as good as silent
constexpr double kLargestDcOffset = 0.002;
// A sound starts and ends within this of silence: what the codec's pre-echo leaves before a
// sharp attack, where a sound that started on a step would stand ten times higher.
constexpr float kEdgeLevel = 0.03f;

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<synth::Samples> pcm;  // one per channel
  double Seconds() const { return pcm.empty() ? 0 : double(pcm[0].size()) / double(rate); }
};

// Decodes through a file, the way the game's player opens a loose file.
bool Decode(const SoundFile& file, Decoded& out) {
  const fs::path temporary =
      fs::temp_directory_path() / ("vantrel_sound_" + std::to_string(getpid()) + ".ogg");
  {
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(file.bytes.data()),
                 std::streamsize(file.bytes.size()));
  }
  OggVorbis_File vorbis;
  const bool opened = ov_fopen(temporary.c_str(), &vorbis) == 0;
  if (opened) {
    const vorbis_info* info = ov_info(&vorbis, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    out.pcm.assign(std::size_t(info->channels), {});
    float** pcm = nullptr;
    int section = 0;
    for (long n; (n = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0;) {
      for (int c = 0; c < out.channels; ++c)
        out.pcm[c].insert(out.pcm[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vorbis);
  }
  fs::remove(temporary);
  return opened && !out.pcm.empty() && !out.pcm[0].empty();
}

double Mean(const synth::Samples& s) {
  double sum = 0;
  for (float v : s) sum += v;
  return sum / double(s.size());
}

// The jump from the last sample back to the first, against the jumps within the sound: at most
// what 99 in 100 neighbouring pairs reach.
void ExpectSeamlessLoop(const Decoded& d) {
  for (const synth::Samples& s : d.pcm) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typical) << "the loop clicks where it joins";
  }
}

void CheckFile(const SoundFile& file, int channels) {
  SCOPED_TRACE(file.path);
  Decoded d;
  ASSERT_TRUE(Decode(file, d)) << "does not decode";
  EXPECT_EQ(d.channels, channels);
  EXPECT_EQ(d.rate, synth::kSampleRate);
  const LengthRange range = RoleLengths(file.role);
  EXPECT_GE(d.Seconds(), range.shortest);
  EXPECT_LE(d.Seconds(), range.longest);
  std::vector<const synth::Samples*> all;
  for (const synth::Samples& s : d.pcm) all.push_back(&s);
  const synth::Measurement m = synth::Measure(all);
  EXPECT_LT(m.peakDb, kHighestPeakDb) << "too close to clipping";
  EXPECT_GT(m.rmsDb, kQuietestRmsDb) << "as good as silent";
  for (const synth::Samples& s : d.pcm) EXPECT_LT(std::abs(Mean(s)), kLargestDcOffset);
  if (file.role == SoundRole::kMusic || file.role == SoundRole::kLoop) {
    ExpectSeamlessLoop(d);
  } else {
    // A sound that starts or stops away from silence clicks.
    for (const synth::Samples& s : d.pcm) {
      EXPECT_LT(std::abs(s.front()), kEdgeLevel);
      EXPECT_LT(std::abs(s.back()), kEdgeLevel);
    }
    EXPECT_LT(m.leadingSilence, 0.01) << "an effect answers its event at once";
  }
}

// The game paths of one kind of line of data/manifest.txt, in lower case.
std::set<std::string> ManifestPaths(const std::string& kind) {
  std::ifstream in(fs::path(VANTREL_SOURCE_DIR) / "data" / "manifest.txt");
  std::set<std::string> paths;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first, path;
    if (words >> first >> path && first == kind) paths.insert(Lower(path));
  }
  return paths;
}

std::set<std::string> PathsOf(const std::vector<SoundFile>& files) {
  std::set<std::string> paths;
  for (const SoundFile& file : files) paths.insert(Lower(file.path));
  return paths;
}

TEST(SoundAssetsTest, EveryEffectDecodesAndSoundsRight) {
  std::vector<SoundFile> files;
  std::string error;
  ASSERT_TRUE(MakeEffectFiles(SoundThreads(), files, error)) << error;
  ASSERT_EQ(files.size(), 49u);
  EXPECT_EQ(PathsOf(files), ManifestPaths("sound"));
  for (const SoundFile& file : files) CheckFile(file, 1);
}

// How often a sound crosses zero, as a measure of how bright it is.
double Brightness(const SoundFile& file) {
  Decoded d;
  if (!Decode(file, d)) return 0;
  int crossings = 0;
  for (std::size_t i = 1; i < d.pcm[0].size(); ++i) {
    crossings += (d.pcm[0][i - 1] < 0) != (d.pcm[0][i] < 0);
  }
  return crossings / d.Seconds();
}

// The menu's sounds are the softest; a blast is loud for its whole length, not just at its peak;
// digging sand, stone and ice are three different sounds.
TEST(SoundAssetsTest, EffectsAreBalancedByRoleAndToldApartByWorld) {
  std::vector<SoundFile> files;
  std::string error;
  ASSERT_TRUE(MakeEffectFiles(SoundThreads(), files, error)) << error;
  std::vector<double> digs;
  double loudestMenu = -200, quietestGem = 0, blastRms = 0, loudestOtherRms = -200;
  for (const SoundFile& file : files) {
    if (file.path.find("hero_dig") != std::string::npos) digs.push_back(Brightness(file));
    const double rms = file.measured.rmsDb;
    if (file.role == SoundRole::kMenu) loudestMenu = std::max(loudestMenu, file.measured.peakDb);
    if (file.path.find("getgem") != std::string::npos)
      quietestGem = std::min(quietestGem, file.measured.peakDb);
    if (file.path.find("bomb_explode") != std::string::npos) {
      blastRms = rms;
    } else if (file.role != SoundRole::kMenu) {
      loudestOtherRms = std::max(loudestOtherRms, rms);
    }
  }
  ASSERT_EQ(digs.size(), 3u);
  for (std::size_t a = 0; a < 3; ++a) {
    for (std::size_t b = a + 1; b < 3; ++b) {
      EXPECT_GT(std::max(digs[a], digs[b]) / std::min(digs[a], digs[b]), 1.2)
          << "the digging of worlds " << a << " and " << b << " sounds alike";
    }
  }
  EXPECT_LT(loudestMenu, quietestGem);
  EXPECT_GT(blastRms, -16);
  EXPECT_LE(blastRms, loudestOtherRms + 6);
}

TEST(SoundAssetsTest, EffectsAreTheSameWhateverTheThreads) {
  std::vector<SoundFile> one, many;
  std::string error;
  ASSERT_TRUE(MakeEffectFiles(1, one, error)) << error;
  ASSERT_TRUE(MakeEffectFiles(4, many, error)) << error;
  ASSERT_EQ(one.size(), many.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(one[i].path, many[i].path);
    EXPECT_TRUE(one[i].bytes == many[i].bytes) << one[i].path;
  }
}

TEST(SoundAssetsTest, EveryTrackDecodesLoopsAndIsInTheManifest) {
  std::vector<SoundFile> files;
  std::string error;
  ASSERT_TRUE(MakeMusicFiles(SoundThreads(), files, error)) << error;
  const std::set<std::string> paths = PathsOf(files);
  EXPECT_EQ(paths, ManifestPaths("music"));
  for (const char* world :
       {"data\\music\\music1.ogg", "data\\music\\music2.ogg", "data\\music\\music3.ogg"}) {
    EXPECT_TRUE(paths.count(world)) << world;
  }
  EXPECT_GE(files.size(), 5u) << "the menu rotates through at least two tracks of its own";
  double quietest = 0, loudest = -200;
  for (const SoundFile& file : files) {
    CheckFile(file, 2);
    quietest = std::min(quietest, file.measured.rmsDb);
    loudest = std::max(loudest, file.measured.rmsDb);
  }
  EXPECT_LT(loudest - quietest, 3) << "one track much louder than another";
}

}  // namespace
}  // namespace vantrel::assetgen
