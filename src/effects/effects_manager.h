// The game's effect lists: advanced and pruned once per world step, drawn in fixed order.
#pragma once

namespace vantrel {

class EffectsManager {
 public:
  virtual ~EffectsManager() = default;
  // Empties every effect list (level restart and release).
  virtual void Clear();
  virtual void Update();
  virtual void Render(int layer);
};

}  // namespace vantrel
