// A working folder that looks like the program folder to the game: every entry of the built
// Data/ tree linked one by one, so what the game writes (its log, the save file) lands in the
// working folder and the built files stay as they are.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "fuzz_support.h"

namespace vantrel::fuzz {

// The built program folder: VANTREL_FUZZ_GAME_DIR from the environment, else the build's own.
inline std::filesystem::path BuiltProgramFolder() {
  const char* dir = std::getenv("VANTREL_FUZZ_GAME_DIR");
  return dir ? dir : VANTREL_FUZZ_GAME_DIR;
}

inline void LinkProgramFolder() {
  WorkFolder();
  const std::filesystem::path game = BuiltProgramFolder();
  std::error_code ec;
  std::filesystem::create_directories("Data", ec);
  for (const auto& entry : std::filesystem::directory_iterator(game / "Data", ec)) {
    const std::filesystem::path name = entry.path().filename();
    if (name.extension() == ".prf" || name.extension() == ".tmp" || name.extension() == ".bad") {
      continue;
    }
    std::error_code linkError;
    std::filesystem::create_symlink(entry.path(), std::filesystem::path("Data") / name, linkError);
  }
  std::filesystem::create_directory_symlink(game / "packs", "packs", ec);
}

}  // namespace vantrel::fuzz
