// Replacing a file whole, so that a crash or a full disk never leaves half of it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kNeverFail = std::numeric_limits<std::size_t>::max();

// Writes `bytes` to "<path>.tmp" beside the file, flushes it to the disk and renames it over
// `path`: afterwards the file holds either its old content or all of `bytes`. On failure the old
// file is untouched, the temporary file is removed and `error` (when given) says what failed.
// `permissions` (st_mode bits) are given to the new file, e.g. to keep those of the old one.
// `failAfterBytes` is for tests: the write stops with an error once that many bytes are written.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr, std::size_t failAfterBytes = kNeverFail,
                         std::optional<unsigned> permissions = std::nullopt);

}  // namespace platform
