// Message boxes through SDL.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {
// Error text goes to stderr first and then, unless a process-wide switch is off, into an SDL box
// with no parent window; the switch starts on, so a headless run must turn it off beforehand.
bool gMessageBoxesEnabled = true;
}

void SetMessageBoxesEnabled(bool enabled) {
  gMessageBoxesEnabled = enabled;
}
bool MessageBoxesEnabled() {
  return gMessageBoxesEnabled;
}

void ShowMessageBox(std::string_view caption, std::string_view text) {
  const std::string c(caption);
  const std::string t(text);
  std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  if (gMessageBoxesEnabled) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), nullptr);
  }
}

}  // namespace platform
