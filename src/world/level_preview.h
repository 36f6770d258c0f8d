// A whole level in miniature, ten pixels a cell, centred in a fixed box: the menu's level
// selection shows the chosen level with it, the in-game level map panel the running one with its
// gems and the hero. It keeps its own copy of the level's two layers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "progress/level_record.h"
#include "render/texture.h"

namespace vantrel {

class Renderer;
struct LevelGrids;
struct ShellState;

class LevelPreview {
 public:
  static constexpr int kWorlds = 3;
  static constexpr int kFrames = 16;  // block and concrete frames, side by side in their picture
  static constexpr int kGemKinds = 6;

  // The pictures of one world.
  struct WorldPictures {
    std::array<Texture, kFrames> block;
    std::array<Texture, kFrames> concrete;
    Texture ice, ladder, hbar, teleport, key;
    std::array<Texture, kGemKinds> gems;
  };

  // The animations advance by the shell's PanelStep, so they keep moving while the game is paused.
  // Both must outlive the preview.
  LevelPreview(Renderer& renderer, const ShellState& shell);
  ~LevelPreview();
  LevelPreview(const LevelPreview&) = delete;
  LevelPreview& operator=(const LevelPreview&) = delete;

  // Reads the box's place and loads every picture (worlds 1 to 3 in turn); kFail at the first
  // that fails to load (the loader has shown its message). Then prepares the empty copy.
  int Init();
  // Gives every picture back.
  void Release();

  // Shows another level: copies the layers, collects its exits and prepares it.
  void SetLevel(const LayerGrid& tileLayer, const LayerGrid& gemLayer, int world);
  // One fresh exit animation per exit cell, in reading order.
  void CollectExits();
  // The used area and every cell's block frame, from the copy's tiles.
  void Prepare();
  // Draws the copy with the box moved by (offsetX, offsetY), at opacity `alpha` (0..255): the
  // level's cells first, then exits, the hero start and items over them.
  void Draw(int offsetX, int offsetY, int alpha);
  // The level map panel's three draws of the running level: the overview grid, the gems alone,
  // then the hero's cell with the gems, over an area that holds the level's tiles, every gem and
  // the hero wherever they are. The copy keeps the used area, frames and exit animations of its
  // last Prepare.
  void DrawRunningLevel(const LevelGrids& grids, int world, int alpha);

  LayerGrid tiles{};
  LayerGrid gems{};
  std::array<int32_t, kCells> frames{};
  int32_t world = 0;
  int32_t cellSize = 10;  // pixels
  int32_t colMin = -1;    // used area: the first and last column and row with a non-zero tile
  int32_t colMax = -1;
  int32_t rowMin = -1;
  int32_t rowMax = -1;
  int32_t boxX = 600;  // top-left of the 400 by 300 box
  int32_t boxY = 600;

  const WorldPictures& Pictures(int index) const { return worlds_[index]; }
  const Texture& BombPicture() const { return bomb_; }
  const Texture& FakeHeroPicture() const { return fakeHero_; }
  const Texture& TrapPicture() const { return trap_; }
  const SpriteSheet& HeroSheet() const { return heroSheet_; }
  const SpriteSheet& ExitSheet() const { return exitSheet_; }
  const std::vector<Animation>& ExitAnimations() const { return exitAnimations_; }
  const Animation& HeroAnimation() const { return heroAnimation_; }

 private:
  int LoadPictures();
  // Widens the used area to hold every non-empty cell of `layer`.
  void Include(const LayerGrid& layer);
  void DrawCell(const WorldPictures& pictures, int column, int row, double x, double y,
                uint32_t colour);
  void DrawMarker(const WorldPictures& pictures, int column, int row, double x, double y,
                  uint32_t colour, std::size_t& exitsSeen);

  Renderer& renderer_;
  const ShellState& shell_;
  Texture bomb_, fakeHero_, trap_;
  SpriteSheet heroSheet_;
  Animation heroAnimation_;
  SpriteSheet exitSheet_;
  Animation exitAnimation_;  // as loaded: each exit gets a copy
  std::vector<Animation> exitAnimations_;
  Animation sharedExitAnimation_;  // for exit cells beyond those collected
  std::array<WorldPictures, kWorlds> worlds_;
};

}  // namespace vantrel
