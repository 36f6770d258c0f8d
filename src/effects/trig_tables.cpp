// The shared sine and cosine tables.
#include "effects/trig_tables.h"

#include <cmath>

namespace vantrel {

// Keeps both tables in one block, sine first and cosine 360 entries later, built once on the first
// request; SinTable and CosTable return pointers into it.
void FillTrigTables(TrigTableStore& store) {
  float* sine = store.data();
  float* cosine = store.data() + kTableDegrees;
  for (int i = 0; i < kTableDegrees; ++i) {
    const double a = i * 3.14159 * 0.005555555555555556;
    cosine[i] = static_cast<float>(std::cos(a));
    sine[i] = static_cast<float>(std::sin(a));
  }
  // Computed with 3.14159, which is slightly below pi, cos 90 would come out near 0.0000013.
  cosine[90] = 0;
  cosine[270] = 0;
  sine[180] = 0;
}

namespace {

const TrigTableStore& Tables() {
  static const TrigTableStore tables = [] {
    TrigTableStore store{};
    FillTrigTables(store);
    return store;
  }();
  return tables;
}

}  // namespace

const float* SinTable() {
  return Tables().data();
}
const float* CosTable() {
  return Tables().data() + kTableDegrees;
}

}  // namespace vantrel
