// The base of every scene object, and the lists that own them.
#pragma once

#include <memory>
#include <vector>

namespace vantrel {

// Every object in the world's lists is stepped with Update and then Render with the drawing pass
// off (which only advances its animations), and drawn once per frame by Render with the drawing
// pass on (which draws without advancing). The world owns the objects; an object never deletes
// itself or another one, it only raises its dead flag.
class GameObject {
 public:
  virtual ~GameObject() = default;
  // Prepares the object; 0, or a negative failure code.
  virtual int Init() { return 0; }
  // One world step of StepTicks ticks (0 while the game is paused).
  virtual void Update() = 0;
  // Advances the animations (drawing pass off) or draws them without advancing (on).
  virtual void Render() = 0;

  // Finished: the owning list drops the object right after the update pass it was raised in.
  bool IsDead() const { return dead_; }
  void MarkDead() { dead_ = true; }

 private:
  bool dead_ = false;
};

// A list owns its objects and keeps them in creation order.
template <class T>
using ObjectList = std::vector<std::unique_ptr<T>>;

// Drops the finished objects, keeping the order of the others.
template <class T>
void RemoveDead(ObjectList<T>& list) {
  std::erase_if(list, [](const std::unique_ptr<T>& object) { return object->IsDead(); });
}

}  // namespace vantrel
