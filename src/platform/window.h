// The game's one window over SDL: creation, the event queue the shell's message loop reads,
// full-screen switching and the letterboxed placement of the 800x600 logical screen.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

// What the shell's window procedure receives, as the Windows messages it was written for.
enum class WindowMessage {
  kActivate,  // focus or minimise state changed: see `active` and `minimized`
  kClose,     // the player asked to close the window
  kKeyDown,   // `key` is a Windows virtual-key code; auto-repeat arrives as further key-downs
  kKeyUp,
  kText,  // `key` is one UTF-16 character the keyboard layout typed (never a control character)
  kQuit,  // posted by PostQuit: the message loop ends when it takes this
};

struct WindowEvent {
  WindowMessage message = WindowMessage::kQuit;
  int key = 0;             // virtual-key code for kKeyDown / kKeyUp; the character for kText
  bool active = false;     // kActivate: the window has the focus
  bool minimized = false;  // kActivate: the window is minimised
  // kClose: the system ends the program (a signal, a shutdown), not the player's click on the
  // window's close button; nothing may hold it up with a question.
  bool forced = false;
};

// Where the logical screen lands in the window's drawable, in drawable pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The placement of a logical screen inside a drawable area: as large as fits with the aspect
// ratio kept, centred, with black bars on the two free sides.
Viewport FitLogicalScreen(int drawableWidth, int drawableHeight, int logicalWidth,
                          int logicalHeight);

// A point of the window on the logical screen.
struct LogicalPoint {
  int x = 0;  // kept inside 0..logical width and 0..logical height, both bounds included
  int y = 0;
  bool onPicture = false;  // false: the point is on a bar or outside the window
};

// Where a window point (in the window's own coordinates, as pointer events give them) lands on
// the logical screen, through the same fit the picture is shown with. The drawable may have more
// pixels than the window has points (a high-density display).
LogicalPoint PointOnLogicalScreen(int windowX, int windowY, int windowWidth, int windowHeight,
                                  int drawableWidth, int drawableHeight, int logicalWidth,
                                  int logicalHeight);

struct WindowOptions {
  std::string title;
  bool fullScreen = false;
  int width = 800;  // logical screen size; the windowed window opens at this size
  int height = 600;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Creates the window hidden, ready for an OpenGL context. False when SDL has no video.
  bool Create(const WindowOptions& options);
  // Shows the window and brings it to the front.
  void Show();
  // Takes the window off the screen (and off the task bar) until Show.
  void Hide();
  void Destroy();
  bool Exists() const { return window_ != nullptr; }

  // Takes the next message without waiting. False when none is queued.
  bool Poll(WindowEvent& out);
  // Waits for the next message (used while minimised). False only when waiting failed.
  bool Wait(WindowEvent& out);
  // Queues a quit message behind everything already waiting.
  void PostQuit();
  // Queues a message as if the window system had sent it (headless runs end with a close).
  void Post(const WindowEvent& event);
  // Takes every waiting message and throws it away: a wait in which the player's keys and clicks
  // are meant for another window (a replay shown, a proof checked) still answers the desktop.
  // Key releases go with them, so whoever tracks held keys asks MessagesDropped.
  void DropMessages();
  // How many times messages were dropped so far.
  unsigned MessagesDropped() const { return drops_; }

  bool IsFullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on);
  void ToggleFullScreen() { SetFullScreen(!fullScreen_); }

  Viewport LogicalViewport() const;
  SDL_Window* Handle() const { return window_; }

 private:
  bool Next(WindowEvent& out, bool wait);
  bool Translate(const void* sdlEvent, WindowEvent& out);

  SDL_Window* window_ = nullptr;
  bool fullScreen_ = false;
  bool swallowReturnUp_ = false;  // Alt+Enter was taken; its Return release is too
  int logicalWidth_ = 800;
  int logicalHeight_ = 600;
  std::deque<WindowEvent> posted_;
  unsigned drops_ = 0;
};

// The characters of a piece of typed text (UTF-8, as the window system hands it over) that a name
// can hold: control characters, characters outside the basic plane and broken sequences are left
// out, so a key that types nothing types nothing.
std::u16string TypedCharacters(std::string_view utf8);

// Turns an SDL keycode/scancode pair into a Windows virtual-key code (0 when it has none).
int VirtualKeyFromSdl(int sdlKeycode, int sdlScancode);

// The virtual-key codes the shell, the menus and the replays answer to by name.
namespace vk {
inline constexpr int kBackspace = 0x08;
inline constexpr int kReturn = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
}  // namespace vk

}  // namespace platform
