// A volume knob of the options screen: dragged along a line between two x positions, it stands
// for a value of 0 to 100.
#pragma once

#include <memory>

#include "menu/menu_surface.h"

namespace vantrel {

struct SliderPlace {
  int minX = 600;  // pixels: the knob's left edge at value 0 ...
  int maxX = 600;  // ... and at value 100
  int y = 600;
  // The grab area around the knob's top-left corner.
  int rLeft = 600;
  int rTop = 600;
  int rRight = 600;
  int rBottom = 600;
};

class VolumeSlider {
 public:
  VolumeSlider(std::unique_ptr<MenuSurface> knob, const SliderPlace& place);

  // (knob x - MinX) * 100 / (MaxX - MinX), truncated; 0 when the line has no length.
  int Value() const;
  // Values outside 0..100 are ignored.
  void SetValue(int value);
  // Takes the knob when (x, y) is inside its grab area, remembering where on it.
  bool Grab(int x, int y);
  // While grabbed the knob follows the cursor's x, within MinX..MaxX.
  void Drag(int cursorX);
  void Let() { grabbed_ = false; }
  bool Grabbed() const { return grabbed_; }
  void Draw(double offsetX, double offsetY) const;

  int KnobX() const { return knobX_; }
  int KnobY() const { return place_.y; }
  const SliderPlace& Place() const { return place_; }

 private:
  std::unique_ptr<MenuSurface> knob_;
  SliderPlace place_;
  int knobX_ = 0;
  bool grabbed_ = false;
  int grabOffset_ = 0;
};

}  // namespace vantrel
