// Sounds on the dummy driver: the pan rule, voices and their reuse, volumes, files that do not
// decode, the music stream's pause, loop and track changes, and bytes from the archive.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "platform/log.h"
#include "render/resource_archive.h"
#include "render/resource_archive_writer.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using platform::test_util::ReadBytes;
using test_util::AudioTest;
using test_util::EncodeTone;
using test_util::LetMix;
using test_util::WaitUntil;

// The pan is the integer quotient held to -100 to 100, and a quotient of 0 becomes kPanUnchanged.
// So 300 / 6 gives 50, while 700 / 6 is 116 and becomes 100.
TEST(SamplePanTest, QuotientHeldToTheSidesAndZeroLeavesThePanAlone) {
  struct Case {
    int numerator;
    int divisor;
    int pan;
  };
  // INT_MIN / -1 would be 2147483648, one more than an int can hold, which makes a plain int
  // division undefined. The expected result is the one for any large positive quotient, 100.
  const Case cases[] = {
      {0, 10, kPanUnchanged},  // the usual centred effect
      {0, 6, kPanUnchanged},   // a source exactly at the screen centre
      {5, 6, kPanUnchanged},   // less than 6 pixels right: the quotient truncates to 0
      {-5, 6, kPanUnchanged},  // and left
      {6, 6, 1},
      {-6, 6, -1},
      {-11, 6, -1},  // truncated toward zero, not rounded down
      {300, 6, 50},
      {600, 6, 100},
      {700, 6, 100},  // 700 pixels right: fully right
      {-700, 6, -100},
      {INT_MIN, -1, 100},      // no overflow
      {50, 0, kPanUnchanged},  // no divisor: no pan rather than a crash
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SamplePan(c.numerator, c.divisor), c.pan) << c.numerator << " / " << c.divisor;
  }
}

TEST(AudioContextTest, VolumesOutsideTheirRangeBecomeFull) {
  struct Case {
    int set;
    int kept;
  };
  // A volume out of range is not moved to the nearest limit: -5 becomes 100, not 0. The limits 0
  // and 100 themselves are kept as set.
  const Case cases[] = {{150, 100}, {-5, 100}, {101, 100}, {100, 100}, {0, 0}, {40, 40}};
  AudioContext audio;
  for (const Case& c : cases) {
    audio.SetMusicVolume(c.set);
    EXPECT_EQ(audio.MusicVolume(), c.kept) << "music " << c.set;
    audio.SetSoundVolume(c.set);
    EXPECT_EQ(audio.SoundVolume(), c.kept) << "sound " << c.set;
  }
}

// The context gets the log's address and each Sound a reference to the context. The member order,
// and sounds being locals of the tests, make them go away in the order sound, context, log.
class SoundTest : public AudioTest {
 protected:
  platform::Log log_{"sound.log"};
  AudioContext audio_{&log_};
};

TEST_F(SoundTest, FiveQuickPlaysOfAFourVoiceEffectReuseTheOldestVoice) {
  // Three seconds outlast all the plays below, so no voice becomes free by reaching its end.
  WriteTone("Data/Sounds/Game/Dig.ogg", 3.0);
  Sound dig(audio_, "data\\sounds\\game\\dig.ogg", 4, false);  // found in any letter case
  ASSERT_TRUE(dig.Loaded());
  std::vector<int> voices;
  // The first four plays take voices 0 to 3. The fifth finds none free and takes over voice 0, the
  // oldest, and the sixth takes voice 1, by then the oldest.
  for (int i = 0; i < 6; ++i) voices.push_back(dig.Play(false, 0, 10, true));
  EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_TRUE(dig.IsPlaying());
  dig.Stop();
  EXPECT_FALSE(dig.IsPlaying());
  // After a stop the choice starts at the lowest free voice, 0, and does not go on from voice 2.
  EXPECT_EQ(dig.Play(false, 700, 6, true), 0) << "stopped voices are free again";
}

TEST_F(SoundTest, VoiceCountsAreHeldToOneToTen) {
  WriteTone("data/sounds/game/hit.ogg", 0.1);
  // Each count asked for is paired by position with the one kept, on both sides of the two limits.
  const int asked[] = {-3, 0, 1, 4, 10, 11};
  const int kept[] = {1, 1, 1, 4, 10, 10};
  for (std::size_t i = 0; i < std::size(asked); ++i) {
    Sound hit(audio_, "data\\sounds\\game\\hit.ogg", asked[i], false);
    EXPECT_EQ(hit.MaxVoices(), kept[i]) << asked[i];
  }
}

TEST_F(SoundTest, AFinishedEffectIsNoLongerPlaying) {
  WriteTone("data/sounds/game/blip.ogg", 0.05);
  Sound blip(audio_, "data\\sounds\\game\\blip.ogg", 4, false);
  ASSERT_EQ(blip.Play(false, 0, 10, true), 0);
  // The end comes when the mixer has played the samples, at no exact moment, so the test polls for
  // it.
  EXPECT_TRUE(WaitUntil([&] { return !blip.IsPlaying(); }));
}

TEST_F(SoundTest, FilesThatDoNotDecodeStaySilentAndAreLogged) {
  // The first Ogg page of a tone takes 58 bytes: 27 of header, 1 for the segment table and 30 for
  // the first Vorbis packet. Its first 40 bytes therefore look like Ogg but hold no whole page.
  const std::vector<uint8_t> tone = EncodeTone(0.5);
  const std::vector<std::vector<uint8_t>> broken = {
      {},                                             // empty
      {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'},  // no known format
      {tone.begin(), tone.begin() + 40},              // cut inside the first page
  };
  for (std::size_t i = 0; i < broken.size(); ++i) {
    const std::string name = "bad" + std::to_string(i) + ".ogg";
    WriteFile("data/sounds/game/" + name, broken[i]);
    Sound bad(audio_, "data\\sounds\\game\\" + name, 4, false);
    EXPECT_FALSE(bad.Loaded()) << name;
    EXPECT_EQ(bad.Play(false, 0, 10, true), -1) << name;
  }
  // For the caller a missing file behaves like a broken one; the difference is in the log, checked
  // below.
  Sound missing(audio_, "data\\sounds\\game\\missing.ogg", 4, false);
  EXPECT_FALSE(missing.Loaded());
  // A folder in the sound's place is as silent as a missing file.
  std::filesystem::create_directories("data/sounds/game/folder.ogg");
  Sound folder(audio_, "data\\sounds\\game\\folder.ogg", 4, false);
  EXPECT_FALSE(folder.Loaded());
  log_.Close();
  const std::string text = ReadBytes("sound.log");
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(text.find("Can't load sound - data\\sounds\\game\\bad" + std::to_string(i) + ".ogg"),
              std::string::npos)
        << text;
  }
  EXPECT_EQ(text.find("missing"), std::string::npos) << "a missing effect is not reported";
}

TEST_F(SoundTest, MusicPausesAndResumesWhereItStood) {
  WriteTone("data/music/music1.ogg", 2.0);
  Sound music(audio_, "data\\music\\music1.ogg", 1, true);
  ASSERT_TRUE(music.Loaded());
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.Play(true, 0, 10, true), 0);
  EXPECT_TRUE(music.IsPlaying());
  music.Pause();
  EXPECT_TRUE(music.IsPlaying()) << "a paused stream still counts as playing";
  EXPECT_TRUE(music.IsPaused());
  // The last argument tells a restart, true, from carrying on, false. Here false lifts the pause.
  music.Play(true, 0, 10, false);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.IsPaused());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundTest, MusicLoopFlagChangesWithoutARestart) {
  WriteTone("data/music/short.ogg", 0.3);
  Sound music(audio_, "data\\music\\short.ogg", 1, true);
  ASSERT_TRUE(music.Loaded());
  music.Play(false, 0, 10, true);
  music.Play(true, 0, 10, false);  // now loops
  // More than twice the 0.3 seconds of the clip, so it would have ended had the second Play not
  // turned looping on.
  LetMix(800ms);
  EXPECT_TRUE(music.IsPlaying()) << "a looping track never ends";
  music.Play(false, 0, 10, false);  // plays out to its end
  EXPECT_TRUE(WaitUntil([&] { return !music.IsPlaying(); }));
}

TEST_F(SoundTest, ATrackThatCannotBeOpenedLeavesNoStreamAndTheOldPath) {
  WriteTone("data/music/music1.ogg", 2.0);
  WriteTone("data/music/music2.ogg", 2.0);
  WriteFile("data/music/broken.ogg", {'x', 'y', 'z'});
  Sound music(audio_, "data\\music\\music1.ogg", 1, true);
  music.Play(false, 0, 10, true);
  // The first failure already drops the stream, so the second path is tried with none open.
  for (const char* path : {"data\\music\\absent.ogg", "data\\music\\broken.ogg"}) {
    EXPECT_FALSE(music.ChangeTrack(path, false)) << path;
    EXPECT_FALSE(music.IsPlaying()) << path;
    EXPECT_EQ(music.Path(), "data\\music\\music1.ogg");
    // Loaded stays true although no stream is left, so it does not promise that Play will work:
    // the next line gets -1.
    EXPECT_TRUE(music.Loaded());
    EXPECT_EQ(music.Play(false, 0, 10, true), -1) << "nothing to play";
  }
  // ChangeTrack starts the new track by itself, with no Play in between, even after failed
  // changes.
  EXPECT_TRUE(music.ChangeTrack("data\\music\\music2.ogg", false));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Path(), "data\\music\\music2.ogg");
}

TEST_F(SoundTest, AStreamWhoseFirstTrackWasMissingTakesTheNext) {
  WriteTone("data/music/music2.ogg", 2.0);
  // This file was never written. The object starts without a stream, but must remain usable for a
  // later track.
  Sound music(audio_, "data\\music\\music1.ogg", 1, true);
  EXPECT_FALSE(music.Loaded());
  EXPECT_TRUE(music.ChangeTrack("data\\music\\music2.ogg", true));
  EXPECT_TRUE(music.Loaded());
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundTest, ArchiveBytesPlayFromMemory) {
  std::vector<uint8_t> archive;
  std::string error;
  // Neither sound is written as a loose file, so their loading at all proves that the bytes came
  // from the archive.
  ASSERT_TRUE(BuildArchive({{"data\\music\\music1.ogg", EncodeTone(2.0)},
                            {"data\\sounds\\game\\esc.ogg", EncodeTone(2.0)}},
                           7, archive, error))
      << error;
  WriteFile("Data/data.arf", archive);
  ResourceArchives archives;
  UseResourceArchives(&archives);
  // A failed ASSERT leaves the test early, so a destructor does the uninstalling. Declared after
  // the archives, it runs before they are destroyed, and the installed pointer never outlives
  // them.
  struct Uninstall {
    ~Uninstall() { UseResourceArchives(nullptr); }
  } uninstall;

  Sound music(audio_, "data\\music\\music1.ogg", 1, true);
  Sound esc(audio_, "data\\sounds\\game\\esc.ogg", 4, false);
  ASSERT_TRUE(music.Loaded());
  ASSERT_TRUE(esc.Loaded());
  music.Play(false, 0, 10, true);
  esc.Play(false, -700, 6, true);
  LetMix(200ms);  // the stream goes on decoding from the bytes it holds
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(esc.IsPlaying());
}

}  // namespace
}  // namespace vantrel
