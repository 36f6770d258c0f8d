// The shared random generator repeats the classic C runtime's sequence.
#include "platform/random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(GameRandomTest, SeedOneGivesTheClassicSequence) {
  GameRandom random(1);
  EXPECT_EQ(random.Next(), 41);
  EXPECT_EQ(random.Next(), 18467);
  EXPECT_EQ(random.Next(), 6334);
  EXPECT_EQ(random.Next(), 26500);
  EXPECT_EQ(random.Next(), 19169);
}

TEST(GameRandomTest, SameSeedSameRunAndValuesStayInRange) {
  GameRandom a(12345);
  GameRandom b(12345);
  for (int i = 0; i < 10000; ++i) {
    const int value = a.Next();
    ASSERT_EQ(value, b.Next());
    ASSERT_GE(value, 0);
    ASSERT_LE(value, GameRandom::kMax);
  }
}

}  // namespace
}  // namespace platform
