// Drawing of everything in a level that is not an object: the parallax background with its
// clouds, the ladders and hand bars, the blocks with their joined frames, the ice glints and the
// blocks of holes sinking into their cells. It also prepares each level before play.
#pragma once

#include <array>
#include <vector>

#include "level/game_object.h"
#include "render/texture.h"
#include "world/level_map_clouds.h"
#include "world/level_map_frames.h"

namespace vantrel {

struct WorldContext;

// A glint that flashes now and then on an ice cell.
struct IceGlint {
  double x = 0;  // world pixels: the glint's centre
  double y = 0;
  double waitTimer = 0;  // ticks until the next flash
  int sheet = 0;         // 0 "Ice1", 1 "Ice2"
  Animation animation;
};

// The current world's pictures of the map.
struct LevelMapPictures {
  std::array<SpriteSheet, 2> ice;  // "Ice1" and "Ice2"
  Animation iceAnimation;
  Texture backBackground;   // scrolls at an eighth of the camera across, a sixth down
  Texture frontBackground;  // a quarter across, a third down
  Texture block;            // codes 1, 4 and 5: 16 frames of 40 by 40 side by side
  Texture block2;           // code 2
  Texture concrete;         // code 3
  Texture ladder;
  Texture ladderKnob;
  Texture bar;
  Texture barKnob;
  std::array<SpriteSheet, CloudSky::kLayers> clouds;  // worlds 0 and 1 only
};

// The shell draws the three layers interleaved with the world's: map 0 (sky), map 1 (ladders and
// bars), world 1 (gems, bonuses, pickups), map 2 (blocks, so a gem inside a block is hidden),
// then the world's layers 0 and 2.
class LevelMap : public GameObject {
 public:
  // Draws from the context's camera and grids with its renderer; the context must outlive the map.
  explicit LevelMap(WorldContext& context);
  ~LevelMap() override;

  // At a level start that shows the loading screen, after the grids are filled: loads the
  // current world's pictures (ice first, clouds last; worlds 0 and 1 only have clouds), then
  // Restart. A picture that fails stops the load with kFail (its loader has said which); the
  // level is prepared all the same.
  int Init() override;
  // Once a frame, in worlds 0 and 1: new clouds, then the clouds move by the frame step.
  void Update() override;
  // Drawing goes through RenderLayer.
  void Render() override {}
  // 0: background and clouds; 1: ladders and bars; 2: blocks, glints and holes. Each layer is
  // shaken by screen-shake slot 0 and draws only the cells on or near the screen.
  virtual void RenderLayer(int layer);
  // After the grids are reloaded (restart, next level): prepares the level (used area, border,
  // bonus drop cells, empty cells), resets the level counters, computes the block frames, seeds
  // the ice glints and, in worlds 0 and 1, fills the sky.
  virtual void Restart();
  // Back to the menu or a pack change: gives back every picture and empties the lists.
  virtual void Release();

  const TileFrameGrid& TileFrames() const { return tileFrames_; }
  const std::vector<IceGlint>& Glints() const { return glints_; }
  const CloudSky& Sky() const { return sky_; }
  CloudSky& Sky() { return sky_; }
  const LevelMapPictures& Pictures() const { return pictures_; }

 protected:
  // For stand-ins that override every operation: the base then does nothing.
  LevelMap() = default;

 private:
  int LoadPictures(int world);
  void ReleasePictures();
  bool HasClouds() const;
  void DrawSky();
  void DrawClouds();
  // The front picture of the sky with its top-left corner at (x, y).
  void DrawFrontBackground(double x, double y);
  void DrawLaddersAndBars();
  void DrawBlocks();
  void DrawGlints();
  void DrawHoles();
  // The cell's top-left corner on the screen, and whether it lies on or near the screen.
  bool CellOnScreen(int column, int row, int& x, int& y) const;
  // Calls draw(column, row, x, y) for every cell on or near the screen, row by row.
  template <class Draw>
  void ForEachCellOnScreen(Draw draw);
  // A picture with its top-left corner at (x, y); nothing when it did not load.
  void DrawPicture(const Texture& picture, double x, double y, const int32_t* source = nullptr);

  WorldContext* context_ = nullptr;

  LevelMapPictures pictures_;
  TileFrameGrid tileFrames_{};
  std::vector<IceGlint> glints_;
  CloudSky sky_;
};

}  // namespace vantrel
