// The game's icon for the desktop's menu: Pelko's face under his miner's helmet on a badge of the
// sky by the sea, drawn afresh at each size the icon theme asks for.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::assetgen {

// The sizes of the icon theme's folders ("16x16" ... "256x256"), in pixels.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon at `size` by `size` pixels as a PNG file's bytes; empty if it cannot be encoded.
std::vector<uint8_t> IconPng(int size);

}  // namespace vantrel::assetgen
