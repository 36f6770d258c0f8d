// A fresh folder per test, made the current folder while the test runs and removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace platform::test_util {

// Gives a test its own working directory. The constructor remembers the current one, makes a
// uniquely named folder and moves into it; the destructor moves back and then deletes the tree.
// The current directory belongs to the whole process, so relative paths given to WriteBytes and
// ReadBytes resolve inside the folder while the object lives.
class TempDir {
 public:
  TempDir() : previous_(std::filesystem::current_path()) {
    std::string name =
        (std::filesystem::temp_directory_path() / "vantrel-platform-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the string's writable buffer. On
    // failure path_ stays empty and the current directory is unchanged.
    if (mkdtemp(name.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a temporary folder from " << name;
      return;
    }
    path_ = name;
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing.
    std::filesystem::current_path(previous_, ec);
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Writes the bytes exactly, creating the folders on the way.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The temporary stream is destroyed at the end of this statement, so the file is closed before
  // the function returns.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform::test_util
