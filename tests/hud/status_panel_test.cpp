// The status strip as it is drawn: its cells, the four counters in their fonts, the carried item,
// the gem count's pulse, the cursor and the fade; and what a missing picture does to the start.
#include <gtest/gtest.h>

#include <string>

#include "actors/object_assets.h"
#include "hud_fixture.h"
#include "render/image_decoder.h"

namespace vantrel::testing {
namespace {

// Runs the interface against a recording renderer and compares the recorded quads with what the
// strip should have drawn. Most checks find a quad by its place in the draw order: kCells
// background cells, the counters' letters, the carried item's picture, then the cursor. Tests set
// the shared shell, game and input state, step frames, and read either the quads or the
// interface's own state. Reference letters come from fonts the fixture loads itself, and the last
// two tests remove a picture before Init to see what still works.
constexpr std::size_t kCells = Hud::kStatusCells;

// What tells one drawn letter from another: where its corners are and which part of its page.
bool SameQuad(const Quad& a, const Quad& b) {
  // Exact float comparison is intended: both letters should come out of the same drawing steps
  // with the same arguments. The texture is not compared, because Counters loads its own fonts.
  for (int i = 0; i < 4; ++i) {
    const Vertex& p = a.corners[i];
    const Vertex& q = b.corners[i];
    if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.colour != q.colour) return false;
  }
  return true;
}

class StatusPanelTest : public HudTest {
 protected:
  // The quads of one frame of the interface, as drawn.
  std::vector<RecordedCommand> DrawnFrame(double ticks = 1) {
    // Without this the result would also hold the quads of earlier frames, and every index and
    // count taken from it would be off.
    renderer.Recording().ClearCommands();
    Frame(ticks);
    return Quads();
  }
  // The quads the counters should be: the texts drawn plainly in the fonts the strip uses.
  std::vector<RecordedCommand> Counters(const std::string& level, const std::string& gems,
                                        const std::string& score, const std::string& lives) {
    BitmapFont number;
    BitmapFont scoreFont;
    number.LoadFont(renderer, "Data\\Game\\Interface\\Font_Num.dds",
                    "data\\game\\interface\\num.ufpt");
    scoreFont.LoadFont(renderer, "Data\\Game\\Interface\\Font_Score.dds",
                       "data\\game\\interface\\score.ufpt");
    // Cleared after the fonts are loaded, so only the four texts are left in the recording. It
    // also wipes whatever the strip drew before, so a caller must copy those quads first.
    renderer.Recording().ClearCommands();
    // The texts follow the strip's own order of level, gems, score and lives, since the caller
    // compares letter by letter by index.
    number.DrawText(level, 80, 570, 1, 0, 1, 0xFFFFFFFF);
    number.DrawText(gems, 205, 568, 1, 0, 1, 0xFFFFFFFF);
    scoreFont.DrawText(score, 400, 564, 1, 0, 1, 0xFFFFFFFF);
    number.DrawText(lives, 593, 570, 1, 0, 1, 0xFFFFFFFF);
    std::vector<RecordedCommand> quads = Quads();
    number.Release();
    scoreFont.Release();
    return quads;
  }
};

TEST_F(StatusPanelTest, TheCountersShowLevelGemsPaddedScoreAndLives) {
  struct Case {
    int levelIndex, gems, score, lives;
    const char *level, *gemsText, *scoreText, *livesText;
  };
  // The level index counts from zero, so 9 shows as "10". The score is padded to six digits, 1350
  // becoming "001350", but a longer one such as 1234567 keeps all seven.
  const Case cases[] = {
      {0, 7, 0, 5, "1", "7", "000000", "5"},
      {9, 12, 1350, 3, "10", "12", "001350", "3"},
      {2, 0, 1234567, 11, "3", "0", "1234567", "11"},
  };
  for (const Case& c : cases) {
    // Each case on a fresh strip, so that no counter rolls from the one before.
    Hud strip(context, world.Assets());
    ASSERT_EQ(strip.Init(), kOk);
    strip.Reset();
    shell.CurrentLevelIndex = c.levelIndex;
    game.GemsLeft = c.gems;
    game.Score = c.score;
    shell.Lives = c.lives;
    renderer.Recording().ClearCommands();
    strip.Render();
    // Taken as a copy before Counters runs, which clears the recording.
    const std::vector<RecordedCommand> drawn = Quads();
    const std::vector<RecordedCommand> expected =
        Counters(c.level, c.gemsText, c.scoreText, c.livesText);
    // Stops the test on a wrong count, because the loop below reads drawn[kCells + i] without a
    // bounds check.
    ASSERT_EQ(drawn.size(), kCells + expected.size() + 1) << "cells, counters, the no-item box";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(SameQuad(drawn[kCells + i].quad, expected[i].quad))
          << "score " << c.score << ", letter " << i;
    }
  }
}

TEST_F(StatusPanelTest, TheStripIsCutFromTheCurrentWorldsPicture) {
  const char* strips[] = {"Data\\Game\\Interface\\StatusPanel.dds",
                          "Data\\Game\\Interface\\StatusPanel2.dds",
                          "Data\\Game\\Interface\\StatusPanel3.dds"};
  // This int hides the fixture's world member inside the loop, so world.Assets() cannot be used
  // here.
  for (int world = 0; world < 3; ++world) {
    shell.CurrentWorld = world;
    Start();
    DecodedImage picture;
    std::string error;
    ASSERT_TRUE(ReadImage(strips[world], picture, error)) << error;
    const std::vector<RecordedCommand> quads = DrawnFrame();
    ASSERT_GE(quads.size(), kCells);
    for (std::size_t k = 0; k < kCells; ++k) {
      // The cells stand side by side from the left edge, each 64 wide: cell 3 spans x 192 to 256.
      // Their top at 536 leaves 64 pixels to the bottom of the 600-pixel screen.
      EXPECT_FLOAT_EQ(quads[k].quad.corners[0].x, 64.0f * k);
      EXPECT_FLOAT_EQ(quads[k].quad.corners[0].y, 536.0f);
      EXPECT_FLOAT_EQ(quads[k].quad.corners[2].x, 64.0f * k + 64);
      const RecordedTexture* cell = renderer.Recording().FindTexture(quads[k].state.texture);
      ASSERT_NE(cell, nullptr);
      // The pixel index below uses 64 as the cell's row length, so another width would make it
      // read the wrong pixels.
      ASSERT_EQ(cell->width, 64);
      // Spot checks along the cell's diagonal.
      for (int d = 0; d < 64; d += 9) {
        // Pixel (d, d) of cell k is column 64 * k + d of row d in the picture. For k = 2 and d = 9
        // that is cell index 585 against column 137 of row 9. The last d is 63, so both ends of
        // the diagonal are checked.
        EXPECT_EQ(cell->pixels[d * 64 + d], picture.pixels[d * picture.width + 64 * k + d])
            << "world " << world << ", cell " << k;
      }
    }
  }
}

TEST_F(StatusPanelTest, TheGemCountPulsesAndATakenGemGrowsItOnFromWhereItIs) {
  Start();
  game.GemPulse = true;
  Frames(3);
  // The count grows by 0.2 a tick from 1, so three ticks give 1.6.
  EXPECT_NEAR(hud.GemPulseFactor(), 1.6, 1e-9);
  game.GemPulse = true;  // another gem, while still growing
  Frame();
  EXPECT_NEAR(hud.GemPulseFactor(), 1.8, 1e-9);
  // The interface clears the flag itself once the factor reaches its top of 2.
  ASSERT_TRUE(RunUntil([&] { return !game.GemPulse; }, 3));
  EXPECT_EQ(hud.GemPulseFactor(), 2);
  // Shrinking is half as fast as growing, 0.1 a tick: 2 - 4 * 0.1 = 1.6.
  Frame(4);
  EXPECT_NEAR(hud.GemPulseFactor(), 1.6, 1e-9);
  game.GemPulse = true;  // taken while shrinking: grows again from 1.6
  Frame();
  EXPECT_NEAR(hud.GemPulseFactor(), 1.8, 1e-9);
  // More than enough: one tick up to 2, then ten down to 1. The factor must then stay there, not
  // run on below.
  Frames(40);
  EXPECT_EQ(hud.GemPulseFactor(), 1) << "shrinks back to exactly 1";

  game.GemPulse = true;
  Frame();
  // Reset drops a pulse that is under way, here at 1.2.
  hud.Reset();
  EXPECT_EQ(hud.GemPulseFactor(), 1);
}

TEST_F(StatusPanelTest, TheCarriedItemShowsItsIconAndNothingForAnUnknownCode) {
  world.Assets().LoadCommonSprites();
  Start();
  const PickupSprites& pickups = world.Assets().Common().pickupSprites;
  struct Case {
    int held;
    const SpriteSheet* sheet;  // null: the no-item picture, or nothing
    bool drawn;
  };
  const Case cases[] = {{0, nullptr, true},
                        {268, &pickups.Key.sheet, true},
                        {269, &pickups.Trap.sheet, true},
                        {271, &pickups.Bomb.sheet, true},
                        {272, &pickups.FakeHero.sheet, true},
                        {270, nullptr, false},
                        {5, nullptr, false}};
  // This count includes the no-item picture, which is why an unknown code gives plain - 1 and a
  // known item leaves the count unchanged.
  const std::size_t plain = DrawnFrame().size();  // nothing carried
  for (const Case& c : cases) {
    game.HeldItem = c.held;
    const std::vector<RecordedCommand> quads = DrawnFrame();
    EXPECT_EQ(quads.size(), c.drawn ? plain : plain - 1) << "item " << c.held;
    if (c.sheet == nullptr) continue;
    // The item is the last quad only because the mouse has not moved; otherwise the cursor would
    // follow it.
    const RecordedCommand& icon = quads.back();
    const auto& pages = c.sheet->pages;
    // Any page of the sheet will do, so the check does not depend on which picture of the sheet is
    // shown.
    EXPECT_NE(std::find(pages.begin(), pages.end(), icon.state.texture), pages.end())
        << "item " << c.held;
    const Vertex& a = icon.quad.corners[0];
    const Vertex& b = icon.quad.corners[2];
    // The middle of two opposite corners is compared, so icons of different sizes pass the same
    // check.
    EXPECT_FLOAT_EQ((a.x + b.x) / 2, 718) << "centred on the item box";
    EXPECT_FLOAT_EQ((a.y + b.y) / 2, 563);
  }
}

TEST_F(StatusPanelTest, TheCursorShowsOnceTheMouseHasMovedInPlay) {
  Start();
  const std::size_t still = DrawnFrame().size();
  input.SetMouseMoved(true);
  const std::vector<RecordedCommand> moved = DrawnFrame();
  ASSERT_EQ(moved.size(), still + 1);
  EXPECT_FLOAT_EQ(moved.back().quad.corners[0].x, input.CursorX());
  EXPECT_FLOAT_EQ(moved.back().quad.corners[0].y, input.CursorY());
}

TEST_F(StatusPanelTest, OnTheLastLevelOfAPackTheStripFadesWithTheLevel) {
  Start();
  // Zero ticks draw the frame without moving the fade on.
  const uint32_t lit = DrawnFrame(0)[0].quad.corners[0].colour;
  EXPECT_EQ(lit, 0xFFFFFFFFu) << "the level fades in under a lit strip";
  hud.Reset();
  shell.LastLevelOfPack = true;
  const uint32_t dark = DrawnFrame(0)[0].quad.corners[0].colour;
  // The mask drops the alpha byte, so an opaque black such as 0xFF000000 passes.
  EXPECT_EQ(dark & 0xFFFFFF, 0u) << "brightness follows the fade, here at its start";
  EXPECT_EQ(renderer.Brightness(), 100) << "and is given back for what is drawn next";
}

TEST_F(StatusPanelTest, AMissingCursorStopsTheStartButThePanelsStillWork) {
  folder.Remove("Data/menu/Cursor.dds");
  EXPECT_EQ(hud.Init(), kFail);
  hud.Reset();
  EXPECT_EQ(hud.EscapeButton(0), nullptr) << "nothing after the cursor is loaded";
  EXPECT_TRUE(DrawnFrame().empty());
  FadeIn();
  Tap(kEscapeKey);
  EXPECT_TRUE(hud.EscapePanel().open);
  // The second Escape waits until the panel has settled, so it is not sent during the opening
  // movement.
  ASSERT_TRUE(RunUntil([&] { return hud.EscapePanel().settled; }));
  Tap(kEscapeKey);
  ASSERT_TRUE(RunUntil([&] { return !hud.EscapePanel().open; })) << "never stuck paused";
  EXPECT_FALSE(shell.GamePaused);
}

TEST_F(StatusPanelTest, AMissingPanelPictureLeavesThePanelInvisibleButWorking) {
  folder.Remove("Data/Game/interface/Panel_Esc.dds");
  // Unlike the cursor, this picture is optional: Init goes on past it, so the button asked for
  // below is still loaded.
  EXPECT_EQ(hud.Init(), kOk);
  hud.Reset();
  OpenEscapePanel();
  EXPECT_TRUE(shell.GamePaused);
  EXPECT_NE(hud.EscapeButton(4), nullptr);
}

}  // namespace
}  // namespace vantrel::testing
