// A panel's zoom: from nothing past full size in a wobble that dies out, and its shrinking fade.
#include "hud/panel.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Steps a lone Panel by hand, first through its opening and then through its closing, checking
// size, opacity and the settled flag.
TEST(PanelTest, OpensWithADampedWobbleAndSettlesAtFullSizeAfterFiftyTicks) {
  Panel panel;
  panel.OpenPanel();
  EXPECT_EQ(panel.scale, 0);
  panel.StepPanel(1);
  EXPECT_LT(panel.scale, 0.1) << "starts near nothing";
  EXPECT_EQ(panel.alpha, 15);
  double largest = 0;
  for (int tick = 2; tick < 50; ++tick) {
    panel.StepPanel(1);
    largest = std::max(largest, panel.scale);
    EXPECT_FALSE(panel.settled) << "tick " << tick;
  }
  EXPECT_GT(largest, 1.1) << "overshoots full size";
  // 49 steps at 15 each would come to 735, so alpha has to stop at 255.
  EXPECT_EQ(panel.alpha, 255);
  panel.StepPanel(1);
  panel.StepPanel(1);
  EXPECT_TRUE(panel.settled);
  // An exact compare: after 51 steps the scale must be 1 itself, with no trace of the wobble.
  EXPECT_EQ(panel.scale, 1);
}

TEST(PanelTest, ClosingShrinksAndFadesOut) {
  Panel panel;
  panel.OpenPanel();
  // Sixty steps outlast the opening, so closing starts from full size and full alpha.
  for (int tick = 0; tick < 60; ++tick) panel.StepPanel(1);
  panel.ClosePanel();
  EXPECT_FALSE(panel.settled);
  panel.StepPanel(1);
  EXPECT_LT(panel.scale, 1);
  EXPECT_FALSE(panel.FadedOut());
  // One closing step is already taken, so 16 more make the 17.
  for (int tick = 0; tick < 16; ++tick) panel.StepPanel(1);
  EXPECT_TRUE(panel.FadedOut()) << "255 at 15 a tick: gone in 17 ticks";
  EXPECT_LT(panel.scale, 0.9);
}

}  // namespace
}  // namespace vantrel
