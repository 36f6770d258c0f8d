// The sound output: opening and refusing the device, one holder at a time, and bytes that are
// not sound.
#include "platform/audio_backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Drives real AudioBackend objects through opening, refusal, decoding and voice control, with
// SDL's driver chosen by an environment variable. The fixture's constructor runs before each test
// body, so the variable is set before a device is opened. Passing 0 to setenv keeps a driver that
// was already chosen.
class AudioBackendTest : public ::testing::Test {
 protected:
  // CTest chooses the dummy driver; a run by hand gets it too.
  AudioBackendTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(AudioBackendTest, AnUnknownDeviceIsRefusedWithAReason) {
  AudioBackend backend;
  std::string error;
  EXPECT_FALSE(backend.Open("no such sound device", error));
  EXPECT_FALSE(backend.IsOpen());
  EXPECT_FALSE(error.empty());
  // A failed Open must leave an object whose other calls fail quietly, so that a caller can go on
  // without sound.
  EXPECT_EQ(backend.ReserveVoices(4), -1);
  EXPECT_FALSE(backend.DecodeSample({1, 2, 3}, error).Valid());
  EXPECT_FALSE(backend.LoadMusic({1, 2, 3}, error));
  backend.PlayMusic(true, true);
  backend.StopAllVoices();
  EXPECT_FALSE(backend.MusicActive());
}

TEST_F(AudioBackendTest, OnlyOneBackendHoldsTheDeviceAtATime) {
  AudioBackend first;
  std::string error;
  ASSERT_TRUE(first.Open("", error)) << error;
  AudioBackend second;
  EXPECT_FALSE(second.Open("", error));
  EXPECT_FALSE(error.empty());
  // The first backend is still alive here, so it is Close that must give the device up, not the
  // destructor.
  first.Close();
  EXPECT_TRUE(second.Open("", error)) << "free again once closed: " << error;
}

TEST_F(AudioBackendTest, BytesThatAreNotSoundAreRefused) {
  AudioBackend backend;
  std::string error;
  ASSERT_TRUE(backend.Open("", error)) << error;
  // The second entry is the marker that begins an Ogg page with no page behind it, so recognising
  // the marker is not enough to accept the bytes.
  const std::vector<std::vector<uint8_t>> notSound = {{}, {'O', 'g', 'g', 'S'}, {0, 0, 0, 0, 0}};
  for (const std::vector<uint8_t>& bytes : notSound) {
    error.clear();
    EXPECT_FALSE(backend.DecodeSample(bytes, error).Valid()) << bytes.size();
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(backend.LoadMusic(bytes, error)) << bytes.size();
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(backend.HasMusic());
  }
}

TEST_F(AudioBackendTest, VoicesOutsideTheReservedOnesAreIgnored) {
  AudioBackend backend;
  std::string error;
  ASSERT_TRUE(backend.Open("", error)) << error;
  // The result is the first index of the newly reserved block: four voices take 0 to 3, the next
  // one takes 4, and 5 is the first index outside. Asking for none yields -1.
  EXPECT_EQ(backend.ReserveVoices(4), 0);
  EXPECT_EQ(backend.ReserveVoices(1), 4);
  EXPECT_EQ(backend.ReserveVoices(0), -1);
  const AudioSample none;
  for (int voice : {-1, 5, 1000}) {
    backend.StartVoice(voice, none, false, 100, 0);
    backend.StopVoice(voice);
    EXPECT_FALSE(backend.VoiceBusy(voice)) << voice;
    EXPECT_FALSE(backend.VoicePaused(voice)) << voice;
  }
}

}  // namespace
}  // namespace platform
