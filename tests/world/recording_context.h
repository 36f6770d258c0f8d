// What the world's pieces are built with in tests: a WorldContext over a recording renderer and a
// sound system that remembers what it played, run in a copy of the program folder whose files a
// test may take away or replace one by one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sound_system.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/log.h"
#include "platform/random.h"
#include "render/image_decoder.h"
#include "render/recording_backend.h"
#include "render/texture.h"

namespace vantrel::testing {

// A fresh folder holding the program folder's Data tree as links to the built files, made the
// current folder for the test's life.
class ProgramFolderCopy {
 public:
  ProgramFolderCopy() : previous_(std::filesystem::current_path()) {
    std::string name = (std::filesystem::temp_directory_path() / "vantrel-world-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a temporary folder from " << name;
      return;
    }
    path_ = name;
    const std::filesystem::path data = std::filesystem::path(VANTREL_GAME_DIR) / "Data";
    if (!std::filesystem::is_directory(data)) {
      ADD_FAILURE() << data << " is missing: build the game_data target first";
    } else {
      std::filesystem::create_directories(path_ / "Data");
      // Another run of the game may be writing its save file in the program folder meanwhile:
      // only the game's own data is linked, and a file that comes or goes is no failure.
      std::error_code ec;
      for (auto it = std::filesystem::recursive_directory_iterator(data, ec);
           !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path relative = it->path().lexically_relative(data);
        const std::string extension = it->path().extension().string();
        if (extension == ".prf" || extension == ".bad" || extension == ".tmp") continue;
        // What a player's games wrote there (saved and won runs, own packs) is not the game's.
        const std::string top = relative.begin()->string();
        if (top == "Replays" || top == "MyPacks") {
          if (it->is_directory(ec)) it.disable_recursion_pending();
          continue;
        }
        const std::filesystem::path target = path_ / "Data" / relative;
        std::error_code entryError;
        if (it->is_directory(entryError)) {
          std::filesystem::create_directories(target, entryError);
        } else {
          std::filesystem::create_directories(target.parent_path(), entryError);
          std::filesystem::create_symlink(it->path(), target, entryError);
        }
      }
    }
    std::filesystem::current_path(path_);
  }
  ~ProgramFolderCopy() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ProgramFolderCopy(const ProgramFolderCopy&) = delete;
  ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

  // Paths are relative to the folder, with forward slashes and the built files' letter case.
  void Remove(const std::string& file) {
    ASSERT_TRUE(std::filesystem::remove(path_ / file)) << file;
  }
  std::string Read(const std::string& file) const {
    std::ifstream in(path_ / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Replaces the file (a link to the built one) by a file of its own.
  void Write(const std::string& file, const std::string& bytes) {
    std::filesystem::remove(path_ / file);
    std::ofstream(path_ / file, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

class RecordingSound : public SoundSystem {
 public:
  void PlayEffect(SoundEffect effect, bool loop, int, int, bool) override {
    played.push_back(effect);
    if (loop) looped.push_back(effect);
  }
  void StopEffect(SoundEffect effect) override { stopped.push_back(effect); }
  int Count(SoundEffect effect) const {
    return static_cast<int>(std::count(played.begin(), played.end(), effect));
  }
  std::vector<SoundEffect> played;
  std::vector<SoundEffect> looped;  // started to repeat
  std::vector<SoundEffect> stopped;
};

class NoLoadingScreen : public LoadingStages {
 public:
  void ShowLoadingStage(int) override {}
};

// The context and everything it refers to. The log is the folder's "Vantrel.log" with every
// loaded picture listed, so a test can tell what was loaded and in which order.
struct RecordingContext {
  RecordingContext() {
    log.Open("Vantrel.log");
    renderer.SetLoadingLog(true);
  }

  // The pictures loaded so far, as the loaders name them, oldest first.
  std::vector<std::string> LoadedPictures() const {
    std::ifstream in("Vantrel.log");
    std::vector<std::string> paths;
    const std::string suffix = " Loaded   OK";
    for (std::string line; std::getline(in, line);) {
      if (line.size() > suffix.size() && line.ends_with(suffix)) {
        paths.push_back(line.substr(0, line.size() - suffix.size()));
      }
    }
    return paths;
  }
  std::string LogText() const {
    std::ifstream in("Vantrel.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState shell;
  GameState game;
  LevelGrids grids;
  InputDevice input;
  RecordingSound sound;
  platform::GameRandom random{12345};
  NoLoadingScreen loading;
  WorldContext context{shell, game, grids, renderer, input, sound, random, log, loading};
};

// How many of the recorded textures hold the picture of the game file `file` in their top-left
// corner: -1 (and a failure) when the file does not read.
inline int TexturesHolding(const RecordingBackend& recording, const std::string& file) {
  DecodedImage picture;
  std::string error;
  if (!ReadImage(file, picture, error)) {
    ADD_FAILURE() << error;
    return -1;
  }
  int copies = 0;
  for (const auto& [handle, texture] : recording.Textures()) {
    bool same = texture.width >= picture.width && texture.height >= picture.height;
    for (int y = 0; y < picture.height && same; ++y) {
      const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
      same = std::equal(row, row + picture.width,
                        texture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * texture.width);
    }
    copies += same;
  }
  return copies;
}

}  // namespace vantrel::testing
