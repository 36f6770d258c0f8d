// The flying-letter messages: the letters' drop, bounce, rest, rise and flight, the queue of
// waiting messages, the frozen end of a level, and the letters' drawing with their trails, with
// the program folder's message font.
#include "world/flying_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/bitmap_font.h"
#include "render/renderer.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

using testing::ProgramFolderCopy;
using testing::RecordingContext;

constexpr double kMiddleX = 400;  // where the world shows its hints
constexpr double kMiddleY = 296;

class FlyingLettersTest : public ::testing::Test {
 protected:
  FlyingLettersTest() {
    font.LoadFont(rec.renderer, "Data\\Game\\Interface\\Message.dds",
                  "Data\\Game\\Interface\\Message.ufpt");
    rec.game.StepTicks = 1;
  }

  // World steps of one tick until `done` or the step limit; the steps taken.
  template <class Done>
  int StepUntil(Done done, int limit = 5000) {
    int steps = 0;
    while (!done() && steps < limit) {
      letters.UpdateMessages();
      ++steps;
    }
    return steps;
  }

  ProgramFolderCopy folder;
  RecordingContext rec;
  BitmapFont font;
  FlyingLetters letters{rec.context, font};
};

TEST_F(FlyingLettersTest, LettersDropOntoTheirLineRestRiseAndFlyOff) {
  const std::u16string text = u"Exit";
  std::vector<GlyphPlacement> layout;
  font.LayoutText(text, 400, 296, 1, 0, 1, 0xFFFFFFFF, layout);
  ASSERT_EQ(layout.size(), 4u);

  letters.ShowMessage(text, kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
  ASSERT_EQ(letters.Letters().size(), 4u);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHintsAppear), 1);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const MessageLetter& letter = *letters.Letters()[i];
    EXPECT_EQ(letter.targetX, layout[i].x);
    EXPECT_EQ(letter.targetY, layout[i].y);
    EXPECT_EQ(letter.x, letter.targetX);
    EXPECT_GE(letter.y, -199);
    EXPECT_LE(letter.y, 200);
    EXPECT_EQ(letter.soundPlayed, i != 0);
    EXPECT_EQ(std::vector<int32_t>(letter.glyph, letter.glyph + 4),
              std::vector<int32_t>(layout[i].cell, layout[i].cell + 4));
  }

  // A step of length 0 (a paused frame) moves nothing.
  rec.game.StepTicks = 0;
  const double startY = letters.Letters()[0]->y;
  letters.UpdateMessages();
  EXPECT_EQ(letters.Letters()[0]->y, startY);
  rec.game.StepTicks = 1;

  // Nobody is released while a letter still arrives; once all rest, all are released at once.
  const auto& list = letters.Letters();
  auto allRest = [&] {
    return std::none_of(list.begin(), list.end(), [](const auto& l) { return l->Arriving(); });
  };
  StepUntil([&] {
    for (const auto& l : list) EXPECT_FALSE(l->released);
    return allRest();
  });
  ASSERT_TRUE(allRest());
  for (const auto& l : list) EXPECT_EQ(l->y, l->targetY);
  letters.UpdateMessages();
  for (const auto& l : list) {
    EXPECT_TRUE(l->released);
    EXPECT_EQ(l->y, l->targetY);
  }
  letters.UpdateMessages();
  for (const auto& l : list) EXPECT_DOUBLE_EQ(l->y, l->targetY - 0.4);  // rising as it holds

  // After the hold time the letters fly off, the first one sounding the burst once.
  const int held = StepUntil([&] { return list.front()->flying; });
  EXPECT_EQ(held, FlyingLetters::kHoldTime);
  StepUntil([&] { return list.empty(); });
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHintsExplode), 1);
}

TEST_F(FlyingLettersTest, ASecondMessageWaitsForEveryLetterOfTheFirst) {
  letters.ShowMessage(u"Key", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
  letters.ShowMessage(u"Exit", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
  ASSERT_EQ(letters.Letters().size(), 3u);
  ASSERT_EQ(letters.Pending().size(), 1u);
  EXPECT_EQ(letters.Pending()[0].text, u"Exit");
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHintsAppear), 1);

  // The first message's letters leave one by one; the second shows only when all are gone.
  bool someGone = false;
  const int steps = StepUntil([&] {
    if (letters.Pending().empty()) return true;
    EXPECT_LE(letters.Letters().size(), 3u);
    someGone = someGone || letters.Letters().size() < 3;
    return false;
  });
  EXPECT_GT(steps, FlyingLetters::kHoldTime);
  EXPECT_TRUE(someGone);
  ASSERT_EQ(letters.Letters().size(), 4u);
  EXPECT_TRUE(letters.Letters()[0]->Arriving());
  EXPECT_EQ(letters.Letters()[0]->holdTime, FlyingLetters::kHoldTime);
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHintsAppear), 2);
}

TEST_F(FlyingLettersTest, NothingIsShownOrReleasedOnceTheLevelIsWonOrTheGameIsOver) {
  for (bool GameState::*flag : {&GameState::LevelWon, &GameState::GameOver}) {
    letters.Clear();
    rec.game.LevelWon = false;
    rec.game.GameOver = false;
    letters.ShowMessage(u"Key", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
    rec.game.*flag = true;
    letters.ShowMessage(u"Exit", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
    EXPECT_TRUE(letters.Pending().empty());  // dropped, not queued
    StepUntil([] { return false; }, 1000);
    ASSERT_EQ(letters.Letters().size(), 3u);
    for (const auto& l : letters.Letters()) {
      EXPECT_FALSE(l->released);  // they stay resting on their line
      EXPECT_EQ(l->y, l->targetY);
    }
    letters.Clear();
    letters.ShowMessage(u"Key", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
    EXPECT_TRUE(letters.Letters().empty());
  }
  EXPECT_EQ(rec.sound.Count(SoundEffect::kHintsAppear), 2);
}

TEST_F(FlyingLettersTest, ACharacterTheFontLacksTakesNoLetterButWidensTheSpread) {
  ASSERT_EQ(font.FindGlyph(u'\u4E00'), kNoGlyph);
  letters.ShowMessage(u"\u4E00AB", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
  ASSERT_EQ(letters.Letters().size(), 2u);
  // Directions fan out by 180 / 3 characters, not 180 / 2 letters: the second letter flies at
  // 240 degrees give or take 15.
  const int direction = letters.Letters()[1]->direction;
  EXPECT_GE(direction, 225);
  EXPECT_LE(direction, 254);
  for (const auto& l : letters.Letters()) {
    EXPECT_GE(l->direction, 165);
    const double speed = std::hypot(l->flightVx, l->flightVy);
    EXPECT_GE(speed, 14.0 - 1e-6);
    EXPECT_LE(speed, 16.0 + 1e-6);
  }
}

TEST_F(FlyingLettersTest, ALetterStartingBelowItsLineLandsInItsFirstStep) {
  letters.ShowMessage(u"Key", kMiddleX, -250, FlyingLetters::kHoldTime);
  ASSERT_EQ(letters.Letters().size(), 3u);
  letters.UpdateMessages();
  for (const auto& l : letters.Letters()) {
    EXPECT_EQ(l->y, l->targetY);
    EXPECT_DOUBLE_EQ(l->vy, -10);  // bounced off the line at two thirds of 15
    EXPECT_TRUE(l->arrivingY);
  }
}

TEST_F(FlyingLettersTest, RestingLettersTrailTheirCopiesAndFlyingOnesTurnSmoothly) {
  letters.ShowMessage(u"Ok", kMiddleX, kMiddleY, FlyingLetters::kHoldTime);
  ASSERT_EQ(letters.Letters().size(), 2u);
  RecordingBackend& device = rec.renderer.Recording();
  rec.shell.FrameStep = 1;
  device.ClearCommands();
  letters.DrawLetters();
  // Each letter: its first trail point (age 0, opacity 74), then the letter itself.
  std::vector<RecordedCommand> quads = device.Quads();
  ASSERT_EQ(quads.size(), 4u);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    EXPECT_EQ(quads[i].state.texture, font.Page().texture);
    EXPECT_EQ(quads[i].state.filter, TextureFilter::kPoint);
    EXPECT_EQ(quads[i].quad.corners[0].colour >> 24, i % 2 == 0 ? 74u : 255u);
  }

  StepUntil([&] { return letters.Letters().front()->flying; });
  device.ClearCommands();
  letters.DrawLetters();
  quads = device.Quads();
  ASSERT_EQ(quads.size(), 2u);  // no trail any more
  for (const RecordedCommand& q : quads) {
    EXPECT_EQ(q.state.filter, TextureFilter::kBilinear);
    EXPECT_EQ(q.quad.corners[0].colour >> 24, 255u);
  }
}

}  // namespace
}  // namespace vantrel
