// What the fuzz targets share: a private working folder, the fuzzer's bytes written to a file for
// readers that take a path, and a cursor that takes small values off the front of the bytes.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vantrel::fuzz {

// Makes a fresh folder under the system's temporary folder the current folder, once per process,
// so that the readers' game paths ("Data\\...") and any file a target writes stay in it. The
// folder is removed when the process ends normally.
inline const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "vantrel-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
      std::perror("vantrel fuzz: cannot make a working folder");
      std::abort();
    }
    std::filesystem::current_path(name);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(WorkFolder(), ec);
    });
    return std::filesystem::path(name);
  }();
  return folder;
}

// Replaces the file at `relative` (inside the working folder) with `bytes`.
inline void WriteFile(const std::filesystem::path& relative, std::string_view bytes) {
  WorkFolder();
  if (relative.has_parent_path()) std::filesystem::create_directories(relative.parent_path());
  std::ofstream out(relative, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Takes values off the front of the input; past its end every value is 0 and every span empty.
class ByteCursor {
 public:
  ByteCursor(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t Word() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  // Up to `count` bytes as text.
  std::string_view Text(std::size_t count) {
    const std::size_t n = std::min(count, size_ - pos_);
    std::string_view text(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return text;
  }
  std::string_view Rest() { return Text(size_ - pos_); }
  bool Empty() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace vantrel::fuzz
