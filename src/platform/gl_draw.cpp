// Plain OpenGL operations for the renderer.
#include "platform/gl_draw.h"

#include <epoxy/gl.h>

namespace platform {

void ClearDrawable(uint32_t argb) {
  glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
               (argb & 0xFF) / 255.0f, ((argb >> 24) & 0xFF) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace platform
