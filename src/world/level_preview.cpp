// The level in miniature.
#include "world/level_preview.h"

#include <string>

#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "platform/ini_file.h"
#include "render/animation.h"
#include "render/renderer.h"
#include "world/level_map_frames.h"

namespace vantrel {

namespace {

// Loads the miniature pictures of three worlds and draws a level from its own copy of the tile and
// gem grids. Init loads the pictures first; SetLevel then replaces the copy, collects the exits
// and prepares the used area and block frames that Draw reads. Draw walks that area twice, with
// DrawCell for ground and gems and DrawMarker for exits, hero and items. DrawRunningLevel reuses
// Draw by swapping the grids and the area under it.
constexpr std::string_view kMenuSurfaces = "data\\config\\menusurfaces.ini";
constexpr int kDefaultBoxPosition = 600;
constexpr int kBoxColumns = 40;  // the box is a whole level wide and high
constexpr int kBoxRows = 30;
constexpr int kPanelOffsetX = -107;  // where the level map panel shows the box
constexpr int kPanelOffsetY = -23;
constexpr double kMarkerShiftX = 4;  // pixels: exits, the hero and items sit a little right...
constexpr double kExitShiftY = 4;    // ... and exits a little lower

// A range test, so it depends on how the tile codes are numbered: a new code placed between
// kTileBlock and kTileFalseBlock would join without a change here.
bool Joins(int code) {
  return code >= kTileBlock && code <= kTileFalseBlock;
}

std::string WorldFolder(int world) {
  return "data\\menu\\previewworlds\\" + std::to_string(world + 1) + "\\";
}

// Loads in order and stops at the first failure, so Init reads as the list of pictures.
class PreviewLoader {
 public:
  explicit PreviewLoader(Renderer& renderer) : renderer_(renderer) {}
  void Picture(Texture& texture, const std::string& path, const int32_t* source = nullptr) {
    if (result_ == kOk) result_ = LoadTexture(renderer_, texture, path, source);
  }
  void Frames(std::array<Texture, LevelPreview::kFrames>& frames, const std::string& path) {
    for (int i = 0; i < LevelPreview::kFrames; ++i) {
      // Left, top, right and bottom of one frame: frame 3 is cut from x 30 to 40 of the same
      // picture.
      const int32_t source[4] = {10 * i, 0, 10 * i + 10, 10};
      Picture(frames[i], path, source);
    }
  }
  void Sheet(SpriteSheet& sheet, Animation& animation, const std::string& path,
             std::string_view section, std::string_view name) {
    if (result_ == kOk) result_ = LoadSpriteSheet(renderer_, sheet, path);
    if (result_ == kOk) result_ = LoadAnimation(renderer_, animation, section, name, kMenuSurfaces);
  }
  int Result() const { return result_; }

 private:
  Renderer& renderer_;
  int result_ = kOk;
};

}  // namespace

LevelPreview::LevelPreview(Renderer& renderer, const ShellState& shell)
    : renderer_(renderer), shell_(shell) {}

LevelPreview::~LevelPreview() {
  Release();
}

// Loading comes first because CollectExits copies exitAnimation_. After a failure, pictures
// already loaded stay held until Release or the destructor.
int LevelPreview::Init() {
  cellSize = 10;
  boxX = platform::GetPrivateProfileIntA("LevPos", "Xpos", kDefaultBoxPosition, kMenuSurfaces);
  boxY = platform::GetPrivateProfileIntA("LevPos", "Ypos", kDefaultBoxPosition, kMenuSurfaces);
  if (LoadPictures() != kOk) return kFail;
  CollectExits();
  Prepare();
  return kOk;
}

int LevelPreview::LoadPictures() {
  PreviewLoader load(renderer_);
  const std::string common = "data\\menu\\previewworlds\\common\\";
  load.Picture(bomb_, common + "bomb.dds");
  load.Picture(fakeHero_, common + "fakehero.dds");
  load.Picture(trap_, common + "trap.dds");
  load.Sheet(heroSheet_, heroAnimation_, common + "hero.dds", "HEROAPPEAR", "Appear");
  load.Sheet(exitSheet_, exitAnimation_, common + "exit.dds", "EXITANIM", "Exit");
  for (int w = 0; w < kWorlds; ++w) {
    WorldPictures& pictures = worlds_[w];
    const std::string folder = WorldFolder(w);
    load.Frames(pictures.block, folder + "block1.tga");
    load.Frames(pictures.concrete, folder + "concrete.tga");
    load.Picture(pictures.ice, folder + "ice.tga");
    load.Picture(pictures.ladder, folder + "ladder.tga");
    load.Picture(pictures.hbar, folder + "hbar.tga");
    load.Picture(pictures.teleport, folder + "teleport.tga");
    load.Picture(pictures.key, folder + "key.dds");
    for (int g = 0; g < kGemKinds; ++g) {
      load.Picture(pictures.gems[g], folder + "gem" + std::to_string(g + 1) + ".tga");
    }
  }
  // exitAnimation_ itself is never drawn and stays as loaded for CollectExits to copy.
  // heroAnimation_ is drawn directly, so it runs on from one level to the next.
  sharedExitAnimation_ = exitAnimation_;
  return load.Result();
}

void LevelPreview::Release() {
  for (Texture* texture : {&bomb_, &fakeHero_, &trap_}) ReleaseTexture(renderer_, *texture);
  ReleaseSpriteSheet(renderer_, heroSheet_);
  ReleaseSpriteSheet(renderer_, exitSheet_);
  for (WorldPictures& pictures : worlds_) {
    for (Texture& texture : pictures.block) ReleaseTexture(renderer_, texture);
    for (Texture& texture : pictures.concrete) ReleaseTexture(renderer_, texture);
    for (Texture* texture :
         {&pictures.ice, &pictures.ladder, &pictures.hbar, &pictures.teleport, &pictures.key}) {
      ReleaseTexture(renderer_, *texture);
    }
    for (Texture& texture : pictures.gems) ReleaseTexture(renderer_, texture);
  }
}

void LevelPreview::SetLevel(const LayerGrid& tileLayer, const LayerGrid& gemLayer, int index) {
  tiles = tileLayer;
  gems = gemLayer;
  world = index;
  CollectExits();
  Prepare();
}

// Walks row by row, left to right, exactly as Draw does, because DrawMarker pairs the n-th exit it
// meets with the n-th animation here. Clearing first makes every exit start afresh.
void LevelPreview::CollectExits() {
  exitAnimations_.clear();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint16_t code = tiles[CellIndex(column, row)];
      if (code == kTileExit || code == kTileLockedExit) exitAnimations_.push_back(exitAnimation_);
    }
  }
}

// Only ever widens, so the caller sets the four bounds to -1 first and may then add several
// layers. An empty layer changes nothing.
void LevelPreview::Include(const LayerGrid& layer) {
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (layer[CellIndex(column, row)] == kTileEmpty) continue;
      // No column is below -1, so a plain minimum would never leave it; the negative test lets the
      // first cell set it. Cells in columns 3 and 7 give colMin 3 and colMax 7.
      if (colMin < 0 || column < colMin) colMin = column;
      if (column > colMax) colMax = column;
      if (rowMin < 0 || row < rowMin) rowMin = row;
      if (row > rowMax) rowMax = row;
    }
  }
}

void LevelPreview::Prepare() {
  colMin = colMax = rowMin = rowMax = -1;
  Include(tiles);
  const auto joined = [this](int column, int row) { return Joins(tiles[CellIndex(column, row)]); };
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // The side edges wrap: column 0 joins column 39 of its row, and the other way round.
      const int left = column == 0 ? kColumns - 1 : column - 1;
      const int right = column == kColumns - 1 ? 0 : column + 1;
      // The row tests come first and keep the lookups inside the grid, so the top row has nothing
      // above it and the bottom row nothing below.
      frames[CellIndex(column, row)] =
          FrameOfSides(row > 0 && joined(column, row - 1), joined(left, row), joined(right, row),
                       row < kRows - 1 && joined(column, row + 1));
    }
  }
}

void LevelPreview::Draw(int offsetX, int offsetY, int alpha) {
  if (colMin < 0 || rowMin < 0) return;  // nothing in the level
  // An index outside the three worlds falls back to the first world's pictures.
  const WorldPictures& pictures = worlds_[world >= 0 && world < kWorlds ? world : 0];
  // Opacity goes in the top byte over white: 128 gives 0x80FFFFFF. Only the low 8 bits count, so
  // 256 would draw as 0.
  const uint32_t colour = static_cast<uint32_t>(alpha & 0xFF) << 24 | 0x00FFFFFFu;
  // The used area centred in the box; odd sizes leave the extra cell on the right or below.
  const int left = boxX + offsetX + cellSize * ((kBoxColumns - (colMax - colMin)) / 2);
  // rowMax - rowMin is one less than the number of rows. Rows 4 to 13 give (30 - 9) / 2 = 10, so
  // with 10-pixel cells the ten rows start 100 pixels down the box and end 100 above its bottom.
  const int top = boxY + offsetY + cellSize * ((kBoxRows - (rowMax - rowMin)) / 2);
  // Markers are moved 4 pixels right and can reach into the next cell, which is painted later in
  // the same walk; a second pass keeps them above the blocks.
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t exitsSeen = 0;
    for (int row = rowMin; row <= rowMax; ++row) {
      for (int column = colMin; column <= colMax; ++column) {
        const double x = left + cellSize * (column - colMin);
        const double y = top + cellSize * (row - rowMin);
        if (pass == 0) {
          DrawCell(pictures, column, row, x, y, colour);
        } else {
          DrawMarker(pictures, column, row, x, y, colour, exitsSeen);
        }
      }
    }
  }
}

void LevelPreview::DrawCell(const WorldPictures& pictures, int column, int row, double x, double y,
                            uint32_t colour) {
  const int index = CellIndex(column, row);
  const uint16_t code = tiles[index];
  // A gem shows only where nothing covers it.
  if (code == kTileEmpty && IsGem(gems[index])) {
    renderer_.DrawSprite(pictures.gems[gems[index] - kGemFirst], x, y, 0, 0, colour);
  }
  // frames is a public, signed array, so a value outside 0 to 15 falls back to frame 0 instead of
  // indexing past the pictures.
  const int frame = frames[index] >= 0 && frames[index] < kFrames ? frames[index] : 0;
  switch (code) {
    case kTileBlock:
    case kTileBlock2:
    case kTileFalseBlock:
      renderer_.DrawSprite(pictures.block[frame], x, y, 0, 0, colour);
      break;
    case kTileConcrete:
      renderer_.DrawSprite(pictures.concrete[frame], x, y, 0, 0, colour);
      break;
    case kTileIce:
      // Ice has no joined frames of its own: the block's frame goes down first and the single ice
      // picture over it.
      renderer_.DrawSprite(pictures.block[frame], x, y, 0, 0, colour);
      renderer_.DrawSprite(pictures.ice, x, y, 0, 0, colour);
      break;
    case kTileLadder:
      renderer_.DrawSprite(pictures.ladder, x, y, 0, 0, colour);
      break;
    case kTileHBar:
      renderer_.DrawSprite(pictures.hbar, x, y, 0, 0, colour);
      break;
    default:
      if (IsTeleportIn(code) || IsTeleportOut(code)) {
        renderer_.DrawSprite(pictures.teleport, x, y, 0, 0, colour);
      }
      break;
  }
}

void LevelPreview::DrawMarker(const WorldPictures& pictures, int column, int row, double x,
                              double y, uint32_t colour, std::size_t& exitsSeen) {
  const uint16_t code = tiles[CellIndex(column, row)];
  const double step = shell_.PanelStep;
  switch (code) {
    case kTileExit:
    case kTileLockedExit: {
      // Exits the copy gained after collecting share one animation.
      Animation& animation =
          exitsSeen < exitAnimations_.size() ? exitAnimations_[exitsSeen] : sharedExitAnimation_;
      // Counts surplus exits too: with two collected animations, the first two exits take entries
      // 0 and 1 and a third takes the shared one.
      ++exitsSeen;
      renderer_.DrawAnimationFrame(exitSheet_, animation, x + kMarkerShiftX, y + kExitShiftY, step,
                                   1, 1, -1, 0, 1, 1, colour);
      break;
    }
    case kTileHeroStart:
      renderer_.DrawAnimationFrame(heroSheet_, heroAnimation_, x + kMarkerShiftX, y, step, 1, 1, -1,
                                   0, 1, 1, colour);
      break;
    case kPickupKey:
      renderer_.DrawSprite(pictures.key, x + kMarkerShiftX, y, 0, 1, colour);
      break;
    case kPickupTrap:
      renderer_.DrawSprite(trap_, x + kMarkerShiftX, y, 0, 1, colour);
      break;
    case kPickupBomb:
      renderer_.DrawSprite(bomb_, x + kMarkerShiftX, y, 0, 1, colour);
      break;
    case kPickupFakeHero:
      renderer_.DrawSprite(fakeHero_, x + kMarkerShiftX, y, 0, 1, colour);
      break;
    default:
      break;
  }
}

// Afterwards tiles holds HeroMark, gems holds GemMark and world the given index, so SetLevel must
// run before a plain Draw can show a chosen level again.
void LevelPreview::DrawRunningLevel(const LevelGrids& grids, int index, int alpha) {
  world = index;
  // The map's area holds every gem and the hero wherever they are now, also above the top floor
  // (a hero standing on it) or beside the level's blocks; the prepared area comes back after.
  const std::array<int32_t, 4> prepared = {colMin, colMax, rowMin, rowMax};
  // All three layers are included before the first Draw, so the three draws centre on one area and
  // line up.
  colMin = colMax = rowMin = rowMax = -1;
  Include(grids.PanelLevel);
  Include(grids.GemMark);
  Include(grids.HeroMark);
  tiles = grids.PanelLevel;
  Draw(kPanelOffsetX, kPanelOffsetY, alpha);
  // DrawCell shows a gem only on an empty tile, so emptying the tiles brings out every gem, also
  // those inside blocks.
  tiles.fill(kTileEmpty);
  gems = grids.GemMark;
  Draw(kPanelOffsetX, kPanelOffsetY, alpha);
  tiles = grids.HeroMark;
  Draw(kPanelOffsetX, kPanelOffsetY, alpha);
  colMin = prepared[0];
  colMax = prepared[1];
  rowMin = prepared[2];
  rowMax = prepared[3];
}

}  // namespace vantrel
