// Typing a name with the controller alone: the stick picks the last letter and adds or takes
// away letters, as an arcade machine's name entry does.
#pragma once

#include <functional>
#include <string_view>

namespace vantrel {

// One stick move's change to a name: take away the last character, then add one (0: none).
struct StickEdit {
  bool removeLast = false;
  char16_t add = 0;
};

// Up and down turn the last character to the next or previous one of the letters, digits and a
// few signs (starting a name that is empty); right adds an "A" after it; left takes it away.
// `drawable` says which characters the names' font can show; the others are passed over.
StickEdit StickTyping(std::u16string_view name, int arrowKey,
                      const std::function<bool(char16_t)>& drawable);

}  // namespace vantrel
