// The machine's devices, read through the platform's input backend.
#include "input/device_input_source.h"

#include "input/input_device.h"

namespace vantrel {

namespace {
// Forwards the input source's calls to one platform backend, which holds the device state. Open
// turns the backend's success into 0 and its failure into kOpenFailed. HasKeyboard and HasMouse
// both report whether the backend is open, so they agree, while the controller is asked for
// separately.
constexpr int kOpenFailed = -1;  // E_FAIL's place: keyboard or mouse unavailable
}  // namespace

DeviceInputSource::DeviceInputSource() {
  // Done at construction, so the screen size is set before Open can be called.
  backend_.SetLogicalScreen(InputDevice::kScreenWidth, InputDevice::kScreenHeight);
}

int DeviceInputSource::Open() {
  return backend_.Open() ? 0 : kOpenFailed;
}

void DeviceInputSource::Close() {
  backend_.Close();
}

void DeviceInputSource::SetAcquired(bool on) {
  backend_.SetAcquired(on);
}

bool DeviceInputSource::HasKeyboard() const {
  return backend_.IsOpen();
}

bool DeviceInputSource::HasMouse() const {
  return backend_.IsOpen();
}

bool DeviceInputSource::HasJoystick() {
  return backend_.HasJoystick();
}

bool DeviceInputSource::ReadKeyboard(KeyboardState& out) {
  return backend_.ReadKeyboard(out);
}

bool DeviceInputSource::ReadMouse(MouseReading& out) {
  return backend_.ReadMouse(out);
}

bool DeviceInputSource::ReadJoystick(JoyState& out) {
  return backend_.ReadJoystick(out);
}

}  // namespace vantrel
