// The replay file: what is written reads back the same, and damaged or foreign files are refused
// with a message naming the line.
#include "input/replay_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace vantrel {
namespace {

using platform::WindowEvent;
using platform::WindowMessage;

// The damage tests find parts of this header's text by their exact words, such as "seed
// 4000000000" and the first hash, and count its lines, so a change here must be carried into
// kDamages.
ReplayHeader SampleHeader() {
  ReplayHeader header;
  // Above 2147483647 and still below 4294967296, so the seed only survives if it is kept unsigned
  // in 32 bits from writing to reading.
  header.seed = 4'000'000'000u;
  // The space in the name checks that the path is read to the end of its line and not only to the
  // first blank.
  header.pack = "packs/standard/my levels.lpk";
  header.category = 1;
  // The category, pack index and level have different values (1, 2, 7), so a reader that swapped
  // two of them would fail the round trip.
  header.packIndex = 2;
  header.level = 7;
  header.debugCheats = 1;
  // The first hash begins with a zero digit, which must stay in the text as "0123456789abcdef"
  // because the reader refuses a shortened hash. The second is zero, the lowest value a hash can
  // have.
  header.data = {{"Data/Config/Hero.ini", 0x0123456789ABCDEFull}, {"packs/kids/a.lpk", 0}};
  return header;
}

// The same member carries a virtual-key code for key messages and a character for kText, so one
// helper serves both.
WindowEvent Key(WindowMessage message, int key) {
  WindowEvent event{message};
  event.key = key;
  return event;
}

// Frames with every kind of field, each at its limits somewhere.
std::vector<ReplayFrame> SampleFrames() {
  std::vector<ReplayFrame> frames(5);
  frames[0].elapsedMs = 16;
  // The codes must be listed in strictly rising order, since the reader refuses a list such as
  // 1e,1e. 0x00 and 0xFF are the two ends of the range.
  frames[0].keyboard = KeyboardChange{true, {0x00, 0x1E, 0xCB, 0xFF}};
  frames[0].mouse = MouseChange{true, -kMaxMouseCounts, kMaxMouseCounts, -120, 0x81, std::nullopt};
  // A place is optional and has its own bounds: zero is its lowest value, where motion may go down
  // to -kMaxMouseCounts.
  frames[2].mouse = MouseChange{true, 1, 0, 0, 0, platform::ScreenPlace{0, kMaxMouseCounts}};
  frames[1].elapsedMs = kMaxFrameMs;
  // An empty key list with the flag false here and with the flag true in frames[2] must read back
  // as two different changes, so the flag has to be written even when no key is down.
  frames[1].keyboard = KeyboardChange{false, {}};
  frames[1].mouse = MouseChange{false, 0, 0, 0, 0, std::nullopt};
  frames[1].joystick = JoystickChange{true, false, {}};
  // Zero milliseconds is a valid frame length, the lower end of the range whose upper end is
  // kMaxFrameMs in frames[1].
  frames[2].elapsedMs = 0;
  JoystickChange joy;
  joy.state.x = -1000;
  joy.state.ry = 1000;
  joy.state.sliders[1] = 5;
  // The first and the last of the 32 buttons. The field is a hexadecimal mask, so button 31 is its
  // top bit, and the value 100000000 used in TooManyControllerButtons would be a 33rd button.
  joy.state.buttons[0] = joy.state.buttons[31] = platform::kDownBit;
  frames[2].joystick = joy;
  frames[2].keyboard = KeyboardChange{true, {}};
  frames[3].joystick = JoystickChange{false, false, {}};
  // Each of the two activation messages sets just one of the two flags, so a writer or reader that
  // mixed up active and minimized would be noticed.
  WindowEvent minimised{WindowMessage::kActivate};
  minimised.minimized = true;
  WindowEvent active{WindowMessage::kActivate};
  active.active = true;
  // The order of messages within a frame is part of what must survive. The codes reach the limits:
  // 0xFF is the largest virtual-key code, as D141 is refused, and 0xFFFF the largest typed
  // character, as T10000 is refused.
  frames[3].messages = {Key(WindowMessage::kKeyDown, 0x41),
                        Key(WindowMessage::kText, u'a'),
                        Key(WindowMessage::kText, 0xE9),
                        Key(WindowMessage::kText, 0xFFFF),
                        Key(WindowMessage::kKeyUp, 0xFF),
                        minimised,
                        active,
                        WindowEvent{WindowMessage::kClose},
                        WindowEvent{WindowMessage::kQuit}};
  frames[4].elapsedMs = 33;  // nothing changed
  return frames;
}

std::string SampleText() {
  ReplayFrame startup;
  // An activation with both flags clear is written as "init w=A00", the text the NoStartupLine
  // case looks for and removes.
  startup.messages = {WindowEvent{WindowMessage::kActivate}};
  std::string text = FormatReplayHeader(SampleHeader()) + FormatReplayStartup(startup);
  for (const ReplayFrame& frame : SampleFrames()) text += FormatReplayFrame(frame);
  // The first number must equal the count of frames above, otherwise the reader refuses the end
  // line. The others are written as won, lives=3 and score=350.
  return text + FormatReplayEnd(ReplayOutcome{5, true, 3, 350});
}

// A failed ASSERT leaves only this function, not the test that called it, so the caller goes on to
// compare the next frame.
void ExpectSameFrame(const ReplayFrame& read, const ReplayFrame& written) {
  EXPECT_EQ(read.elapsedMs, written.elapsedMs);
  EXPECT_EQ(read.keyboard, written.keyboard);
  EXPECT_EQ(read.mouse, written.mouse);
  // Must stop here on a mismatch, because the block below dereferences both optionals after
  // testing only one.
  ASSERT_EQ(read.joystick.has_value(), written.joystick.has_value());
  if (read.joystick) {
    EXPECT_EQ(read.joystick->present, written.joystick->present);
    EXPECT_EQ(read.joystick->ok, written.joystick->ok);
    EXPECT_TRUE(SameJoystick(read.joystick->state, written.joystick->state));
  }
  // Equal lengths are asserted first, since the loop indexes both lists by the size of one.
  ASSERT_EQ(read.messages.size(), written.messages.size());
  for (std::size_t i = 0; i < read.messages.size(); ++i) {
    const WindowEvent& a = read.messages[i];
    const WindowEvent& b = written.messages[i];
    EXPECT_EQ(a.message, b.message) << "message " << i;
    EXPECT_EQ(a.key, b.key) << "message " << i;
    EXPECT_EQ(a.active, b.active) << "message " << i;
    EXPECT_EQ(a.minimized, b.minimized) << "message " << i;
  }
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
  // The stream must outlive the reader, and the calls have an order: ReadHeader first, then
  // ReadFrame until it returns kEnd, and only then Outcome.
  std::istringstream in(SampleText());
  ReplayReader reader(in);
  ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
  const ReplayHeader& header = reader.Header();
  EXPECT_EQ(header.seed, 4'000'000'000u);
  EXPECT_EQ(header.pack, "packs/standard/my levels.lpk");
  EXPECT_EQ(header.category, 1);
  EXPECT_EQ(header.packIndex, 2);
  EXPECT_EQ(header.level, 7);
  EXPECT_EQ(header.debugCheats, 1);
  ASSERT_EQ(header.data.size(), 2u);
  EXPECT_EQ(header.data[0].path, "Data/Config/Hero.ini");
  EXPECT_EQ(header.data[0].hash, 0x0123456789ABCDEFull);
  // ReadHeader reads past "begin" and takes the start-up line too, so Startup is filled before the
  // first ReadFrame.
  ASSERT_EQ(reader.Startup().messages.size(), 1u);

  // One object is reused for all reads, so ReadFrame has to clear what the previous line left. The
  // last sample frame has no changes, and the nine messages of the one before it would show up
  // there.
  ReplayFrame frame;
  for (const ReplayFrame& written : SampleFrames()) {
    ASSERT_EQ(reader.ReadFrame(frame), ReplayReader::Next::kFrame) << reader.Error();
    ExpectSameFrame(frame, written);
  }
  ASSERT_EQ(reader.ReadFrame(frame), ReplayReader::Next::kEnd) << reader.Error();
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(reader.Outcome(), (ReplayOutcome{5, true, 3, 350}));
}

// Replays made before the speed was recorded, and those at the normal speed, have no speed line.
TEST(ReplayFileTest, TheSpeedReadsBackAndWithoutALineIsTheNormalOne) {
  for (const int speed : kGameSpeeds) {
    ReplayHeader header = SampleHeader();
    header.speed = speed;
    const std::string text = FormatReplayHeader(header);
    // Compares two yes-or-no answers: the word must be missing exactly when the speed is the
    // normal one. The search covers the whole header, so no sample path may contain "speed".
    EXPECT_EQ(text.find("speed") == std::string::npos, speed == kNormalGameSpeed) << text;
    // The start-up line is needed for ReadHeader to succeed. The end line only completes the file,
    // as this test reads no frames.
    std::istringstream in(text + "init\nend frames=0 won=0 lives=5 score=0\n");
    ReplayReader reader(in);
    ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
    EXPECT_EQ(reader.Header().speed, speed);
  }
}

// The controls a run was played with and the player's name travel in the header; a file from
// before either did has neither, and an empty controls line (a file without its keys) is not
// the same as none.
TEST(ReplayFileTest, TheControlsAndThePlayerReadBackAndMayBeAbsent) {
  struct Case {
    std::optional<std::vector<ReplayControl>> controls;
    std::string player;
  };
  // The first case covers negative values down to the 32-bit minimum and a name with two blanks in
  // a row, which must not be merged. The second and third differ only in an empty list against no
  // list.
  const Case cases[] = {
      {std::vector<ReplayControl>{{"DigLeft", 30}, {"JoyESC", -1}, {"JoyPlusX", INT32_MIN}},
       "Anna Maria  van Dijk"},
      {std::vector<ReplayControl>{}, ""},
      {std::nullopt, ""},
  };
  for (const Case& given : cases) {
    ReplayHeader header = SampleHeader();
    header.controls = given.controls;
    header.player = given.player;
    std::istringstream in(FormatReplayHeader(header) +
                          "init\nend frames=0 won=0 lives=5 score=0\n");
    ReplayReader reader(in);
    ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
    // Compares the optionals themselves, so an empty list that came back as none, or the reverse,
    // fails.
    EXPECT_EQ(reader.Header().controls, given.controls);
    EXPECT_EQ(reader.Header().player, given.player);
  }
}

// A run recorded from a level entered in a running game names its player and the state the level
// started in; a file without those lines (every replay before them) has neither.
TEST(ReplayFileTest, ThePlayerAndTheLevelEntryReadBackTheSame) {
  // Checks the exact text as well as the round trip, so that a change made alike to writer and
  // reader, which would make existing files unreadable, is still caught.
  ReplayHeader header = SampleHeader();
  header.player = "Zo\xC3\xAB de Wit";
  // In the order of the entry line: lives, score, two random states, three life values, three
  // flags and the sky positions. The score may be negative, while negative lives are refused.
  header.entry = ReplayLevelEntry{
      3, -20, 0xFFFFFFFFu, 0x0000A1B2u, 2, 4, 1, true, false, false, {0.1, -1234.5678901234567, 0}};
  const std::string text = FormatReplayHeader(header);
  // The literal holds the letter itself, so this source must be compiled as UTF-8 to give the same
  // two bytes, C3 AB, as the escapes above.
  EXPECT_NE(text.find("\nplayer Zoë de Wit\n"), std::string::npos) << text;
  // The random states are padded to eight hexadecimal digits. The sky values carry 17 significant
  // digits, enough for a double to read back bit for bit, which is why 0.1 appears as
  // 0.10000000000000001.
  EXPECT_NE(text.find("\nentry lives=3 score=-20 random=ffffffff,0000a1b2 life=2,4,1 force=1 "
                      "invulnerable=0 timed=0 sky=0.10000000000000001,-1234.5678901234567,0\n"),
            std::string::npos)
      << text;
  std::istringstream in(text + "init\nend frames=0 won=0 lives=3 score=-20\n");
  ReplayReader reader(in);
  ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
  EXPECT_EQ(reader.Header().player, "Zo\xC3\xAB de Wit");
  ASSERT_TRUE(reader.Header().entry.has_value());
  EXPECT_EQ(*reader.Header().entry, *header.entry);

  std::istringstream old(SampleText());
  ReplayReader oldReader(old);
  ASSERT_TRUE(oldReader.ReadHeader()) << oldReader.Error();
  EXPECT_TRUE(oldReader.Header().player.empty());
  EXPECT_FALSE(oldReader.Header().entry.has_value());
}

TEST(ReplayFileTest, ReadsACopyWithWindowsLineEndsCommentsAndNoPack) {
  ReplayHeader header;
  // Comments are allowed even before the first line and after the end line, where a frame line
  // would be refused, and an empty line may stand between frames.
  std::string text = "# a comment before anything\n" + FormatReplayHeader(header) +
                     "init\n\n# and one in the frames\n16 k=1e\n" +
                     FormatReplayEnd(ReplayOutcome{1, false, 5, 0}) + "# last words\n";
  std::string crlf;
  // Turns each LF into CR LF over the whole text, so the reader must drop the CR on header, frame,
  // comment and empty lines alike.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::istringstream in(crlf);
  ReplayHeader read;
  ReplayOutcome outcome;
  std::string error;
  ASSERT_TRUE(CheckReplay(in, read, outcome, error)) << error;
  EXPECT_TRUE(read.pack.empty());  // "pack -": the run started in the menu
  // The comments and the empty line are not counted as frames; otherwise the end line's count of 1
  // would not match and the file would be refused.
  EXPECT_EQ(outcome.frames, 1);
}

// The player's own attempts say how long the game's clock ran; a file without it has no such
// length, and the reader tells the two apart.
TEST(ReplayFileTest, ReadsThePlayedTimeOfTheEndLineWhenItIsGiven) {
  const std::string frames = FormatReplayHeader(ReplayHeader{}) + "init\n16\n";
  // The second case gives 12 ms although the single frame lasts 16, so the played time is taken as
  // written and not checked against the sum of the frames.
  for (const std::optional<long long> played : {std::optional<long long>(), std::optional(12LL)}) {
    std::istringstream in(frames + FormatReplayEnd(ReplayOutcome{1, true, 3, 9}, played));
    ReplayReader reader(in);
    ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
    ReplayFrame frame;
    ASSERT_EQ(reader.ReadFrame(frame), ReplayReader::Next::kFrame);
    ASSERT_EQ(reader.ReadFrame(frame), ReplayReader::Next::kEnd) << reader.Error();
    EXPECT_EQ(reader.Outcome(), (ReplayOutcome{1, true, 3, 9}));
    EXPECT_EQ(reader.PlayedMs(), played);
  }
}

// One way to spoil the sample text and the refusal it must lead to. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct Damage {
  const char* name;
  // A plain function pointer: the lambdas in the table convert to it only as long as they capture
  // nothing.
  std::string (*make)(std::string text);
  const char* message;  // a part of the refusal's message
};

// Changes the first occurrence only. If the text to be replaced is gone because the format
// changed, the test fails here with the missing words instead of going on to puzzle over an
// undamaged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string BeforeEnd(const std::string& text, const std::string& line) {
  return Replace(text, "end frames=", line + "\nend frames=");
}

// A header line added before "begin".
template <const char* kLine>
std::string WithHeaderLine(std::string text) {
  // The line comes in as a template argument so that the function needs no capture and fits
  // Damage::make.
  return Replace(text, "begin\n", std::string(kLine) + "\nbegin\n");
}

// The entry lines are named arrays because a string literal cannot be a template argument. This
// one stops before its sky field.
constexpr char kEntryMissingAField[] =
    "entry lives=5 score=0 random=1,2 life=1,2,3 force=0 invulnerable=0 timed=1";
// Lives and score have changed places; the fields are accepted in one fixed order only.
constexpr char kEntryFieldsOutOfOrder[] =
    "entry score=0 lives=5 random=1,2 life=1,2,3 force=0 invulnerable=0 timed=1 sky=";
// Nine hexadecimal digits, one more than 32 bits can hold.
constexpr char kEntryRandomTooLong[] =
    "entry lives=5 score=0 random=123456789,2 life=1,2,3 force=0 invulnerable=0 timed=1 sky=";
constexpr char kEntryNegativeLives[] =
    "entry lives=-1 score=0 random=1,2 life=1,2,3 force=0 invulnerable=0 timed=1 sky=";
// "nan" is text that the usual number parsers accept as a double, so the reader has to refuse it
// explicitly.
constexpr char kEntrySkyNotANumber[] =
    "entry lives=5 score=0 random=1,2 life=1,2,3 force=0 invulnerable=0 timed=1 sky=1,nan,2";

// Each case spoils an otherwise valid file in one way. Cutting two characters before the end line
// turns the last frame "33" and its line end into "3", which would still be a valid frame length,
// so the cut must be noticed from what is missing. A number too long to parse is "bad", while one
// that parses but exceeds its limit is "outside" and is quoted.
const Damage kDamages[] = {
    {"Empty", [](std::string) { return std::string(); }, "empty"},
    {"ForeignMagic", [](std::string t) { return Replace(t, "vantrel-replay 1", "PK\x03\x04 1"); },
     "line 1: not a Vantrel replay"},
    {"UnknownVersion",
     [](std::string t) { return Replace(t, "vantrel-replay 1", "vantrel-replay 2"); },
     "line 1: replay format version '2' is not one this game reads"},
    {"CutAtALineEnd", [](std::string t) { return t.substr(0, t.find("end frames=")); },
     "cut short: it ends without its 'end' line"},
    {"CutInsideTheHeader", [](std::string t) { return t.substr(0, t.find("begin")); },
     "cut short inside its header"},
    {"CutInsideAFrameLine", [](std::string t) { return t.substr(0, t.find("end frames=") - 2); },
     "cut short"},
    {"FooterCountsOtherFrames",
     [](std::string t) { return Replace(t, "end frames=5", "end frames=6"); },
     "the end line counts 6 frames but the replay holds 5"},
    {"PlayedTimeNegative",
     [](std::string t) { return Replace(t, "score=350", "score=350 played=-1"); }, "bad end line"},
    {"PlayedTimeMisnamed",
     [](std::string t) { return Replace(t, "score=350", "score=350 playd=10"); }, "bad end line"},
    {"SomethingAfterTheEnd", [](std::string t) { return t + "16\n"; },
     "nothing may follow the end line"},
    {"MalformedScanCode", [](std::string t) { return BeforeEnd(t, "16 k=1e,zz"); },
     "line 15: bad scan code 'zz'"},
    {"KeysNotRising", [](std::string t) { return BeforeEnd(t, "16 k=1e,1e"); },
     "line 15: scan codes must be listed once each, rising"},
    {"NoMilliseconds", [](std::string t) { return BeforeEnd(t, "k=1e"); },
     "line 15: a frame line must begin with its milliseconds"},
    {"AbsurdMilliseconds", [](std::string t) { return BeforeEnd(t, "86400001"); },
     "line 15: 86400001 ms in one frame is outside 0..86400000"},
    {"NegativeMilliseconds", [](std::string t) { return BeforeEnd(t, "-1"); }, "line 15: -1 ms"},
    {"AbsurdMouse", [](std::string t) { return BeforeEnd(t, "16 m=1000001,0,0,0"); },
     "line 15: mouse motion 1000001 is outside"},
    {"MouseMissingAPart", [](std::string t) { return BeforeEnd(t, "16 m=1,2,3"); },
     "line 15: the mouse needs dx,dy,wheel,buttons"},
    {"PointerPlaceHalfGiven", [](std::string t) { return BeforeEnd(t, "16 m=1,2,3,0,5"); },
     "line 15: the mouse needs dx,dy,wheel,buttons"},
    {"PointerPlaceNegative", [](std::string t) { return BeforeEnd(t, "16 m=1,2,3,0,5,-1"); },
     "line 15: pointer place -1 is outside"},
    {"AbsurdAxis", [](std::string t) { return BeforeEnd(t, "16 j=0,0,0,0,0,0,0,1001,0"); },
     "line 15: controller axis 1001 is outside -1000..1000"},
    {"TooManyControllerButtons",
     [](std::string t) { return BeforeEnd(t, "16 j=0,0,0,0,0,0,0,0,100000000"); },
     "line 15: bad controller buttons"},
    {"HugeNumber", [](std::string t) { return BeforeEnd(t, "16 m=99999999999999999999,0,0,0"); },
     "line 15: bad mouse motion"},
    {"RepeatedField", [](std::string t) { return BeforeEnd(t, "16 k=1e k=1f"); },
     "line 15: a second 'k' field"},
    {"UnknownField", [](std::string t) { return BeforeEnd(t, "16 x=1"); },
     "line 15: unknown field"},
    {"StraySpace", [](std::string t) { return BeforeEnd(t, "16  k=1e"); },
     "line 15: a stray space"},
    {"UnknownMessage", [](std::string t) { return BeforeEnd(t, "16 w=D41,Z"); },
     "line 15: unknown window message 'Z'"},
    {"KeyCodeTooLarge", [](std::string t) { return BeforeEnd(t, "16 w=D141"); },
     "line 15: bad virtual-key code"},
    {"TypedCharacterTooLarge", [](std::string t) { return BeforeEnd(t, "16 w=T10000"); },
     "line 15: bad typed character"},
    {"TypedControlCharacter", [](std::string t) { return BeforeEnd(t, "16 w=T0d"); },
     "line 15: a typed character that cannot be typed"},
    {"TypedHalfCharacter", [](std::string t) { return BeforeEnd(t, "16 w=Td800"); },
     "line 15: a typed character that cannot be typed"},
    {"NoSeed", [](std::string t) { return Replace(t, "seed 4000000000\n", ""); },
     "the header has no 'seed' line"},
    {"SeedTwice", [](std::string t) { return Replace(t, "seed 4000000000\n", "seed 1\nseed 2\n"); },
     "line 3: 'seed' is given twice"},
    {"SeedTooLarge", [](std::string t) { return Replace(t, "seed 4000000000", "seed 4294967296"); },
     "line 2: bad seed"},
    {"UnknownHeaderLine",
     [](std::string t) { return Replace(t, "begin\n", "colour blue\nbegin\n"); },
     "unknown header line 'colour'"},
    // Only the speeds the options offer can have been recorded.
    {"SpeedNotOffered", [](std::string t) { return Replace(t, "begin\n", "speed 60\nbegin\n"); },
     "bad speed '60'"},
    {"SpeedTwice",
     [](std::string t) { return Replace(t, "begin\n", "speed 75\nspeed 50\nbegin\n"); },
     "'speed' is given twice"},
    {"ControlsKeyUnknown",
     [](std::string t) { return Replace(t, "begin\n", "controls Up=200 Jump=57\nbegin\n"); },
     "bad controls 'Up=200 Jump=57'"},
    {"ControlsKeyTwice",
     [](std::string t) { return Replace(t, "begin\n", "controls Up=200 Up=72\nbegin\n"); },
     "bad controls"},
    {"ControlsValueNotANumber",
     [](std::string t) { return Replace(t, "begin\n", "controls Up=0x48\nbegin\n"); },
     "bad controls"},
    {"ControlsValuePast32Bits",
     [](std::string t) { return Replace(t, "begin\n", "controls Up=2147483648\nbegin\n"); },
     "bad controls"},
    {"ControlsTwice",
     [](std::string t) { return Replace(t, "begin\n", "controls\ncontrols Up=1\nbegin\n"); },
     "'controls' is given twice"},
    {"PlayerWithAControlCharacter",
     [](std::string t) { return Replace(t, "begin\n", "player Ann\tBob\nbegin\n"); },
     "bad player name"},
    {"PlayerTwice",
     [](std::string t) { return Replace(t, "begin\n", "player a\nplayer b\nbegin\n"); },
     "'player' is given twice"},
    {"EntryMissingAField", WithHeaderLine<kEntryMissingAField>, "bad entry"},
    {"EntryFieldsOutOfOrder", WithHeaderLine<kEntryFieldsOutOfOrder>, "bad entry"},
    {"EntryRandomTooLong", WithHeaderLine<kEntryRandomTooLong>, "bad entry"},
    {"EntryNegativeLives", WithHeaderLine<kEntryNegativeLives>, "bad entry"},
    {"EntrySkyNotANumber", WithHeaderLine<kEntrySkyNotANumber>, "bad entry"},
    {"ShortHash", [](std::string t) { return Replace(t, "0123456789abcdef", "0123"); },
     "bad data line"},
    {"NoStartupLine", [](std::string t) { return Replace(t, "init w=A00\n", ""); },
     "the start-up line ('init') must follow 'begin'"},
    {"LineTooLong",
     [](std::string t) { return BeforeEnd(t, "16 k=" + std::string(kMaxReplayLine, '0')); },
     "line 15: a line longer than"},
};

class ReplayDamageTest : public ::testing::TestWithParam<Damage> {};

// Both checks are needed: a file may be refused for another reason than the one intended, and only
// the message tells which.
TEST_P(ReplayDamageTest, IsRefusedWithItsMessage) {
  const std::string text = GetParam().make(SampleText());
  std::istringstream in(text);
  ReplayHeader header;
  ReplayOutcome outcome;
  std::string error;
  // CheckReplay reads the whole file, so damage in the header, the frames and the end line can all
  // be tested through this one call.
  EXPECT_FALSE(CheckReplay(in, header, outcome, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The generator gives each test its case's name, so a failure shows as
// IsRefusedWithItsMessage/SeedTwice instead of an index.
INSTANTIATE_TEST_SUITE_P(Damages, ReplayDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
