// Plain OpenGL operations for the renderer.
#pragma once

#include <cstdint>

namespace platform {

// Clears the whole drawable to an ARGB colour.
void ClearDrawable(uint32_t argb);

}  // namespace platform
