// The two monster groups of the object assets (the world's chaser and walker), loaded to match
// the monsters each level holds.
#include <string>

#include "actors/object_assets.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Where a world's monster kind keeps its values and pictures.
struct MonsterKind {
  // The file and section serve twice: the params reader takes the actor's numbers from them, and
  // the asset loader is pointed at the same pair before it loads the sprites.
  const char* iniFile;
  const char* section;
  // File names are appended to this text as they are. Without the final backslash, "Mummy" and
  // "Run.dds" would join into "MummyRun.dds".
  const char* folder;  // with its trailing backslash
};

// The index is the world number, from 0. The walker table below is indexed by the same number, but
// the range check in LoadMonsterSprites measures this table, so the two must keep the same length.
constexpr MonsterKind kChaserKinds[] = {
    {"Data\\Config\\Monster_Mummy.ini", "Mummy", "Data\\Game\\Monsters\\Mummy\\"},
    {"Data\\Config\\Monster_Cyclop.ini", "CYCLOP", "Data\\Game\\Monsters\\Cyclop\\"},
    {"Data\\Config\\Monster_Troll.ini", "TROLL", "Data\\Game\\Monsters\\Troll\\"},
};

// Worlds 1 and 2 share the second walker.
constexpr MonsterKind kWalkerKinds[] = {
    {"Data\\Config\\Monster_Stoneman.ini", "STONEMAN", "Data\\Game\\Monsters\\Stoneman\\"},
    {"Data\\Config\\Monster_Stoneman2.ini", "Stoneman2", "Data\\Game\\Monsters\\Stoneman2\\"},
    {"Data\\Config\\Monster_Stoneman2.ini", "Stoneman2", "Data\\Game\\Monsters\\Stoneman2\\"},
};

// Ties a name to the field it fills, so that one loop can load the whole set. The pointer to
// member needs a ChaserSprites object before it refers to an actual sprite.
struct NamedChaserSprite {
  const char* name;
  AnimatedSprite ChaserSprites::*member;
};

// Each name is both the picture's file name and the entry name given to the loader. For the first
// world "Run" loads Data\Game\Monsters\Mummy\Run.dds into sprites.Run. A new chaser sprite needs a
// row here, or LoadChaser passes it by.
constexpr NamedChaserSprite kChaserAnimations[] = {
    {"Appear", &ChaserSprites::Appear},
    {"Appear2", &ChaserSprites::Appear2},
    {"Run", &ChaserSprites::Run},
    {"Stand_Ground", &ChaserSprites::Stand_Ground},
    {"Stand_Ladder", &ChaserSprites::Stand_Ladder},
    {"Stand_HBar", &ChaserSprites::Stand_HBar},
    {"Fall", &ChaserSprites::Fall},
    {"ClimbSide", &ChaserSprites::ClimbSide},
    {"ClimbUp", &ChaserSprites::ClimbUp},
    {"ClimbDown", &ChaserSprites::ClimbDown},
    {"Scramble", &ChaserSprites::Scramble},
    {"Jump", &ChaserSprites::Jump},
    {"Teleport", &ChaserSprites::Teleport},
    {"Death", &ChaserSprites::Death},
    {"Trapped", &ChaserSprites::Trapped},
};

void LoadChaser(AssetLoader& load, const MonsterKind& kind, ChaserAssets& chaser) {
  chaser.params = ReadChaserParams(kind.iniFile, kind.section);
  // Selected before the loop because the Sprite calls pass an entry name but no file or section.
  load.UseSection(kind.iniFile, kind.section);
  for (const NamedChaserSprite& entry : kChaserAnimations) {
    const std::string image = std::string(kind.folder) + entry.name + ".dds";
    load.Sprite(chaser.sprites.*entry.member, image, entry.name);
  }
}

void LoadWalker(AssetLoader& load, const MonsterKind& kind, WalkerAssets& walker) {
  walker.params = ReadWalkerParams(kind.iniFile, kind.section);
  load.UseSection(kind.iniFile, kind.section);
  const std::string folder = kind.folder;
  load.Sprite(walker.sprites.Run, folder + "Run.dds", "Run");
  load.Sprite(walker.sprites.Turn, folder + "Turn.dds", "Turn");
  load.Sprite(walker.sprites.Death, folder + "Death.dds", "Death");
}

// Stops at the first matching code. An empty grid holds nothing, so the answer is false.
bool LevelHolds(const LayerGrid& level, bool (*isCode)(unsigned)) {
  for (const uint16_t code : level) {
    if (isCode(code)) return true;
  }
  return false;
}

}  // namespace

// Any value other than kChaser selects the walker group, so a third kind of monster would need its
// own case here and in the const overload.
AssetGroup& ObjectAssets::GroupOf(MonsterGroup group) {
  return group == MonsterGroup::kChaser ? chaserGroup_ : walkerGroup_;
}

const AssetGroup& ObjectAssets::GroupOf(MonsterGroup group) const {
  return group == MonsterGroup::kChaser ? chaserGroup_ : walkerGroup_;
}

// Fails at once without a context, since the renderer and the log come from it. Otherwise the
// group is begun for the current world and filled through a loader that also supplies the result.
int ObjectAssets::LoadMonsterSprites(MonsterGroup group) {
  if (context_ == nullptr) return kFail;
  AssetGroup& pictures = GroupOf(group);
  const int world = CurrentWorld();
  pictures.BeginLoad(context_->renderer, world);
  AssetLoader load(context_->renderer, context_->log, pictures);
  // The group has already been begun for this world, but a world outside 0..2 has no row in either
  // table, so the function leaves before indexing them and no sprite is requested.
  if (world < 0 || world >= static_cast<int>(std::size(kChaserKinds))) return load.Result();
  if (group == MonsterGroup::kChaser) {
    LoadChaser(load, kChaserKinds[world], chaser_);
  } else {
    LoadWalker(load, kWalkerKinds[world], walker_);
  }
  return load.Result();
}

void ObjectAssets::ReleaseMonsterSprites(MonsterGroup group) {
  if (context_ == nullptr) return;
  GroupOf(group).Release(context_->renderer);
}

bool ObjectAssets::MonsterSpritesLoaded(MonsterGroup group) const {
  const AssetGroup& pictures = GroupOf(group);
  // The loaded flag alone is not enough: pictures loaded for world 0 do not count once the current
  // world is 1.
  return pictures.loaded && context_ != nullptr && pictures.world == CurrentWorld();
}

void ObjectAssets::MatchMonsterGroupsToLevel(const LayerGrid& level) {
  // A group loaded for another world (the pack changed) is loaded again for this one, so a level
  // never shows the previous world's monsters.
  const struct {
    MonsterGroup group;
    bool (*isSpawn)(unsigned);
  } groups[] = {{MonsterGroup::kChaser, IsChaserSpawn}, {MonsterGroup::kWalker, IsWalkerSpawn}};
  for (const auto& entry : groups) {
    if (LevelHolds(level, entry.isSpawn)) {
      if (!MonsterSpritesLoaded(entry.group)) LoadMonsterSprites(entry.group);
    } else if (GroupOf(entry.group).loaded) {
      // This branch tests the loaded flag without the world, so pictures left from another world
      // are released as well.
      ReleaseMonsterSprites(entry.group);
    }
  }
}

}  // namespace vantrel
