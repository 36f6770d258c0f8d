// Opening a document or an address with the desktop's preferred program.
#pragma once

#include <string_view>

namespace platform {

// Starts xdg-open with the target as its single argument (never through a shell, so nothing in
// the target is interpreted). Returns true when the opener could be started.
bool ShellOpen(std::string_view target);

}  // namespace platform
