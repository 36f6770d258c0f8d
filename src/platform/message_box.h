// Error messages shown to the player; headless runs only log them.
#pragma once

#include <string_view>

namespace platform {

// Headless runs must never wait for a click: while set, message boxes go to stderr only.
void SetMessageBoxesEnabled(bool enabled);
bool MessageBoxesEnabled();

// Shows a modal error box with the game's title as caption (and always copies it to stderr).
void ShowMessageBox(std::string_view caption, std::string_view text);

}  // namespace platform
