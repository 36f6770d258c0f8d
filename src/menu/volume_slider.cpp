// A volume knob of the options screen.
#include "menu/volume_slider.h"

#include <algorithm>

namespace vantrel {

// Keeps the volume only as the knob's x position, from which the value is worked out on demand.
// Drag moves the knob only between a successful Grab and Let, while SetValue moves it at any time.
VolumeSlider::VolumeSlider(std::unique_ptr<MenuSurface> knob, const SliderPlace& place)
    : knob_(std::move(knob)), place_(place), knobX_(place.minX) {}

int VolumeSlider::Value() const {
  const int span = place_.maxX - place_.minX;
  // A file that gives the line no length must not divide by zero.
  if (span == 0) return 0;
  return (knobX_ - place_.minX) * 100 / span;
}

void VolumeSlider::SetValue(int value) {
  if (value < 0 || value > 100) return;
  // Truncation can cost a step: on a line from 100 to 250, 33 puts the knob at 149, which Value
  // reads back as 32.
  knobX_ = place_.minX + static_cast<int>((place_.maxX - place_.minX) * value * 0.01);
}

bool VolumeSlider::Grab(int x, int y) {
  if (knobX_ + place_.rLeft < x && x < knobX_ + place_.rRight && place_.y + place_.rTop < y &&
      y < place_.y + place_.rBottom) {
    grabOffset_ = x - knobX_;
    grabbed_ = true;
  }
  return grabbed_;
}

void VolumeSlider::Drag(int cursorX) {
  if (!grabbed_) return;
  // The line may run right to left, and std::clamp needs its bounds in order.
  const int low = std::min(place_.minX, place_.maxX);
  const int high = std::max(place_.minX, place_.maxX);
  knobX_ = std::clamp(cursorX - grabOffset_, low, high);
}

void VolumeSlider::Draw(double offsetX, double offsetY) const {
  if (knob_ == nullptr) return;
  knob_->x = knobX_;
  knob_->y = place_.y;
  knob_->Draw(offsetX, offsetY);
}

}  // namespace vantrel
