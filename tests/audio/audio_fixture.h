// A temporary program folder on the silent dummy sound driver, for the audio tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ogg_tone.h"
#include "platform/temp_dir.h"

namespace vantrel::test_util {

class AudioTest : public ::testing::Test {
 protected:
  // CTest chooses the dummy driver; a run by hand gets it too, and never the real speakers.
  AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  // Writes a tone of `seconds` at `diskPath` (slashes, relative to the program folder).
  void WriteTone(const std::string& diskPath, double seconds) {
    WriteFile(diskPath, EncodeTone(seconds));
  }
  void WriteFile(const std::string& diskPath, const std::vector<uint8_t>& bytes) {
    platform::test_util::WriteBytes(
        diskPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  platform::test_util::TempDir dir_;
};

// Waits, up to `limit`, for the mixer to bring `condition` about; the dummy driver mixes in real
// time, so a clip ends about as long after it starts as it lasts.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Lets the mixer run for `duration` of sound.
inline void LetMix(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace vantrel::test_util
