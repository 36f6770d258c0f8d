// The system clock over SDL's tick counter.
#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace platform {

uint32_t SystemClock::Milliseconds() {
  // SDL starts counting at its own initialisation; 0 is reserved as "no previous time" by the
  // frame timer, so the count never reports 0.
  uint32_t now = SDL_GetTicks();
  return now == 0 ? 1 : now;
}

void SystemClock::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

void SystemClock::SleepUntil(uint32_t deadline) {
  const auto wait = static_cast<int32_t>(deadline - Milliseconds());
  if (wait <= 0) return;
  std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(wait));
}

}  // namespace platform
