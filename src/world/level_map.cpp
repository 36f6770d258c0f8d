// The level map's pictures, its preparation of each level and its clouds' life.
#include "world/level_map.h"

#include <string>

#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr std::string_view kLevelIni = "Data\\Config\\Level.ini";
constexpr std::string_view kLevelSection = "LEVEL";
// Source rectangle as left, top, right, bottom: the first 40 by 40 cell at the picture's top-left
// corner.
constexpr int32_t kFirstCell[4] = {0, 0, 40, 40};  // ladders and bars use their first cell
// On the 0..255 scale of Cloud::opacity. A layer set to 0 shows no clouds at all, since
// CloudSky::Move drops them before they are drawn.
constexpr int kDefaultCloudOpacity = 3;

// Loads pictures in order; after the first failure every further load is skipped and the
// failure is logged once.
class PictureLoader {
 public:
  PictureLoader(Renderer& renderer, platform::Log& log) : renderer_(renderer), log_(log) {}

  void Sheet(SpriteSheet& sheet, const std::string& path) {
    if (!failed_ && LoadSpriteSheet(renderer_, sheet, path) != kOk) Fail(path);
  }
  void Picture(Texture& texture, const std::string& path, const int32_t* sourceRect = nullptr) {
    if (!failed_ && LoadTexture(renderer_, texture, path, sourceRect) != kOk) Fail(path);
  }
  // The animation's settings come from the ini file, so a failure is logged with that file's path
  // rather than a picture's.
  void Anim(Animation& animation, std::string_view prefix) {
    if (failed_) return;
    if (LoadAnimation(renderer_, animation, kLevelSection, prefix, kLevelIni) != kOk) {
      Fail(std::string(kLevelIni));
    }
  }
  bool Failed() const { return failed_; }

 private:
  void Fail(const std::string& path) {
    failed_ = true;
    log_.Write("LevelMap: the level's pictures stop at %s; the level is not drawn whole\n",
               path.c_str());
  }

  Renderer& renderer_;
  platform::Log& log_;
  bool failed_ = false;
};

}  // namespace

LevelMap::LevelMap(WorldContext& context) : context_(&context) {}

// Pictures go back through the context's renderer, so the context must still be alive here. A map
// made by the default constructor has no context and nothing to give back.
LevelMap::~LevelMap() {
  if (context_ != nullptr) ReleasePictures();
}

// Reads the context unchecked: callers test context_ for null first.
bool LevelMap::HasClouds() const {
  const int world = context_->shell.CurrentWorld;
  return world == 0 || world == 1;
}

int LevelMap::Init() {
  if (context_ == nullptr) return kFail;
  // The old pictures go back before loading overwrites their handles, so Init can run again for
  // another world.
  Release();
  const int loaded = LoadPictures(context_->shell.CurrentWorld);
  // The pictures only draw the level: its border, respawn cells and bonus cells are needed even
  // when one is missing, or the level would play on what the last one left behind.
  Restart();
  return loaded == kOk ? kOk : kFail;
}

int LevelMap::LoadPictures(int world) {
  LevelMapPictures& p = pictures_;
  PictureLoader load(context_->renderer, context_->log);
  load.Sheet(p.ice[0], "Data\\Game\\Worlds\\Common\\Ice1.dds");
  load.Sheet(p.ice[1], "Data\\Game\\Worlds\\Common\\Ice2.dds");
  load.Anim(p.iceAnimation, "Ice");
  // World 0 draws from folder "1", worlds 1 and 2 from "2" and "3".
  const std::string folder = "Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\";
  load.Picture(p.backBackground, folder + "BackGround\\BackGround1.dds");
  load.Picture(p.frontBackground, folder + "BackGround\\BackGround2.dds");
  load.Picture(p.block, folder + "Blocks\\Block.tga");
  load.Picture(p.block2, folder + "Blocks\\Block2.tga");
  load.Picture(p.concrete, folder + "Blocks\\Concrete.tga");
  load.Picture(p.ladder, folder + "Blocks\\Ladder.tga", kFirstCell);
  load.Picture(p.ladderKnob, folder + "Blocks\\Ladder_Knob.tga");
  load.Picture(p.bar, folder + "Blocks\\HBar.tga", kFirstCell);
  load.Picture(p.barKnob, folder + "Blocks\\HBar_Knob.dds");
  if (HasClouds()) {
    for (int k = 0; k < CloudSky::kLayers; ++k) {
      load.Sheet(p.clouds[k], folder + "BackGround\\Cloud" + std::to_string(k + 1) + ".dds");
    }
    // The animation is loaded into a local first, so the sky keeps its previous animation and
    // opacities when any load, this one included, has failed.
    Animation cloud;
    load.Anim(cloud, "Cloud");
    if (load.Failed()) return kFail;
    sky_.SetAnimation(cloud);
    std::array<int, CloudSky::kLayers> opacities{};
    for (int k = 0; k < CloudSky::kLayers; ++k) {
      // Keys count from 1: k = 0 reads CloudsAlpha1, the near layer's opacity.
      const std::string key = "CloudsAlpha" + std::to_string(k + 1);
      opacities[k] =
          platform::GetPrivateProfileIntA(kLevelSection, key, kDefaultCloudOpacity, kLevelIni);
    }
    sky_.SetOpacities(opacities);
  }
  return load.Failed() ? kFail : kOk;
}

void LevelMap::Restart() {
  if (context_ == nullptr) return;
  LevelGrids& grids = context_->grids;
  // Comes first because the block frames and glints below are derived from the grids it prepares.
  PrepareLevel(grids, context_->random);
  // A level (re)start begins with nothing collected or carried, and counts toward the next
  // life bonus.
  GameState& game = context_->game;
  game.GemsLeft = 0;
  game.HeldItem = 0;
  ++game.LevelsSinceLife;

  // Worked out only here, not while holes open and close, so DrawHoles can still look up the frame
  // of the block that is sinking.
  ComputeTileFrames(grids.Level, tileFrames_);
  glints_.clear();
  for (const IceGlintSeed& seed : grids.IceGlints) {
    // Each glint gets its own copy of the animation, so each one flashes and rewinds
    // independently.
    glints_.push_back(IceGlint{seed.x, seed.y, seed.waitTimer, seed.sheet, pictures_.iceAnimation});
  }
  // Simulates 1000 steps of 3 ticks, 3000 in all. A near cloud at 0.6 pixels per tick covers 1800
  // pixels in that time, more than the 1450 from its start at -300 to the edge at 1150.
  if (HasClouds()) sky_.WarmUp(context_->random);
}

void LevelMap::Update() {
  if (context_ == nullptr || !HasClouds()) return;
  const double step = context_->shell.FrameStep;
  // Spawning before moving lets a new cloud drift in the frame it appears, and lets Move drop a
  // fully transparent one before it is drawn.
  sky_.Spawn(step, context_->random);
  sky_.Move(step);
}

void LevelMap::Release() {
  if (context_ == nullptr) return;
  ReleasePictures();
  glints_.clear();
  // Empties only the cloud lists; the layers' timers, animation and opacities stay.
  sky_.Clear();
}

void LevelMap::ReleasePictures() {
  Renderer& renderer = context_->renderer;
  LevelMapPictures& p = pictures_;
  for (SpriteSheet& sheet : p.ice) ReleaseSpriteSheet(renderer, sheet);
  for (SpriteSheet& sheet : p.clouds) ReleaseSpriteSheet(renderer, sheet);
  // Textures are listed by hand: one added to LevelMapPictures must be added here too, or the
  // reset below forgets its handle without releasing it.
  for (Texture* texture : {&p.backBackground, &p.frontBackground, &p.block, &p.block2, &p.concrete,
                           &p.ladder, &p.ladderKnob, &p.bar, &p.barKnob}) {
    ReleaseTexture(renderer, *texture);
  }
  // Forgets the released handles, so a later Release or the destructor does not hand them back
  // twice; it also clears iceAnimation.
  p = LevelMapPictures();
}

}  // namespace vantrel
