// What the editor's files share: the keys it answers to and where the player's packs live.
#pragma once

#include <filesystem>

#include "platform/paths.h"
#include "progress/progress.h"

namespace vantrel::editor {

// Windows virtual-key codes the editor answers to.
inline constexpr int kBackspace = 0x08, kTab = 0x09, kEnter = 0x0D, kShiftKey = 0x10,
                     kCtrlKey = 0x11, kEscape = 0x1B, kSpace = 0x20, kPageUp = 0x21,
                     kPageDown = 0x22, kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28,
                     kDelete = 0x2E, kF1 = 0x70, kF2 = 0x71, kF5 = 0x74;

inline std::filesystem::path OwnFolder() {
  return platform::ResolvePath(kOwnPacksFolder);
}

}  // namespace vantrel::editor
