// The shared sine and cosine tables.
#include "effects/trig_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

TEST(TrigTablesTest, ExactZerosAndTheGamesPi) {
  const float* sine = SinTable();
  const float* cosine = CosTable();
  EXPECT_EQ(cosine[90], 0.0f);
  EXPECT_EQ(cosine[270], 0.0f);
  EXPECT_EQ(sine[180], 0.0f);
  EXPECT_EQ(sine[0], 0.0f);
  EXPECT_EQ(cosine[0], 1.0f);
  // The angle is taken with 3.14159, not full pi: sin 360 - 1 degree differs from the true one.
  for (int d : {1, 30, 45, 89, 91, 179, 181, 269, 271, 359}) {
    const double a = d * 3.14159 * 0.005555555555555556;
    EXPECT_EQ(sine[d], static_cast<float>(std::sin(a))) << d;
    EXPECT_EQ(cosine[d], static_cast<float>(std::cos(a))) << d;
  }
  EXPECT_NE(sine[359], static_cast<float>(std::sin(359 * M_PI / 180)));
  // Unrounded, the three zeros would be small non-zero values.
  EXPECT_NE(std::cos(90 * 3.14159 * 0.005555555555555556), 0.0);
}

TEST(TrigTablesTest, CosineFollowsTheSineInOneStore) {
  EXPECT_EQ(SinTable() + kTableDegrees, CosTable());
  TrigTableStore store{};
  FillTrigTables(store);
  for (int d = 0; d < kTableDegrees; ++d) {
    EXPECT_EQ(store[d], SinTable()[d]);
    EXPECT_EQ(store[kTableDegrees + d], CosTable()[d]);
  }
}

}  // namespace
}  // namespace vantrel
