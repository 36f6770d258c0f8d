// The typed codes in play: what each does, once per typing, also while a panel holds the game.
#include "hud/cheat_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "hud_fixture.h"

namespace vantrel::testing {
namespace {

// Types letters into the input device and runs CheckWorldCodes on them, then reads the result from
// the lives, the gems left, the game's flags and the cheat sound. Type only queues keys; nothing
// happens until Check, whose flag picks words or single debug keys. The last test hands Check to
// the world and lets Update call it.
class CheatCodesTest : public HudTest {
 protected:
  // As the shell's key handling puts every key pressed in play into the typed keys.
  void Type(const std::string& text) {
    for (char c : text) input.PushTypedKey(c);
  }
  void Check(bool debugCheats = false) { CheckWorldCodes(input, sound, shell, game, debugCheats); }
};

TEST_F(CheatCodesTest, EachWordActsOnceWithTheCheatSound) {
  shell.Lives = 3;
  game.GemsLeft = 4;
  // The extra X in front shows that keys typed before a word do not spoil the match.
  Type("XEXTRAHEARTS");
  Check();
  Check();
  EXPECT_EQ(shell.Lives, 4) << "a match clears the typed keys";
  Type("EXTRAHEARTS");
  Check();
  EXPECT_EQ(shell.Lives, 5);
  Type("DOORFREE");
  Check();
  EXPECT_EQ(game.GemsLeft, 0);
  Type("MAXIPLUMBO");
  Check();
  EXPECT_TRUE(game.Invulnerable);
  Type("MAXIPLUMBO");
  Check();
  EXPECT_FALSE(game.Invulnerable);
  // Two EXTRAHEARTS, one DOORFREE and two MAXIPLUMBO make five; the Check without new keys adds
  // none.
  EXPECT_EQ(sound.Count(SoundEffect::kCheat), 5);
  EXPECT_TRUE(sound.Playing(SoundEffect::kCheat));
}

TEST_F(CheatCodesTest, DebugKeysReplaceTheWords) {
  shell.Lives = 0;
  for (int press = 0; press < 5; ++press) {
    Type("L");
    Check(true);
  }
  EXPECT_EQ(shell.Lives, 5);
  Type("1");
  Check(true);
  EXPECT_TRUE(game.ForceLife);
  game.GemsLeft = 3;
  Type("O");
  Check(true);
  EXPECT_EQ(game.GemsLeft, 0);
  Type("G");
  Check(true);
  EXPECT_TRUE(game.Invulnerable);
  Type("EXTRAHEARTS");
  Check(true);
  EXPECT_EQ(shell.Lives, 5) << "the words mean nothing in debug mode";
  Type("L");
  Check();
  EXPECT_EQ(shell.Lives, 5) << "nor the debug keys without it";
  // Five L, then 1, O and G make eight.
  EXPECT_EQ(sound.Count(SoundEffect::kCheat), 8);
}

TEST_F(CheatCodesTest, TheWorldTestsCodesAlsoWhileAPanelHoldsTheGame) {
  world.SetWorldCodeCheck([this] { Check(); });
  shell.Lives = 2;
  shell.GamePaused = true;
  shell.FrameStep = 0;
  Type("EXTRAHEARTS");
  world.Update();
  EXPECT_EQ(shell.Lives, 3);
}

}  // namespace
}  // namespace vantrel::testing
