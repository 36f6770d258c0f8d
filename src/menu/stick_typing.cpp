// The characters the stick steps through in a name.
#include "menu/stick_typing.h"

#include "platform/window.h"

namespace vantrel {

namespace {

constexpr std::u16string_view kWheel =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.";

// The next drawable character of the wheel after `from` (or before, going down); `from` may be
// outside the wheel, then the wheel starts at its first or last character.
char16_t Turn(char16_t from, int step, const std::function<bool(char16_t)>& drawable) {
  const int count = static_cast<int>(kWheel.size());
  const std::size_t found = kWheel.find(from);
  int index =
      found == std::u16string_view::npos ? (step > 0 ? -1 : count) : static_cast<int>(found);
  for (int tries = 0; tries < count; ++tries) {
    index = ((index + step) % count + count) % count;
    if (drawable(kWheel[index])) return kWheel[index];
  }
  return 0;
}

}  // namespace

StickEdit StickTyping(std::u16string_view name, int arrowKey,
                      const std::function<bool(char16_t)>& drawable) {
  StickEdit edit;
  switch (arrowKey) {
    case platform::vk::kUp:
    case platform::vk::kDown: {
      const int step = arrowKey == platform::vk::kUp ? 1 : -1;
      edit.removeLast = !name.empty();
      edit.add = Turn(name.empty() ? char16_t{0} : name.back(), step, drawable);
      if (edit.add == 0) edit.removeLast = false;
      break;
    }
    case platform::vk::kRight:
      edit.add = Turn(0, 1, drawable);
      break;
    case platform::vk::kLeft:
      edit.removeLast = !name.empty();
      break;
    default:
      break;
  }
  return edit;
}

}  // namespace vantrel
