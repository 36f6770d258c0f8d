// Letterboxing of the logical screen and the translation of keys to virtual-key codes.
#include "platform/window.h"

#include <stdlib.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl_context.h"

namespace platform {
namespace {

// Checks window geometry, key and text translation, and the events a Window hands out. The
// parameterised suites feed rows of input and expected output to free functions, so a new case is
// just another row. The WindowTest cases work on a Window object instead: two of them create a
// real one, push SDL events and call Poll until it returns false. SDL's event queue belongs to the
// process, as does the environment variable changed by the last test, so these tests drain or
// restore what they touch.
struct FitCase {
  int width;
  int height;
  Viewport expected;
};

class FitLogicalScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitLogicalScreenTest, KeepsTheAspectWithCentredBars) {
  const FitCase c = GetParam();
  const Viewport v = FitLogicalScreen(c.width, c.height, 800, 600);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

// The smaller of the two scale factors wins and the spare space is halved. For 1920x1080 the
// factors are 2.4 and 1.8, so the picture is 800 * 1.8 = 1440 wide and starts at (1920 - 1440) / 2
// = 240. At 800x1000 the width limits the scale to 1, leaving (1000 - 600) / 2 = 200 above. A zero
// width gives an empty viewport.
INSTANTIATE_TEST_SUITE_P(Sizes, FitLogicalScreenTest,
                         ::testing::Values(FitCase{800, 600, {0, 0, 800, 600}},
                                           FitCase{1600, 1200, {0, 0, 1600, 1200}},
                                           FitCase{1920, 1080, {240, 0, 1440, 1080}},
                                           FitCase{800, 1000, {0, 200, 800, 600}},
                                           FitCase{1366, 768, {171, 0, 1024, 768}},
                                           FitCase{0, 600, {0, 0, 0, 0}}));

// The window size is the unit of the pointer's coordinates and the drawable size is the unit of
// the picture. They differ on dense displays, so a case gives both. `what` only labels a failure.
struct PointCase {
  const char* what;
  int windowX, windowY;
  int windowWidth, windowHeight;
  int drawableWidth, drawableHeight;
  LogicalPoint expected;
};

class PointOnLogicalScreenTest : public ::testing::TestWithParam<PointCase> {};

// The pointer lands where the picture under it is drawn: the same fit, the same bars.
TEST_P(PointOnLogicalScreenTest, FollowsThePictureOntoTheLogicalScreen) {
  const PointCase c = GetParam();
  const LogicalPoint p = PointOnLogicalScreen(c.windowX, c.windowY, c.windowWidth, c.windowHeight,
                                              c.drawableWidth, c.drawableHeight, 800, 600);
  EXPECT_EQ(p.x, c.expected.x) << c.what;
  EXPECT_EQ(p.y, c.expected.y) << c.what;
  EXPECT_EQ(p.onPicture, c.expected.onPicture) << c.what;
}

// A point goes from window to drawable units, loses the bar's offset and is divided by the scale.
// At 1920x1080 the point (240, 1079) gives x = 240 - 240 = 0 and y = 1079 / 1.8 = 599.4, cut to
// 599. Off the picture the result is held to the range 0 to 800 or 0 to 600 with onPicture false:
// x = 1800 would be 866 and becomes 800. The upper limit is one past the last pixel, so callers
// must look at onPicture before using it as an index.
INSTANTIATE_TEST_SUITE_P(
    Windows, PointOnLogicalScreenTest,
    ::testing::Values(
        PointCase{"logical size: each pixel itself", 0, 0, 800, 600, 800, 600, {0, 0, true}},
        PointCase{"logical size, last pixel", 799, 599, 800, 600, 800, 600, {799, 599, true}},
        PointCase{"twice the size", 801, 3, 1600, 1200, 1600, 1200, {400, 1, true}},
        PointCase{"bars left and right", 240, 1079, 1920, 1080, 1920, 1080, {0, 599, true}},
        PointCase{"centre through bars", 960, 540, 1920, 1080, 1920, 1080, {400, 300, true}},
        PointCase{"on the left bar", 100, 540, 1920, 1080, 1920, 1080, {0, 300, false}},
        PointCase{"on the right bar", 1800, 540, 1920, 1080, 1920, 1080, {800, 300, false}},
        PointCase{"bars above and below", 400, 150, 800, 1000, 800, 1000, {400, 0, false}},
        PointCase{"dense display", 400, 300, 800, 600, 1600, 1200, {400, 300, true}},
        PointCase{"outside the window", -50, 900, 800, 600, 800, 600, {0, 600, false}},
        PointCase{"no window size", 10, 10, 0, 0, 0, 0, {0, 0, false}}));

struct KeyCase {
  int keycode;
  int scancode;
  int vk;
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, SdlKeysBecomeWindowsCodes) {
  const KeyCase c = GetParam();
  EXPECT_EQ(VirtualKeyFromSdl(c.keycode, c.scancode), c.vk);
}

// The expected values are Windows virtual-key codes, where letters and digits equal their capital
// ASCII characters. The keycode decides when it maps to a code; 0x444 is a Cyrillic letter that
// does not, so the scancode supplies 'A'. When neither is known the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(
        KeyCase{SDLK_a, SDL_SCANCODE_A, 'A'}, KeyCase{SDLK_z, SDL_SCANCODE_Z, 'Z'},
        // A French keyboard's A key sits where Q is: the label counts.
        KeyCase{SDLK_a, SDL_SCANCODE_Q, 'A'}, KeyCase{SDLK_7, SDL_SCANCODE_7, '7'},
        KeyCase{SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        KeyCase{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        KeyCase{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        KeyCase{SDLK_LEFT, SDL_SCANCODE_LEFT, 37}, KeyCase{SDLK_UP, SDL_SCANCODE_UP, 38},
        KeyCase{SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39}, KeyCase{SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        KeyCase{SDLK_F1, SDL_SCANCODE_F1, 0x70}, KeyCase{SDLK_KP_5, SDL_SCANCODE_KP_5, 0x65},
        // A Cyrillic layout still types the letter of the key's position.
        KeyCase{0x444, SDL_SCANCODE_A, 'A'}, KeyCase{0, SDL_SCANCODE_UNKNOWN, 0}));

// One piece of UTF-8 input and the UTF-16 units that should be left after filtering.
struct TypedCase {
  const char* utf8;
  std::u16string typed;
};

class TypedCharactersTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharactersTest, KeepWhatANameCanHold) {
  EXPECT_EQ(TypedCharacters(GetParam().utf8), GetParam().typed);
}

// Rejected characters are dropped one by one and do not discard the rest of the text, as the 'x'
// after the emoji shows. The last literal is split because a hex escape takes in every hex digit
// after it: written together, "\xffa" would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedCharactersTest,
    ::testing::Values(TypedCase{"Ab", u"Ab"},                          // the case as typed
                      TypedCase{".-", u".-"},                          // not "\u00be\u00bd"
                      TypedCase{"\xc3\xa9\xc3\x9f", u"\u00e9\u00df"},  // a layout's own letters
                      TypedCase{"\t\r\x7f", u""},                      // control characters
                      TypedCase{"\xf0\x9f\x98\x80x", u"x"},            // beyond the basic plane
                      TypedCase{"\xff"
                                "a\xc3",
                                u"a"}));  // broken sequences

TEST(WindowTest, PostedMessagesComeFirstAndInOrder) {
  Window window;  // no real window: only the posted queue answers
  window.Post(WindowEvent{WindowMessage::kClose});
  window.PostQuit();
  WindowEvent e;
  // Poll and Wait draw on the same posted queue: Poll takes the close, Wait then finds the quit,
  // and the last Poll shows that both were removed.
  ASSERT_TRUE(window.Poll(e));
  EXPECT_EQ(e.message, WindowMessage::kClose);
  ASSERT_TRUE(window.Wait(e));
  EXPECT_EQ(e.message, WindowMessage::kQuit);
  EXPECT_FALSE(window.Poll(e));
}

// The close button asks the game to close; the system's quit (a signal) closes it regardless.
TEST(WindowTest, TheCloseButtonAsksAndTheSystemsQuitIsForced) {
  Window window;
  WindowOptions options;
  options.title = "Close";
  ASSERT_TRUE(window.Create(options)) << SDL_GetError();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  // The event names its window by id, so it has to carry the id of the window just created.
  e.window.windowID = SDL_GetWindowID(window.Handle());
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
  std::vector<bool> closes;
  WindowEvent taken;
  // Creating a window can queue events of its own, so the loop drains everything and keeps only
  // the close messages, in order of arrival.
  while (window.Poll(taken)) {
    if (taken.message == WindowMessage::kClose) closes.push_back(taken.forced);
  }
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));
}

// Alt+Enter is the window's: it switches full screen on and off, and neither the Return nor its
// release reaches the game as a key.
TEST(WindowTest, AltEnterSwitchesFullScreenWithoutAKeyForTheGame) {
  Window window;
  WindowOptions options;
  options.title = "Alt+Enter";
  ASSERT_TRUE(window.Create(options)) << SDL_GetError();
  // An ASSERT inside the lambda leaves only the lambda, which must therefore return void. A failed
  // push is reported but does not stop the test.
  auto push = [](Uint32 type, SDL_Keymod mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.mod = static_cast<Uint16>(mod);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  WindowEvent taken;
  // The first press turns full screen on and the second turns it off. Draining the queue is what
  // makes the window handle the keys, so the state is checked after the loop.
  for (bool expected : {true, false}) {
    push(SDL_KEYDOWN, KMOD_LALT);
    push(SDL_KEYUP, KMOD_LALT);
    while (window.Poll(taken)) {
      EXPECT_NE(taken.message, WindowMessage::kKeyDown);
      EXPECT_NE(taken.message, WindowMessage::kKeyUp);
    }
    EXPECT_EQ(window.IsFullScreen(), expected);
  }
  push(SDL_KEYDOWN, KMOD_NONE);  // Return alone is the game's
  // The flag stays set once Return is seen, because other events may follow it in the queue.
  bool returnTaken = false;
  while (window.Poll(taken)) {
    returnTaken =
        returnTaken || (taken.message == WindowMessage::kKeyDown && taken.key == vk::kReturn);
  }
  EXPECT_TRUE(returnTaken);
  EXPECT_FALSE(window.IsFullScreen());
}

TEST(WindowTest, RasteriserThreadsAreChosenOnlyWhenThePlayerHasNot) {
  const char* before = getenv("LP_NUM_THREADS");
  // The value is copied because the text behind getenv's pointer may not survive the setenv and
  // unsetenv calls below. Afterwards `before` is only compared with null, to tell an unset
  // variable from an empty one.
  const std::string saved = before != nullptr ? before : "";
  unsetenv("LP_NUM_THREADS");
  ChooseSoftwareRasteriserThreads();
  ASSERT_NE(getenv("LP_NUM_THREADS"), nullptr);
  EXPECT_EQ(std::string(getenv("LP_NUM_THREADS")), std::to_string(kSoftwareRasteriserThreads));
  // A value already present must win, so 7 has to survive the second call.
  setenv("LP_NUM_THREADS", "7", 1);
  ChooseSoftwareRasteriserThreads();
  EXPECT_EQ(std::string(getenv("LP_NUM_THREADS")), "7");
  if (before != nullptr) {
    setenv("LP_NUM_THREADS", saved.c_str(), 1);
  } else {
    unsetenv("LP_NUM_THREADS");
  }
}

}  // namespace
}  // namespace platform
