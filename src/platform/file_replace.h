// Replacing a file whole, so that a crash or a full disk never leaves half of it, and moving one
// aside without ever replacing another.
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

// Moves the file at `from` to the name `to` unless something already lies there, which is then
// left untouched: kTaken. kFailed, with `error` (when given) saying why, when the move could not
// be made; `from` then stays where it was.
enum class MoveResult { kMoved, kTaken, kFailed };
MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string* error = nullptr);

}  // namespace platform
