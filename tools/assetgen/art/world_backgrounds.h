// The two parallax layers behind each world's level and the clouds that drift across them.
#pragma once

#include "assetgen/image.h"

namespace vantrel::assetgen {

// The far layer: sky or cave wall and distant scenery, opaque. It scrolls at an eighth of the
// camera across and a sixth down, so a 1600 by 1200 level shows at most 900 by 700 of it.
Image DrawFarBackground(int world, int width, int height);

// The near layer: hills, ruins or ice, transparent above them. It scrolls at a quarter across
// and a third down, so at most 1000 by 800 of it shows; its scenery rises from about the lower
// half so that a level that never scrolls still shows it along the bottom of the screen.
Image DrawNearBackground(int world, int width, int height);

// One of three cloud shapes (variant 0..2), soft-edged and lit from the top left.
Image DrawCloud(int world, int variant, int width, int height);

}  // namespace vantrel::assetgen
