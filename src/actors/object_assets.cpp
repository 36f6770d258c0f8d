// The object assets' groups: construction and release, the world group and the bonus group.
#include "actors/object_assets.h"

#include <string>

#include "level/shell_state.h"
#include "level/world_context.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

// Fills and empties the world and bonus groups, and releases the others at the end. Both loads
// follow one order: BeginLoad prepares the group for the current world, the values are read, then
// an AssetLoader fills the sprites and its Result is returned. The values do not pass through that
// loader, so a picture that fails does not undo them. The two groups load through separate calls
// but are released together.
constexpr int kWorlds = 3;
constexpr int32_t kLadderCell[4] = {0, 0, 40, 40};  // the ladder picture's first 40 by 40 cell

bool ValidWorld(int world) {
  return world >= 0 && world < kWorlds;
}

// "Data\Game\Worlds\1\" for world 0, "2" and "3" for worlds 1 and 2.
std::string WorldFolder(int world) {
  return "Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\";
}

void LoadExits(AssetLoader& load, const std::string& blocks, ExitSprites& exit) {
  load.UseSection(kExitIni, "EXIT");
  load.Sprite(exit.Appear, blocks + "Exit_Appear.dds", "Appear");
  load.Sprite(exit.Stand, blocks + "Exit_Stand.dds", "Stand");
  load.Sprite(exit.Closed, blocks + "Exit_Closed.dds", "Closed");
  load.Sprite(exit.Open, blocks + "Exit_Closed_Open.dds", "Open");
}

void LoadTeleports(AssetLoader& load, const std::string& objects, TeleportSprites& in,
                   TeleportSprites& out) {
  load.UseSection(kTeleportIni, "TPortIn");
  load.Sprite(in.Stand, objects + "Teleport_in_stand.dds", "Stand");
  load.Sprite(in.Work, objects + "Teleport_in_work.dds", "Work");
  // Both sections call their animations "Stand" and "Work", so the section must change before the
  // exit's sprites load, or they would be looked up in the entrance's section.
  load.UseSection(kTeleportIni, "TPortOut");
  load.Sprite(out.Stand, objects + "Teleport_out_stand.dds", "Stand");
  load.Sprite(out.Work, objects + "Teleport_out_work.dds", "Work");
}

}  // namespace

ObjectAssets::ObjectAssets(WorldContext& context) : context_(&context) {}

ObjectAssets::~ObjectAssets() {
  // While this destructor runs, the virtual ReleaseWorldSprites inside ReleaseAll resolves to this
  // class's version, even for a derived object.
  ReleaseAll();
}

int ObjectAssets::CurrentWorld() const {
  // Read again for each load, so a change of world affects the next load and not the sprites
  // already held.
  return context_->shell.CurrentWorld;
}

void ObjectAssets::ReleaseAll() {
  // The context is null only for objects made with the protected default constructor, which have
  // loaded nothing here.
  if (context_ == nullptr) return;
  commonGroup_.Release(context_->renderer);
  messageFont_.Release();
  ReleaseWorldSprites();
  ReleaseMonsterSprites(MonsterGroup::kChaser);
  ReleaseMonsterSprites(MonsterGroup::kWalker);
}

int ObjectAssets::LoadWorldSprites() {
  if (context_ == nullptr) return kFail;
  const int world = CurrentWorld();
  worldGroup_.BeginLoad(context_->renderer, world);
  // The heights are read before any check of the world, so even a world outside 0..2 gets them.
  world_.exit = ReadWorldHeights(kExitIni, "EXIT");
  world_.pointer = ReadWorldHeights(kPointerIni, "Pointer");
  world_.teleportIn = ReadWorldHeights(kTeleportIni, "TPortIn");
  world_.teleportOut = ReadWorldHeights(kTeleportIni, "TPortOut");

  AssetLoader load(context_->renderer, context_->log, worldGroup_);
  if (ValidWorld(world)) {
    const std::string folder = WorldFolder(world);
    LoadExits(load, folder + "Blocks\\", world_.exitSprites);
  }
  // The glow over an open exit is the same in every world.
  load.UseSection(kExitIni, "EXIT");
  // The section is selected again just before this because LoadExits, which also selects it, is
  // skipped for a world outside 0..2.
  load.Sprite(world_.exitSprites.Glow, "Data\\Game\\Effects\\Exit_Glow.dds", "Glow");
  if (ValidWorld(world)) {
    const std::string folder = WorldFolder(world);
    load.UseSection(kPointerIni, "Pointer");
    load.Sprite(world_.pointerSprites.Stand, folder + "Objects\\Pointer.dds", "Stand");
    load.Sprite(world_.pointerSprites.Death, folder + "Objects\\Pointer_Death.dds", "Death");
    LoadTeleports(load, folder + "Objects\\", world_.teleportInSprites, world_.teleportOutSprites);
    load.Picture(world_.ladder.Ladder, folder + "blocks\\Ladder.tga", kLadderCell);
    load.Picture(world_.ladder.Knob, folder + "blocks\\Ladder_Knob.tga");
  }
  return load.Result();
}

int ObjectAssets::LoadBonusImages() {
  if (context_ == nullptr) return kFail;
  const int world = CurrentWorld();
  bonusGroup_.BeginLoad(context_->renderer, world);
  bonus_.bonus = ReadBonusParams();
  bonus_.gems = ReadGemParams();

  AssetLoader load(context_->renderer, context_->log, bonusGroup_);
  load.UseSection(kBonusIni, "BONUS");
  load.Sprite(bonus_.bonusSprites.Life, "Data\\Game\\Bonuses\\Life.dds", "Life");
  // Besides skipping world pictures, this keeps the indexes below in range: world -1 would start
  // at kind -2 and write to index -3.
  if (!ValidWorld(world)) return load.Result();
  // Score bonuses 1..3 belong to world 0, 4..6 to world 1, 7..9 to world 2.
  for (int kind = world * 3 + 1; kind <= world * 3 + 3; ++kind) {
    const std::string name = "Score" + std::to_string(kind);
    // Kinds count from 1 and slots from 0: world 1 loads Score4 to Score6 into slots 3 to 5, and
    // the other worlds' slots are not touched.
    load.Sprite(bonus_.bonusSprites.Score[kind - 1], "Data\\Game\\Bonuses\\" + name + ".dds", name);
  }
  // "Gem<kind>_<world number>", the picture "Gem<kind>.dds" of the world's folder.
  load.UseSection(kGemsIni, "GEMS");
  for (int kind = 1; kind <= 6; ++kind) {
    const std::string image = WorldFolder(world) + "Gems\\Gem" + std::to_string(kind) + ".dds";
    // World 2 and kind 4 give the animation "Gem4_3" and the picture Gem4.dds in folder 3.
    const std::string name = "Gem" + std::to_string(kind) + "_" + std::to_string(world + 1);
    load.Sprite(bonus_.gemSprites[kind - 1], image, name);
  }
  return load.Result();
}

void ObjectAssets::ReleaseWorldSprites() {
  if (context_ == nullptr) return;
  worldGroup_.Release(context_->renderer);
  bonusGroup_.Release(context_->renderer);
}

}  // namespace vantrel
