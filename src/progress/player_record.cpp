// Name buffers of player profiles and best-score rows.
#include "progress/player_record.h"

#include <algorithm>

namespace vantrel {

std::u16string NameText(const NameBuffer& buffer) {
  const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
  return std::u16string(buffer.begin(), end);
}

void SetNameText(NameBuffer& buffer, std::u16string_view name) {
  buffer.fill(u'\0');
  const std::size_t length = std::min<std::size_t>(name.size(), kMaxNameLength);
  std::copy_n(name.begin(), length, buffer.begin());
}

}  // namespace vantrel
