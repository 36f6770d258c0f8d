// The drawing device on OpenGL 3.3 core: an 800x600 offscreen logical screen that textured,
// coloured quads are drawn into, letterboxed onto the window when a frame is presented.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl_context.h"
#include "platform/gl_draw_mode.h"

namespace platform {

class Window;

// One corner of a quad. Positions are logical-screen pixels with y downward and pixel edges on
// whole numbers: (0, 0) is the top-left corner of the top-left pixel.
struct GlVertex {
  float x = 0;
  float y = 0;
  uint32_t argb = 0;  // 0xAARRGGBB
  float u = 0;
  float v = 0;
};

// What a run of quads is drawn with. Blend factors are Direct3D blend numbers (1 zero, 2 one,
// 3 source colour, 4 inverse source colour, 5 source alpha, 6 inverse source alpha, 7 destination
// alpha, 8 inverse destination alpha, 9 destination colour, 10 inverse destination colour,
// 11 source alpha saturated), the numbers the game's pictures were tuned with.
struct GlDrawState {
  uint32_t texture = 0;  // a handle from CreateTexture; 0 draws the vertex colour alone
  int sourceBlend = 5;
  int destinationBlend = 6;
  bool bilinear = false;  // otherwise point sampling
  int clipBottom = 0;     // logical rows from this one down are not drawn; 0 for none
  int clipTop = 0;        // nor the rows above this one
};

enum class GlContextResult {
  kOk,
  kNoOpenGl33,  // the driver offers no OpenGL 3.3 core context
  kNotCurrent,  // a context was made but cannot be used
};

class GlBackend {
 public:
  // Quads one draw call can take: four vertices each, all indexed by 16-bit numbers.
  static constexpr int kMaxQuadsPerCall = 16384;

  explicit GlBackend(Window& window);
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;
  ~GlBackend();

  // The context on the window; closing it also drops every texture and the device.
  GlContextResult OpenContext(std::string& error);
  void CloseContext();
  bool HasContext() const { return context_.Exists(); }

  // The desktop's pixel format as a Direct3D format number (22 for 24/32-bit colour, 23 for
  // 16-bit, 24 for 15-bit). False when the display cannot be asked.
  bool ReadDisplayFormat(int& d3dFormat) const;
  // The logical screen is letterboxed onto the desktop in either colour depth, so any size at the
  // 32-bit or 16-bit format can be shown while a display exists.
  bool SupportsDisplayMode(int width, int height, int d3dFormat) const;
  bool IsFullScreen() const;
  bool VsyncInForce() const { return context_.VsyncInForce(); }

  // The logical screen (a width x height RGBA8 framebuffer), the shader and the samplers.
  bool CreateDevice(int width, int height, bool vsync, std::string& error);
  void ReleaseDevice();
  // The vertex and index buffers the quads are streamed through.
  bool CreateBuffers();
  void ReleaseBuffers();
  int MaxTextureSize() const;

  // A width x height texture from ARGB words (row-major, top row first). 0 when it cannot be
  // made (no context, a side outside 1..MaxTextureSize, or the driver refuses).
  uint32_t CreateTexture(int width, int height, const uint32_t* argbPixels);
  // Unknown handles (released, or from a context since closed) are ignored.
  void ReleaseTexture(uint32_t handle);

  // Clears the logical screen to the colour's RGB; the screen stays opaque.
  void Clear(uint32_t argb);
  // Draws quads of four corners each (top-left, top-right, bottom-right, bottom-left), split into
  // the two triangles (TL, TR, BR) and (TL, BR, BL), as one draw call per kMaxQuadsPerCall.
  void DrawQuads(const GlDrawState& state, const GlVertex* vertices, int quadCount);
  // Copies the logical screen into the window with black bars around it and swaps.
  void Present();
  // The logical screen as ARGB words, top row first, alpha 255.
  bool ReadScreen(std::vector<uint32_t>& argbPixels);
  // A copy of the logical screen kept on the device: KeepScreen stores the screen as it is,
  // RestoreScreen puts the stored copy back texel for texel. False without a device, or for a
  // restore with nothing kept since the device was made.
  bool KeepScreen();
  bool RestoreScreen();

 private:
  struct Device;

  // GL may be called: the context exists and its window too (destroying the window leaves no
  // context current).
  bool Usable() const;
  void BindState(const GlDrawState& state);
  // Clears and the copy to the window work on the whole screen, whatever the last draw clipped.
  void OpenScissor();
  // The whole logical screen from one framebuffer to another of its size.
  void CopyScreen(unsigned from, unsigned to);
  struct TextureEntry {
    unsigned name = 0;
    TexelOpacity texels;
  };
  const TextureEntry* FindTexture(uint32_t handle) const;
  unsigned TextureName(uint32_t handle) const;
  // Blending, the alpha test and alpha writes as the mode needs them.
  void SetDrawMode(GlDrawMode mode);
  // The draws' colour mask: alpha is written only by opaque quads, so the screen's stays 1.
  void RestoreColourMask();

  Window& window_;
  GlContext context_;
  std::unique_ptr<Device> device_;
  std::unordered_map<uint32_t, TextureEntry> textures_;
  uint32_t nextHandle_ = 1;  // handles are never reused, so a stale one can't hit a new texture
};

}  // namespace platform
