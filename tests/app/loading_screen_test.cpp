// The loading screen's pictures: the pair of the world being loaded is drawn, and only the pair
// on the screen is held.
#include "app/loading_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "level/shell_state.h"
#include "platform/log.h"
#include "render/image_decoder.h"
#include "render/recording_backend.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

// Draws the loading screen into a recording renderer and checks which picture files its textures
// hold. Each draw starts from an empty command list, so the quads searched afterwards belong to
// that draw alone. The shell state picks the pair, and the two checks then look for its halves
// among the held textures and the drawn quads.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() { EXPECT_EQ(renderer_.InitD3D(800, 600, 32, 0), kOk); }

  int TexturesHolding(const std::string& file) {
    return testing::TexturesHolding(renderer_.Recording(), file);
  }
  // Whether a quad of the last frame drew a texture holding `file`'s picture.
  bool Drew(const std::string& file) {
    DecodedImage picture;
    std::string error;
    if (!ReadImage(file, picture, error)) return false;
    for (const RecordedCommand& command : renderer_.Recording().Quads()) {
      const RecordedTexture* texture = renderer_.Recording().FindTexture(command.state.texture);
      // Compares the picture's first and last pixels, stepping by the texture's own width because
      // it may be wider than the picture: for a 3x2 picture in a texture 4 wide, texel 1*4+2=6 is
      // matched with pixel 5.
      if (texture != nullptr && texture->width >= picture.width &&
          texture->pixels[0] == picture.pixels[0] &&
          texture->pixels[static_cast<size_t>(picture.height - 1) * texture->width + picture.width -
                          1] ==
              picture.pixels[static_cast<size_t>(picture.height) * picture.width - 1]) {
        return true;
      }
    }
    return false;
  }
  void Draw() {
    renderer_.Recording().ClearCommands();
    loading_.ShowLoadingStage(8);
  }

  testing::ProgramFolderCopy folder_;
  platform::Log log_;
  RecordingRenderer renderer_{log_};
  ShellState shell_;
  // Must stay below shell_ and renderer_: members are built in declaration order.
  LoadingScreen loading_{shell_, renderer_};
};

std::string Pair(int pair, int half) {
  return "data\\menu\\loading" + std::to_string(pair) + "_" + std::to_string(half) + ".dds";
}

TEST_F(LoadingScreenTest, OnlyThePairOnTheScreenIsHeld) {
  loading_.LoadLoadingImages();
  for (int pair = 0; pair < LoadingScreen::kPairs; ++pair) {
    EXPECT_EQ(TexturesHolding(Pair(pair, 1)), 0) << "nothing is read before it is shown";
  }
  shell_.LevelStartPending = true;
  // Out of order, so the pairs shown are 2, 1, 3 and each change must drop the previous pair.
  for (int world : {1, 0, 2}) {
    SCOPED_TRACE(world);
    shell_.CurrentWorld = world;
    Draw();
    for (int pair = 0; pair < LoadingScreen::kPairs; ++pair) {
      const int held = pair == world + 1 ? 1 : 0;
      EXPECT_EQ(TexturesHolding(Pair(pair, 1)), held) << pair;
      EXPECT_EQ(TexturesHolding(Pair(pair, 2)), held) << pair;
    }
    EXPECT_TRUE(Drew(Pair(world + 1, 1)));
    EXPECT_TRUE(Drew(Pair(world + 1, 2)));
  }
  loading_.ReleaseLoadingImages();
  EXPECT_EQ(TexturesHolding(Pair(3, 1)), 0);
  // World 2 is still pending here, so this draw would ask for pair 3 again.
  Draw();
  EXPECT_EQ(TexturesHolding(Pair(3, 1)), 0) << "released pictures stay away until loaded again";
}

}  // namespace
}  // namespace vantrel
