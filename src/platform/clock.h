// Where game time comes from: SDL's millisecond ticks in the game, a hand-driven clock in tests.
#pragma once

#include <cstdint>

namespace platform {

// A millisecond clock with a sleep. Game logic reads time only through this, so a run can be
// repeated exactly when the clock is driven by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed start; wraps like the Windows tick counter.
  virtual uint32_t Milliseconds() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  // Sleeps until Milliseconds() reaches `deadline`; returns at once when it has passed already.
  virtual void SleepUntil(uint32_t deadline) = 0;
};

// The real clock of the running program.
class SystemClock final : public Clock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  // A real sleep on the steady clock, not a spin: the frame cap must leave the processor free.
  void SleepUntil(uint32_t deadline) override;
};

// A clock that only moves when told to; sleeping moves it by the slept time at once.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(uint32_t start = 1) : now_(start) {}
  uint32_t Milliseconds() override { return now_; }
  void Sleep(uint32_t ms) override { now_ += ms; }
  void SleepUntil(uint32_t deadline) override {
    ++sleepsUntil_;
    if (static_cast<int32_t>(deadline - now_) > 0) now_ = deadline;
  }
  void Advance(uint32_t ms) { now_ += ms; }
  // How often SleepUntil was called, whether or not the deadline lay ahead.
  long SleepsUntil() const { return sleepsUntil_; }

 private:
  uint32_t now_;
  long sleepsUntil_ = 0;
};

}  // namespace platform
