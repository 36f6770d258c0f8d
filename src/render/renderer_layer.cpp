// A layer that stands still, kept on the device: put back in one copy instead of drawn again.
#include "render/renderer.h"

namespace vantrel {

std::optional<std::vector<double>> Renderer::FullLayerKey(const LayerKey& key, const Texture& base,
                                                          double x, double y) const {
  if (!deviceCreated_ || base.texture == 0 || !base.opaque) return std::nullopt;
  ShakePosition(x, y);
  // Whatever lies beneath shows wherever the base leaves a gap.
  if (x > 0 || y > 0 || x + base.width < width_ || y + base.height < height_) return std::nullopt;
  std::vector<double> full(key.begin(), key.end());
  full.insert(
      full.end(),
      {static_cast<double>(base.texture), x, y, brightness_, static_cast<double>(blend_.source),
       static_cast<double>(blend_.destination), static_cast<double>(clipBottom_),
       static_cast<double>(clipTop_), static_cast<double>(width_), static_cast<double>(height_)});
  return full;
}

bool Renderer::ReuseLayer(const LayerKey& key, const Texture& base, double x, double y) {
  const std::optional<std::vector<double>> full = FullLayerKey(key, base, x, y);
  if (!full || keptLayer_.empty() || *full != keptLayer_) return false;
  Flush();
  if (backend_->RestoreScreen()) return true;
  keptLayer_.clear();
  return false;
}

void Renderer::KeepLayer(const LayerKey& key, const Texture& base, double x, double y) {
  std::optional<std::vector<double>> full = FullLayerKey(key, base, x, y);
  keptLayer_.clear();
  if (!full) return;
  Flush();
  if (backend_->KeepScreen()) keptLayer_ = std::move(*full);
}

}  // namespace vantrel
