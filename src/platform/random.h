// The game's one random number generator: the 15-bit generator of the classic C runtime.
#pragma once

#include <cstdint>

namespace platform {

// Every random choice of the game draws from one instance of this, so that a run started with the
// same seed and fed the same input repeats itself exactly.
class GameRandom {
 public:
  static constexpr int kMax = 0x7FFF;  // largest value Next() returns

  explicit GameRandom(uint32_t seed = 1) : state_(seed) {}
  void Seed(uint32_t seed) { state_ = seed; }
  uint32_t State() const { return state_; }

  // Next value in 0..kMax.
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  uint32_t state_;
};

}  // namespace platform
