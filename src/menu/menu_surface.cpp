// A picture of the menu at a fixed place.
#include "menu/menu_surface.h"

#include "render/renderer.h"

namespace vantrel {

MenuSurface::MenuSurface(Renderer& renderer, double x, double y, std::string_view path,
                         bool centred)
    : x(x), y(y), centred(centred), renderer_(renderer) {
  LoadTexture(renderer_, texture_, path);
}

MenuSurface::~MenuSurface() {
  ReleaseTexture(renderer_, texture_);
}

void MenuSurface::Draw(double offsetX, double offsetY) const {
  // A picture that did not load leaves a gap rather than a blank quad.
  if (!Loaded()) return;
  renderer_.DrawSprite(texture_, x + offsetX, y + offsetY, 0, centred ? 1 : 0, colour);
}

void MenuSurface::SetTint(uint8_t red, uint8_t green, uint8_t blue) {
  colour = (colour & 0xFF000000u) | (static_cast<uint32_t>(red) << 16) |
           (static_cast<uint32_t>(green) << 8) | blue;
}

}  // namespace vantrel
