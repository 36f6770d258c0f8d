// The in-game interface.
#include "hud/hud.h"

namespace vantrel {

int Hud::Init() {
  return 0;
}
void Hud::Update() {}
void Hud::Render() {}
void Hud::Reset() {}
void Hud::Release() {}

}  // namespace vantrel
