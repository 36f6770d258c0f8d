// Writing pictures as PNG files: screenshots of the logical screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes width x height RGBA bytes (row-major, top row first, 4 bytes a pixel) to the file at
// `path` (a real path, not a game path). False when the sizes don't match the bytes or the file
// can't be written; a failed write leaves no half-written file behind.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<uint8_t>& rgbaBytes);

}  // namespace platform
