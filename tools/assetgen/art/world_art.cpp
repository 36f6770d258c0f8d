// The art of the three worlds, the items, the effects and the interface: which drawer makes each
// game path. A drawer that serves several paths reads the world from the path's "Worlds\N"
// folder and the variant from its file name.
#include <cctype>
#include <deque>
#include <string>
#include <string_view>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/art_style.h"
#include "assetgen/art/effects_art.h"
#include "assetgen/art/interface_art.h"
#include "assetgen/art/items_art.h"
#include "assetgen/art/world_backgrounds.h"
#include "assetgen/art/world_blocks.h"
#include "assetgen/art/world_objects.h"
#include "assetgen/art/world_preview.h"

namespace vantrel::assetgen {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Compares without regard to case, so table paths and tails may differ in it. The tail may start
// in the middle of a name: "FakeHero_Trap.dds" would end with "Trap.dds" too.
bool EndsWith(std::string_view path, std::string_view tail) {
  const std::string p = Lower(path);
  const std::string t = Lower(tail);
  // The size test must come first; with a path shorter than the tail the unsigned subtraction
  // would wrap round.
  return p.size() >= t.size() && p.compare(p.size() - t.size(), t.size(), t) == 0;
}

// The digit just before the extension: "Gem3.dds" is 3; 0 when there is none.
int NumberOfFile(std::string_view path) {
  // Only one digit is read, so "Gem12.dds" would give 2. The test for a dot at 0 protects the look
  // at the character before it.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return 0;
  const char c = path[dot - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// ---- World pictures.

Image BlockPicture(const PictureRecipe& recipe) {
  // "Block.tga" matches neither tail and takes the last branch, as would any other name given this
  // drawer.
  const BlockKind kind = EndsWith(recipe.path, "Block2.tga")     ? BlockKind::kBlock2
                         : EndsWith(recipe.path, "Concrete.tga") ? BlockKind::kConcrete
                                                                 : BlockKind::kBlock;
  // Returns all the joined variants of the kind in one strip, the same strip BlockCell cuts single
  // cells from.
  return DrawBlockFrames(WorldOfPath(recipe.path), kind);
}
Image LadderPicture(const PictureRecipe& recipe) {
  // The ladder and its knob take no size from the recipe, unlike the bars and backgrounds.
  return DrawLadder(WorldOfPath(recipe.path));
}
Image LadderKnobPicture(const PictureRecipe& recipe) {
  return DrawLadderKnob(WorldOfPath(recipe.path));
}
Image HBarPicture(const PictureRecipe& recipe) {
  return DrawHBar(WorldOfPath(recipe.path), recipe.width, recipe.height);
}
Image HBarKnobPicture(const PictureRecipe& recipe) {
  return DrawHBarKnob(WorldOfPath(recipe.path), recipe.width, recipe.height);
}
Image FarBackgroundPicture(const PictureRecipe& recipe) {
  return DrawFarBackground(WorldOfPath(recipe.path), recipe.width, recipe.height);
}
Image NearBackgroundPicture(const PictureRecipe& recipe) {
  return DrawNearBackground(WorldOfPath(recipe.path), recipe.width, recipe.height);
}

// ---- World sheets.

Image CloudSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // Files count clouds from 1 and the drawer from 0: "Cloud3.dds" asks for cloud 2. A name without
  // a digit would ask for -1, so the table must register numbered names only.
  return DrawCloud(WorldOfPath(path), NumberOfFile(path) - 1, sprite.frameWidth,
                   sprite.frameHeight);
}
Image IceGlintSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // "Ice2.dds" is variant 1 and "Ice1.dds" variant 0.
  return DrawIceGlint(sprite, NumberOfFile(path) == 2 ? 1 : 0);
}
Image GemSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // The gem's number goes through as the file has it, 1 to 6, with no shift to 0 as for the
  // clouds.
  return DrawGem(sprite, WorldOfPath(path), NumberOfFile(path));
}
Image ExitSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // The order of the tests does not matter here: "Exit_Closed_Open.dds" does not end with
  // "Exit_Closed.dds". What none of them matches, "Exit_Stand.dds" among the table's names, gets
  // kStand.
  const ExitLook look = EndsWith(path, "Exit_Appear.dds")        ? ExitLook::kAppear
                        : EndsWith(path, "Exit_Closed.dds")      ? ExitLook::kClosed
                        : EndsWith(path, "Exit_Closed_Open.dds") ? ExitLook::kOpen
                                                                 : ExitLook::kStand;
  return DrawExit(sprite, WorldOfPath(path), look);
}
Image ExitGlowSheet(const SpriteDeclaration& sprite, std::string_view) {
  // The path is not needed, but the parameter stays because the table holds all sheet drawers
  // under one signature.
  return DrawExitGlow(sprite);
}
Image PointerSheet(const SpriteDeclaration& sprite, std::string_view path) {
  return DrawPointer(sprite, WorldOfPath(path), EndsWith(path, "Pointer_Death.dds"));
}
Image TeleportSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // "teleport_out" stands in the middle of the name, where EndsWith cannot find it, so the path is
  // lowered here for a search. "Teleport_out_work.dds" gives true for both flags,
  // "Teleport_in_stand.dds" false for both.
  const std::string lower = Lower(path);
  return DrawTeleport(sprite, WorldOfPath(path), lower.find("teleport_out") != std::string::npos,
                      EndsWith(path, "_work.dds"));
}

// ---- Items and bonuses.

Image KeySheet(const SpriteDeclaration& sprite, std::string_view path) {
  // Key.dds serves world 0, Key2.dds and Key3.dds the others.
  const int number = NumberOfFile(path);
  // "Key.dds" has no digit and gives world 0, "Key2.dds" gives 1 and "Key3.dds" 2. The path has no
  // world folder, so the digit is the only sign of the world.
  return DrawPickup(sprite, Item::kKey, number >= 2 ? number - 1 : 0);
}
Image PickupSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // "Bomb_Stand.dds" and the like do not end with "Bomb.dds", so the placed items keep to their
  // own drawers. "FakeHero.dds" is what remains for the last branch.
  const Item item = EndsWith(path, "Bomb.dds")   ? Item::kBomb
                    : EndsWith(path, "Trap.dds") ? Item::kTrap
                                                 : Item::kFakeHero;
  // One picture of each of these items serves all worlds, hence the fixed 0.
  return DrawPickup(sprite, item, 0);
}
Image DecoySheet(const SpriteDeclaration& sprite, std::string_view path) {
  // The underscore in the tails is needed: in lower case "disappear.dds" ends with "appear.dds",
  // and without it the disappearing sheet would get the appearing look.
  const DecoyLook look = EndsWith(path, "_Appear.dds")      ? DecoyLook::kAppear
                         : EndsWith(path, "_Disappear.dds") ? DecoyLook::kDisappear
                                                            : DecoyLook::kStand;
  return DrawDecoy(sprite, look);
}
Image TrapSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // "Trap_Stand.dds" is the one left for kStand; a new trap sheet needs its own test here, or it
  // is drawn as the standing trap.
  const TrapLook look = EndsWith(path, "_Appear.dds")  ? TrapLook::kAppear
                        : EndsWith(path, "_Catch.dds") ? TrapLook::kCatch
                                                       : TrapLook::kStand;
  return DrawTrap(sprite, look);
}
Image BombSheet(const SpriteDeclaration& sprite, std::string_view path) {
  return DrawBomb(sprite, EndsWith(path, "_Appear.dds"));
}
Image LightfieldSheet(const SpriteDeclaration& sprite, std::string_view) {
  return DrawItemLightfield(sprite);
}
Image BonusSheet(const SpriteDeclaration& sprite, std::string_view path) {
  // "Life.dds" is bonus 0; "Score1.dds" to "Score9.dds" are bonuses 1 to 9.
  return DrawBonus(sprite, EndsWith(path, "Life.dds") ? 0 : NumberOfFile(path));
}

Image EffectSheet(const SpriteDeclaration& sprite, std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  // DrawEffect picks the effect by the bare file name, extension included, such as "Dust.dds"; the
  // folder is cut off, so effects may live in more than one.
  return DrawEffect(sprite, slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// ---- Interface, preview and loading pictures.

std::string_view FileName(std::string_view path) {
  // The result is a view into `path`, not a copy, and is good only as long as the path's
  // characters are.
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Image StatusPanelPicture(const PictureRecipe& recipe) {
  // StatusPanel.dds serves world 0, StatusPanel2.dds and StatusPanel3.dds the others.
  const int number = NumberOfFile(recipe.path);
  // The same numbering as the keys: no digit is world 0, and 2 and 3 become 1 and 2.
  return DrawStatusPanel(number >= 2 ? number - 1 : 0, recipe.width, recipe.height);
}
Image NoItemPicture(const PictureRecipe& recipe) {
  return DrawNoItem(recipe.width, recipe.height);
}
Image PreviewPicture(const PictureRecipe& recipe) {
  // One drawer serves all the tiles, so it also gets the file name, such as "gem3.tga", to tell
  // which tile to draw.
  return DrawPreviewTile(WorldOfPath(recipe.path), FileName(recipe.path), recipe.width,
                         recipe.height);
}
Image LoadingPicture(const PictureRecipe& recipe) {
  // "loadingP_N.dds": pair P, N 1 for the first picture and 2 for the lit one.
  const std::string_view name = FileName(recipe.path);
  // Index 7 is the character after the seven letters of "loading". "loading2_1.dds" gives pair 2,
  // and its last digit 1 means the unlit picture. A name too short to have that character counts
  // as pair 0.
  const int pair = name.size() > 7 ? name[7] - '0' : 0;
  return DrawLoadingPicture(pair, NumberOfFile(recipe.path) == 2, recipe.width, recipe.height);
}
Image TitlePicture(const PictureRecipe& recipe) {
  return DrawTitle(recipe.width, recipe.height);
}
Image ProgressPicture(const PictureRecipe& recipe) {
  return DrawProgressMark(recipe.width, recipe.height);
}
Image CursorSheet(const SpriteDeclaration& sprite, std::string_view) {
  return DrawCursor(sprite);
}
Image PreviewHeroSheet(const SpriteDeclaration& sprite, std::string_view) {
  return DrawPreviewHero(sprite);
}
Image PreviewExitSheet(const SpriteDeclaration& sprite, std::string_view) {
  return DrawPreviewExit(sprite);
}

// The tables' paths live as long as the program; a deque never moves what it holds.
std::string_view Keep(std::string path) {
  // In a vector, growth would move the strings, and the views of short ones, whose characters sit
  // inside the string object, would dangle.
  static std::deque<std::string> paths;
  paths.push_back(std::move(path));
  // The view is of the stored string, not of the argument, which dies with the call.
  return paths.back();
}

std::string WorldFolder(int world) {
  // Folders count from 1 and worlds from 0: world 0 lives in "Worlds\1".
  return "Data\\Game\\Worlds\\" + std::to_string(world + 1);
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid and later
// calls cost nothing.
const std::vector<PictureArt>& WorldPictureArt() {
  static const std::vector<PictureArt> table = [] {
    std::vector<PictureArt> entries;
    for (int world = 0; world < 3; ++world) {
      const std::string folder = WorldFolder(world);
      // The names are joined to each world's folder below, so one row here registers three paths.
      // The drawers find the world again from the path.
      const std::pair<const char*, PictureDrawer> pictures[] = {
          {"\\BackGround\\BackGround1.dds", FarBackgroundPicture},
          {"\\BackGround\\BackGround2.dds", NearBackgroundPicture},
          {"\\Blocks\\Block.tga", BlockPicture},
          {"\\Blocks\\Block2.tga", BlockPicture},
          {"\\Blocks\\Concrete.tga", BlockPicture},
          {"\\Blocks\\Ladder.tga", LadderPicture},
          {"\\Blocks\\Ladder_Knob.tga", LadderKnobPicture},
          {"\\Blocks\\HBar.tga", HBarPicture},
          {"\\Blocks\\HBar_Knob.dds", HBarKnobPicture},
      };
      // The joined path is a temporary and would be gone after this statement, so Keep has to
      // store it.
      for (const auto& [name, draw] : pictures) entries.push_back({Keep(folder + name), draw});
      // The preview folders count from 1 too.
      const std::string preview = "Data\\menu\\previewworlds\\" + std::to_string(world + 1) + "\\";
      for (const char* name :
           {"block1.tga", "concrete.tga", "ice.tga", "ladder.tga", "hbar.tga", "teleport.tga",
            "key.dds", "gem1.tga", "gem2.tga", "gem3.tga", "gem4.tga", "gem5.tga", "gem6.tga"}) {
        entries.push_back({Keep(preview + name), PreviewPicture});
      }
    }
    // These items look the same in every world, so they are registered once, outside the loop over
    // worlds.
    for (const char* name : {"bomb.dds", "fakehero.dds", "trap.dds"}) {
      entries.push_back(
          {Keep(std::string("Data\\menu\\previewworlds\\common\\") + name), PreviewPicture});
    }
    for (const char* name : {"StatusPanel.dds", "StatusPanel2.dds", "StatusPanel3.dds"}) {
      entries.push_back({Keep(std::string("Data\\Game\\interface\\") + name), StatusPanelPicture});
    }
    // A string literal lives as long as the program and needs no Keep.
    entries.push_back({"Data\\Game\\interface\\NoItems.dds", NoItemPicture});
    // Gives eight paths, "loading0_1.dds" to "loading3_2.dds". LoadingPicture reads both numbers
    // back by position, so each must stay a single digit.
    for (int pair = 0; pair < 4; ++pair) {
      for (int n = 1; n <= 2; ++n) {
        entries.push_back(
            {Keep("Data\\menu\\loading" + std::to_string(pair) + "_" + std::to_string(n) + ".dds"),
             LoadingPicture});
      }
    }
    entries.push_back({"Data\\menu\\custom\\name.dds", TitlePicture});
    entries.push_back({"Data\\menu\\progress.dds", ProgressPicture});
    return entries;
  }();
  return table;
}

// Built once like the picture table. The fixed paths come first as literals; the families of
// numbered or per-world names are added after them through Keep.
const std::vector<SheetArt>& WorldSheetArt() {
  static const std::vector<SheetArt> table = [] {
    std::vector<SheetArt> entries = {
        {"Data\\Game\\Worlds\\Common\\Ice1.dds", IceGlintSheet},
        {"Data\\Game\\Worlds\\Common\\Ice2.dds", IceGlintSheet},
        {"Data\\Game\\Effects\\Exit_Glow.dds", ExitGlowSheet},
        {"Data\\Game\\Items\\Key.dds", KeySheet},
        {"Data\\Game\\Items\\Key2.dds", KeySheet},
        {"Data\\Game\\Items\\Key3.dds", KeySheet},
        {"Data\\Game\\Items\\FakeHero.dds", PickupSheet},
        {"Data\\Game\\Items\\Trap.dds", PickupSheet},
        {"Data\\Game\\Items\\Bomb.dds", PickupSheet},
        {"Data\\Game\\Items\\FakeHero_Stand.dds", DecoySheet},
        {"Data\\Game\\Items\\FakeHero_Appear.dds", DecoySheet},
        {"Data\\Game\\Items\\FakeHero_Disappear.dds", DecoySheet},
        {"Data\\Game\\Items\\Trap_Stand.dds", TrapSheet},
        {"Data\\Game\\Items\\Trap_Appear.dds", TrapSheet},
        {"Data\\Game\\Items\\Trap_Catch.dds", TrapSheet},
        {"Data\\Game\\Items\\Bomb_Stand.dds", BombSheet},
        {"Data\\Game\\Items\\Bomb_Appear.dds", BombSheet},
        {"Data\\Game\\Effects\\Item_Lightfield.dds", LightfieldSheet},
        {"Data\\Game\\Bonuses\\Life.dds", BonusSheet},
        {"Data\\menu\\Cursor.dds", CursorSheet},
        {"Data\\menu\\previewworlds\\common\\hero.dds", PreviewHeroSheet},
        {"Data\\menu\\previewworlds\\common\\exit.dds", PreviewExitSheet},
    };
    // Bare names: the folder and ".dds" are added below, and EffectSheet cuts the folder off again
    // before DrawEffect sees the name.
    for (const char* effect :
         {"edgefoam_black", "edgefoam_white", "foam_black",    "foam_white",     "gemstar",
          "gemstar_field",  "vortex",         "leaf_big",      "leaf_blue",      "leaf_bluered",
          "leaf_green",     "leaf_orange",    "leaf_red",      "leaf_white",     "leaf_white2",
          "leaf_yellow",    "leaf_yellowred", "SmallStar",     "teleport_wave1", "Exit_wave",
          "Life_wave",      "Dust",           "splinter_ice1", "splinter_ice2",  "splinter_ice3",
          "splinter_ice4",  "Hero_Wave"}) {
      entries.push_back(
          {Keep(std::string("Data\\Game\\Effects\\") + effect + ".dds"), EffectSheet});
    }
    // These two lie in the items folder but are drawn as effects; that works because EffectSheet
    // looks at the file name alone.
    entries.push_back({"Data\\Game\\Items\\bomb_field.dds", EffectSheet});
    entries.push_back({"Data\\Game\\Items\\bomb_field2.dds", EffectSheet});
    // Nine is the most this naming can carry: NumberOfFile reads one digit, so "Score10.dds" would
    // come out as 0, the number of "Life.dds".
    for (int kind = 1; kind <= 9; ++kind) {
      entries.push_back(
          {Keep("Data\\Game\\Bonuses\\Score" + std::to_string(kind) + ".dds"), BonusSheet});
    }
    for (int world = 0; world < 3; ++world) {
      const std::string folder = WorldFolder(world);
      // Only the first two worlds have cloud sheets, so no cloud path is registered for the third.
      if (world < 2) {
        for (int i = 1; i <= 3; ++i) {
          entries.push_back(
              {Keep(folder + "\\BackGround\\Cloud" + std::to_string(i) + ".dds"), CloudSheet});
        }
      }
      for (int kind = 1; kind <= 6; ++kind) {
        entries.push_back({Keep(folder + "\\Gems\\Gem" + std::to_string(kind) + ".dds"), GemSheet});
      }
      // ExitSheet tells these apart by their tails, so a name added here needs a test there, or it
      // is drawn as the standing exit.
      for (const char* name : {"Exit_Appear", "Exit_Stand", "Exit_Closed", "Exit_Closed_Open"}) {
        entries.push_back({Keep(folder + "\\Blocks\\" + name + ".dds"), ExitSheet});
      }
      for (const char* name : {"Pointer", "Pointer_Death"}) {
        entries.push_back({Keep(folder + "\\Objects\\" + name + ".dds"), PointerSheet});
      }
      // The two halves of each name are the two flags TeleportSheet reads: in or out, and standing
      // or working.
      for (const char* name :
           {"Teleport_in_stand", "Teleport_in_work", "Teleport_out_stand", "Teleport_out_work"}) {
        entries.push_back({Keep(folder + "\\Objects\\" + name + ".dds"), TeleportSheet});
      }
    }
    return entries;
  }();
  return table;
}

}  // namespace vantrel::assetgen
