// The sound system on the dummy driver: the effect table, the silent game without a device, the
// effect-wide pause, and the choice of music track in the game and in the menu.
#include "audio/sound_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "platform/log.h"
#include "platform/random.h"

namespace vantrel {
namespace {

using platform::GameRandom;
using platform::test_util::ReadBytes;
using test_util::AudioTest;
using test_util::EncodeTone;

// The disk spelling of a game path: the tests write the files where the game looks for them.
std::string DiskPath(std::string_view gamePath) {
  // Only the separators change: "data\\sounds\\game\\esc.ogg" becomes "data/sounds/game/esc.ogg".
  // Letter case stays as the game spells it.
  std::string path(gamePath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// The log is declared before the sound system that gets its address, so it is built first and
// destroyed last. The fixed seed lets a test build a second generator, or copy this one, and
// foretell its draws.
class SoundSystemTest : public AudioTest {
 protected:
  void WriteAllEffects() {
    // One encoding serves every effect, and a full second leaves time to check that a started
    // effect is still playing.
    const std::vector<uint8_t> tone = EncodeTone(1.0);
    for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
      WriteFile(DiskPath(SoundEffectPath(static_cast<SoundEffect>(i))), tone);
    }
  }
  // Tracks of `seconds` at "data\music\<name>" for each name; returns their game paths.
  std::vector<std::string> WriteTracks(const std::vector<std::string>& names, double seconds) {
    // The playlist keeps the order of the names, so a track index in a test is the position in its
    // list. Files are written with slashes while the returned paths keep the game's backslashes.
    const std::vector<uint8_t> tone = EncodeTone(seconds);
    std::vector<std::string> playlist;
    for (const std::string& name : names) {
      WriteFile("data/music/" + name, tone);
      playlist.push_back("data\\music\\" + name);
    }
    return playlist;
  }

  platform::Log log_{"sound.log"};
  SoundSystem sound_{&log_};
  GameRandom random_{12345};
};

TEST_F(SoundSystemTest, EffectsLoadInTableOrderAndTheFakeHeroHumHasOneVoice) {
  WriteAllEffects();
  sound_.LoadSoundEffects();
  ASSERT_TRUE(sound_.HasDevice());
  struct Known {
    SoundEffect effect;
    int index;
    const char* path;
  };
  // The rows tie enum values to paths from the first index, 0, to the last, 48. An effect added or
  // removed in between shifts the later indices and fails here.
  const Known known[] = {
      {SoundEffect::kHeroAppear, 0, "data\\sounds\\game\\hero_appear.ogg"},
      {SoundEffect::kMonsterSmartAppear, 9, "data\\sounds\\game\\monstersmart_appear.ogg"},
      {SoundEffect::kGetLifeBonus, 20, "data\\sounds\\game\\getlifebonus.ogg"},
      {SoundEffect::kFakeHeroStand, 32, "data\\sounds\\game\\fakehero_stand.ogg"},
      {SoundEffect::kEsc, 40, "data\\sounds\\game\\esc.ogg"},
      {SoundEffect::kActivateButton, 42, "data\\sounds\\menu\\activatebutton.ogg"},
      {SoundEffect::kError, 48, "data\\sounds\\menu\\error.ogg"},
  };
  for (const Known& k : known) {
    EXPECT_EQ(static_cast<int>(k.effect), k.index);
    EXPECT_EQ(SoundEffectPath(k.effect), k.path);
  }
  EXPECT_EQ(kSoundEffectCount, 49u);
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    const Sound* sound = sound_.Effect(effect);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->Loaded()) << sound->Path();
    EXPECT_EQ(sound->Path(), SoundEffectPath(effect));
    EXPECT_EQ(sound->MaxVoices(), effect == SoundEffect::kFakeHeroStand ? 1 : 4) << sound->Path();
  }

  Sound& hum = *sound_.Effect(SoundEffect::kFakeHeroStand);
  // Play returns the number of the voice it used. With a single voice both starts must give 0,
  // where a four-voice effect would go on to 1.
  EXPECT_EQ(hum.Play(true, 0, 10, true), 0);
  EXPECT_EQ(hum.Play(true, 0, 10, true), 0) << "a new start cuts the one playing";
  EXPECT_TRUE(hum.IsPlaying());
  // Index 49 is one past the last effect and must give null, not an entry outside the table.
  EXPECT_EQ(sound_.Effect(static_cast<SoundEffect>(kSoundEffectCount)), nullptr);
}

TEST_F(SoundSystemTest, AMissingEffectIsSilentAndUnreported) {
  // Only this one file exists, so loading has to carry on past all the missing ones.
  WriteFile(DiskPath(SoundEffectPath(SoundEffect::kGetGem1)), EncodeTone(1.0));
  sound_.LoadSoundEffects();
  EXPECT_TRUE(sound_.Effect(SoundEffect::kGetGem1)->Loaded());
  EXPECT_FALSE(sound_.Effect(SoundEffect::kGetGem2)->Loaded());
  // The missing effect is played first, to show that it does not keep the next one from being
  // heard.
  sound_.PlayEffect(SoundEffect::kGetGem2, false, 0, 10, true);
  sound_.PlayEffect(SoundEffect::kGetGem1, false, 120, 6, true);
  EXPECT_TRUE(sound_.Effect(SoundEffect::kGetGem1)->IsPlaying());
  EXPECT_FALSE(sound_.Effect(SoundEffect::kGetGem2)->IsPlaying());
  // The log is closed before its file is read, so no line still held in a buffer can be
  // overlooked.
  log_.Close();
  EXPECT_EQ(ReadBytes("sound.log").find("Can't load"), std::string::npos);
}

TEST_F(SoundSystemTest, WithoutADeviceEverythingIsIgnoredAndTheGameGoesOn) {
  WriteAllEffects();
  const std::vector<std::string> playlist = WriteTracks({"music1.ogg", "music2.ogg"}, 1.0);
  // The effects and tracks are all on disk, so the device name that cannot be opened is the only
  // cause of the silence.
  SoundSystem silent(&log_, "no such sound device");
  silent.LoadSoundEffects();
  EXPECT_FALSE(silent.HasDevice());
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    EXPECT_FALSE(silent.Effect(effect)->Loaded());
    // Effect still returns an object without a device, so callers need no null check; Play reports
    // by -1 that no voice was started.
    EXPECT_EQ(silent.Effect(effect)->Play(false, 0, 10, true), -1);
    silent.PlayEffect(effect, true, 700, 6, true);
    EXPECT_FALSE(silent.Effect(effect)->IsPlaying());
  }
  silent.UpdateMusic(playlist, false, 0, true, random_);
  ASSERT_TRUE(silent.HasMusic()) << "the music object exists, silent";
  EXPECT_FALSE(silent.Music()->Loaded());
  // From here the calls go through pausing, resuming, a level start and a frame in which no track
  // is playing. None of them may crash or make the music count as playing.
  silent.PauseMusic();
  silent.PlayMusic(true, 0, 10, false);
  silent.UpdateMusic(playlist, true, 1, true, random_);
  silent.UpdateMusic(playlist, true, 1, false, random_);
  EXPECT_FALSE(silent.Music()->IsPlaying());
  silent.StopMusic();
  silent.PauseAllEffects();
  silent.ResumeAllEffects();
  silent.StopAllSamples();
  silent.SetMusicVolume(30);
  // The volume is kept even though there is nothing to apply it to.
  EXPECT_EQ(silent.MusicVolume(), 30);

  log_.Close();
  const std::string text = ReadBytes("sound.log");
  const std::size_t first = text.find("No sound device");
  EXPECT_NE(first, std::string::npos) << text;
  // Searching from first + 1 skips the line already found, so a hit would mean a second report.
  EXPECT_EQ(text.find("No sound device", first + 1), std::string::npos) << "said once: " << text;
}

TEST_F(SoundSystemTest, PausedEffectsWaitWhileNewOnesPlay) {
  WriteAllEffects();
  sound_.LoadSoundEffects();
  Sound& dig = *sound_.Effect(SoundEffect::kHeroDig);
  Sound& hum = *sound_.Effect(SoundEffect::kFakeHeroStand);
  Sound& esc = *sound_.Effect(SoundEffect::kEsc);
  dig.Play(false, 0, 10, true);
  hum.Play(true, 0, 10, true);
  // The pause reaches the voices playing at this moment and is no lasting state: an effect started
  // afterwards is heard, as the next lines check.
  sound_.PauseAllEffects();  // the Escape panel opens
  EXPECT_TRUE(dig.IsPaused());
  EXPECT_TRUE(hum.IsPaused());
  sound_.PlayEffect(SoundEffect::kEsc, false, 0, 10, true);
  EXPECT_TRUE(esc.IsPlaying());
  EXPECT_FALSE(esc.IsPaused()) << "the panel's own sound is heard";
  hum.Play(true, 0, 10, true);  // its one voice was paused: started anew, it is heard
  EXPECT_FALSE(hum.IsPaused());
  // Restarting the hum lifted the pause from its own voice only; the dig still waits for
  // ResumeAllEffects.
  EXPECT_TRUE(dig.IsPaused());
  sound_.ResumeAllEffects();
  EXPECT_TRUE(dig.IsPlaying());
  EXPECT_FALSE(dig.IsPaused());
  sound_.StopAllSamples();
  for (const Sound* sound : {&dig, &hum, &esc}) EXPECT_FALSE(sound->IsPlaying()) << sound->Path();
}

TEST_F(SoundSystemTest, InTheGameTheWorldTrackStartsAndARandomOtherFollowsItsEnd) {
  const std::vector<std::string> playlist =
      WriteTracks({"music1.ogg", "music2.ogg", "music3.ogg"}, 2.0);
  // The arguments after the playlist are whether the game is in play, the world's track and
  // whether a change is asked for. None is asked for here, yet track 2 starts because there is no
  // music so far.
  sound_.UpdateMusic(playlist, true, 2, false, random_);  // the first level start
  ASSERT_TRUE(sound_.HasMusic());
  EXPECT_EQ(sound_.Music()->Path(), playlist[2]);
  EXPECT_EQ(sound_.LastTrack(), 2);
  EXPECT_TRUE(sound_.Music()->IsPlaying());
  // A fresh generator with the same seed has the same state only as long as no draw was made from
  // the test's own.
  EXPECT_EQ(random_.State(), GameRandom(12345).State()) << "no random track was drawn";

  sound_.UpdateMusic(playlist, true, 2, false, random_);  // an ordinary frame
  EXPECT_EQ(random_.State(), GameRandom(12345).State());

  // Track 2 is still playing, but the change asked for takes the world's track 1 at once, without
  // a draw.
  sound_.UpdateMusic(playlist, true, 1, true, random_);  // the next level start
  EXPECT_EQ(sound_.Music()->Path(), playlist[1]);
  EXPECT_EQ(sound_.LastTrack(), 1);

  // A draw that ignored the last track would repeat it one time in three, and so would get through
  // all six rounds in only about 9 of 100 runs.
  for (int i = 0; i < 6; ++i) {
    // Read before the update, which overwrites it with the new track.
    const int last = sound_.LastTrack();
    sound_.StopMusic();  // as if the track had ended
    sound_.UpdateMusic(playlist, true, 1, false, random_);
    EXPECT_NE(sound_.LastTrack(), last);
    EXPECT_EQ(sound_.Music()->Path(), playlist[static_cast<std::size_t>(sound_.LastTrack())]);
    EXPECT_TRUE(sound_.Music()->IsPlaying());
  }
}

TEST_F(SoundSystemTest, AOneTrackPlaylistRestartsInPlayAndStaysInTheMenu) {
  const std::vector<std::string> playlist = WriteTracks({"music1.ogg"}, 0.2);
  sound_.UpdateMusic(playlist, true, 0, true, random_);
  ASSERT_TRUE(sound_.Music()->IsPlaying());
  // The track really plays out its 0.2 seconds, which also shows that music in play does not loop.
  ASSERT_TRUE(test_util::WaitUntil([&] { return !sound_.Music()->IsPlaying(); }));
  // A copy of the generator is moved on by the expected draw, so that comparing states later
  // counts the draws made.
  GameRandom expected = random_;
  expected.Next();  // one draw: with one track the last is not avoided
  sound_.UpdateMusic(playlist, true, 0, false, random_);
  EXPECT_TRUE(sound_.Music()->IsPlaying());
  EXPECT_EQ(sound_.LastTrack(), 0);
  EXPECT_EQ(random_.State(), expected.State());

  const GameRandom before = random_;
  sound_.UpdateMusic(playlist, false, 0, true, random_);  // the menu asks for another track
  EXPECT_EQ(random_.State(), before.State()) << "nothing to change to";
  EXPECT_EQ(sound_.Music()->Path(), playlist[0]);
  EXPECT_TRUE(sound_.Music()->IsPlaying());
}

TEST_F(SoundSystemTest, TheMenuLoopsOneTrackAndChangesToADifferentOne) {
  const std::vector<std::string> playlist =
      WriteTracks({"music1.ogg", "music2.ogg", "music3.ogg", "extra.ogg"}, 0.3);
  // The copy foretells the menu's first track: one draw modulo the four tracks, with no earlier
  // track to avoid.
  GameRandom expected = random_;
  sound_.UpdateMusic(playlist, false, 0, false, random_);  // the menu is built
  EXPECT_EQ(sound_.LastTrack(), expected.Next() % 4);
  EXPECT_EQ(sound_.Music()->Path(), playlist[static_cast<std::size_t>(sound_.LastTrack())]);
  // Twice the length of the 0.3 second clip, so a track that did not loop would be over by now.
  test_util::LetMix(std::chrono::milliseconds(600));
  EXPECT_TRUE(sound_.Music()->IsPlaying()) << "menu music loops";
  sound_.UpdateMusic(playlist, false, 0, false, random_);
  EXPECT_EQ(sound_.Music()->Path(), playlist[static_cast<std::size_t>(sound_.LastTrack())]);

  for (int i = 0; i < 8; ++i) {
    const int last = sound_.LastTrack();
    sound_.UpdateMusic(playlist, false, 0, true, random_);
    EXPECT_NE(sound_.LastTrack(), last);
    EXPECT_EQ(sound_.Music()->Path(), playlist[static_cast<std::size_t>(sound_.LastTrack())]);
  }
}

TEST(PickOtherTrackTest, DrawsAgainWhileTheDrawEqualsTheLastTrack) {
  // A seed whose first two draws give the same track, and a third that differs.
  uint32_t seed = 1;
  // Seeds are tried in turn until the first two draws leave the same remainder by 3, which forces
  // PickOtherTrack to draw again.
  for (;; ++seed) {
    GameRandom probe(seed);
    const int first = probe.Next() % 3;
    if (probe.Next() % 3 == first) break;
  }
  // The generator starts over from the seed found: its first draw is the last track, and the
  // second, known to repeat it, is thrown away.
  GameRandom probe(seed);
  const int last = probe.Next() % 3;
  probe.Next();
  // Later draws are dropped too while they repeat the last track, so the expected value follows
  // the rule whatever the third draw gives.
  int expected = probe.Next() % 3;
  while (expected == last) expected = probe.Next() % 3;

  GameRandom random(seed);
  // This uses up the first draw, so PickOtherTrack begins with the one that repeats it.
  const int fromMenu = random.Next() % 3;  // the track the menu started with
  ASSERT_EQ(fromMenu, last);
  EXPECT_EQ(PickOtherTrack(random, 3, last), expected);
  // Equal states show that it drew exactly as often as the rule needs, not just that it found the
  // right track.
  EXPECT_EQ(random.State(), probe.State());

  GameRandom one(seed);
  // Any draw modulo 1 is 0 and equals the last track, so drawing until they differ would never
  // end.
  EXPECT_EQ(PickOtherTrack(one, 1, 0), 0) << "one track: taken again";
}

TEST_F(SoundSystemTest, AWorldWithoutATrackChangesNothing) {
  const std::vector<std::string> playlist = WriteTracks({"music1.ogg", "music2.ogg"}, 1.0);
  // Index 5 lies past the end of a playlist of two, so no music object is even made.
  sound_.UpdateMusic(playlist, true, 5, true, random_);
  EXPECT_FALSE(sound_.HasMusic());
  sound_.UpdateMusic(playlist, true, 1, true, random_);
  // A negative index is refused in the same way: the track already chosen stays, although a change
  // is asked for.
  sound_.UpdateMusic(playlist, true, -1, true, random_);
  EXPECT_EQ(sound_.Music()->Path(), playlist[1]);
  EXPECT_EQ(sound_.LastTrack(), 1);
  sound_.UpdateMusic({}, true, 0, false, random_);  // no playlist: nothing to draw from
  EXPECT_EQ(sound_.LastTrack(), 1);
}

}  // namespace
}  // namespace vantrel
