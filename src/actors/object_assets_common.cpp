// The common group of the object assets: the hero, the items, the common effects, and the hint
// texts with the font their letters fly in.
#include <string>

#include "actors/object_assets.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

// Loads what every level shares: tunable values, hint texts, the message font, then the pictures
// and animations of the hero, items and effects. LoadCommonSprites drives it all; the helpers for
// hero, items and effects share one AssetLoader, so their order decides what is already loaded
// when a picture fails. Each helper selects an ini section before it asks for animations by name,
// and that section stays in force until the next UseSection.
constexpr std::string_view kGameStrings = "data\\config\\gamestring.ini";
constexpr std::size_t kHintSize = 100;  // characters a hint text may hold, its end included
constexpr std::string_view kMessagePage = "Data\\Game\\Interface\\Message.dds";
constexpr std::string_view kMessageGlyphs = "Data\\Game\\Interface\\Message.ufpt";

// Ties an animation name to the HeroSprites field that receives it. The pointer to member lets
// LoadHero fill all fields in one loop, so a further hero animation needs a field and a table row,
// plus a branch in HeroImage if its picture is not named after it.
struct NamedSprite {
  const char* name;
  AnimatedSprite HeroSprites::*member;
};

// In loading order; each picture is named after its animation except DeathHammer's.
constexpr NamedSprite kHeroAnimations[] = {
    {"Run", &HeroSprites::Run},
    {"Stand_Ground", &HeroSprites::Stand_Ground},
    {"Stand_Ladder", &HeroSprites::Stand_Ladder},
    {"Stand_HBar", &HeroSprites::Stand_HBar},
    {"Fall", &HeroSprites::Fall},
    {"ClimbSide", &HeroSprites::ClimbSide},
    {"ClimbUp", &HeroSprites::ClimbUp},
    {"ClimbDown", &HeroSprites::ClimbDown},
    {"Scramble", &HeroSprites::Scramble},
    {"Dig_Ground", &HeroSprites::Dig_Ground},
    {"Dig_Ladder", &HeroSprites::Dig_Ladder},
    {"Dig_HBar", &HeroSprites::Dig_HBar},
    {"Exit", &HeroSprites::Exit},
    {"Teleport", &HeroSprites::Teleport},
    {"Death", &HeroSprites::Death},
    {"DeathHammer", &HeroSprites::DeathHammer},
    {"RIP", &HeroSprites::RIP},
    {"Appear", &HeroSprites::Appear},
};

// "Run" becomes Data\Game\Hero\Run.dds. The name is also the animation's key in the ini section,
// so renaming a table row changes both lookups.
std::string HeroImage(std::string_view name) {
  if (name == "DeathHammer") return "Data\\Game\\Hero\\Death_Hammer.dds";
  return "Data\\Game\\Hero\\" + std::string(name) + ".dds";
}

// The key picture of world 0, 1 or 2; none for another world.
const char* KeyImage(int world) {
  switch (world) {
    case 0:
      return "Data\\Game\\Items\\Key.dds";
    case 1:
      return "Data\\Game\\Items\\Key2.dds";
    case 2:
      return "Data\\Game\\Items\\Key3.dds";
    default:
      return nullptr;
  }
}

void LoadHero(AssetLoader& load, HeroSprites& hero) {
  load.UseSection(kHeroIni, "HERO");
  for (const NamedSprite& entry : kHeroAnimations) {
    // Applies the row's pointer to member to this hero, so the sprite lands in the field named by
    // the table.
    load.Sprite(hero.*entry.member, HeroImage(entry.name), entry.name);
  }
}

void LoadItems(AssetLoader& load, int world, CommonAssets& common) {
  PickupSprites& pickups = common.pickupSprites;
  load.UseSection(kItemIni, "ITEM");
  // Picture and animation load separately because only the picture depends on the world. For a
  // world outside 0..2 no sheet is requested, so the missing key picture does not count as a
  // failure, and the animation is still read.
  if (const char* key = KeyImage(world)) load.Sheet(pickups.Key.sheet, key);
  load.Anim(pickups.Key.animation, "Key");
  load.Sprite(pickups.FakeHero, "Data\\Game\\Items\\FakeHero.dds", "FakeHero");
  load.Sprite(pickups.Trap, "Data\\Game\\Items\\Trap.dds", "Trap");
  load.Sprite(pickups.Bomb, "Data\\Game\\Items\\Bomb.dds", "Bomb");

  DecoySprites& decoy = common.decoySprites;
  // "Stand" and "Appear" occur again for the trap and the bomb below, so each block must select
  // its own section first; without that, the names would be looked up in the previous item's
  // section.
  load.UseSection(kFakeHeroIni, "FakeHero");
  load.Sprite(decoy.Stand, "Data\\Game\\Items\\FakeHero_Stand.dds", "Stand");
  load.Sprite(decoy.Appear, "Data\\Game\\Items\\FakeHero_Appear.dds", "Appear");
  load.Sprite(decoy.Disappear, "Data\\Game\\Items\\FakeHero_Disappear.dds", "Disappear");

  TrapSprites& trap = common.trapSprites;
  load.UseSection(kTrapIni, "Trap");
  load.Sprite(trap.Stand, "Data\\Game\\Items\\Trap_Stand.dds", "Stand");
  load.Sprite(trap.Appear, "Data\\Game\\Items\\Trap_Appear.dds", "Appear");
  load.Sprite(trap.Catch, "Data\\Game\\Items\\Trap_Catch.dds", "Catch");

  BombSprites& bomb = common.bombSprites;
  load.UseSection(kBombIni, "Bomb");
  load.Sprite(bomb.Stand, "Data\\Game\\Items\\Bomb_Stand.dds", "Stand");
  load.Sprite(bomb.Appear, "Data\\Game\\Items\\Bomb_Appear.dds", "Appear");
}

// Every picture of the variants, the shared animation read again after each one (it is the same
// descriptor each time, so the last read is what stays).
template <std::size_t N>
void LoadVariants(AssetLoader& load, SpriteVariants<N>& variants, const char* name,
                  const char* const (&images)[N]) {
  // The position in the image list becomes the variant's index in sheets, so reordering a list
  // changes which picture an index means. N is deduced from both arguments, so a list whose length
  // differs from the number of sheets does not compile.
  for (std::size_t i = 0; i < N; ++i) {
    load.Sheet(variants.sheets[i], images[i]);
    load.Anim(variants.animation, name);
  }
}

void LoadEffects(AssetLoader& load, EffectSprites& fx) {
  load.UseSection(kCommonEffectsIni, "CommonEffects");
  // Black is variant 0 and white variant 1, the same order as for Foam below.
  LoadVariants(
      load, fx.EdgeFoam, "EdgeFoam",
      {"Data\\Game\\Effects\\edgefoam_black.dds", "Data\\Game\\Effects\\edgefoam_white.dds"});
  LoadVariants(load, fx.Foam, "Foam",
               {"Data\\Game\\Effects\\foam_black.dds", "Data\\Game\\Effects\\foam_white.dds"});
  load.Sprite(fx.GemStar, "data\\game\\effects\\gemstar.dds", "GemStar");
  load.Sprite(fx.GemStarField, "data\\game\\effects\\gemstar_field.dds", "GemStarField");
  load.Sprite(fx.Vortex, "data\\game\\effects\\vortex.dds", "Vortex");
  load.Sprite(fx.BigLeaf, "data\\game\\effects\\leaf_big.dds", "BigLeaf");
  // Nine pictures fill sheets 0 to 8, and the one "Leaf" animation is read nine times along the
  // way.
  LoadVariants(load, fx.Leaf, "Leaf",
               {"data\\game\\effects\\leaf_blue.dds", "data\\game\\effects\\leaf_bluered.dds",
                "data\\game\\effects\\leaf_green.dds", "data\\game\\effects\\leaf_orange.dds",
                "data\\game\\effects\\leaf_red.dds", "data\\game\\effects\\leaf_white.dds",
                "data\\game\\effects\\leaf_white2.dds", "data\\game\\effects\\leaf_yellow.dds",
                "data\\game\\effects\\leaf_yellowred.dds"});
  load.Sprite(fx.SmallStar, "Data\\Game\\Effects\\SmallStar.dds", "SmallStar");
  load.Sprite(fx.TeleportWave1, "data\\game\\effects\\teleport_wave1.dds", "TeleportWave1");
  load.Sprite(fx.ExitWave, "data\\game\\effects\\Exit_wave.dds", "ExitWave");
  load.Sprite(fx.LifeWave, "data\\game\\effects\\Life_wave.dds", "LifeWave");
  load.Sprite(fx.Dust, "data\\game\\effects\\Dust.dds", "Dust");
  load.Sprite(fx.BombField, "data\\game\\items\\bomb_field.dds", "BombField");
  load.Sprite(fx.BombField2, "data\\game\\items\\bomb_field2.dds", "BombField2");
  LoadVariants(
      load, fx.SplinterIce, "SplinterIce",
      {"data\\game\\effects\\splinter_ice1.dds", "data\\game\\effects\\splinter_ice2.dds",
       "data\\game\\effects\\splinter_ice3.dds", "data\\game\\effects\\splinter_ice4.dds"});
  load.Sprite(fx.HeroWave, "data\\game\\effects\\Hero_Wave.dds", "HeroWave");
  // This path and the next differ from those of GemStar and GemStarField only in letter case,
  // which Windows ignores. The pictures are the same, but the monster versions have animation
  // entries of their own.
  load.Sprite(fx.MonsterStar, "data\\game\\effects\\Gemstar.dds", "MonsterStar");
  load.Sprite(fx.MonsterStarField, "data\\game\\effects\\Gemstar_field.dds", "MonsterStarField");
  load.Sprite(fx.ItemLightfield, "data\\game\\effects\\Item_Lightfield.dds", "ItemLightfield");
}

void ReadCommonValues(CommonAssets& common) {
  common.hero = ReadHeroParams();
  common.heroDeath = ReadFallParams(kHeroIni, "HERODEATH");
  common.rip = ReadFallParams(kHeroIni, "RIP");
  common.monsterDeath = ReadFallParams(kMonsterDeathIni, "MONSTERDEATH");
  // ItemPickup takes its height from these values once, in its constructor: in row 5 a height of
  // 30 gives y = 5 * 40 + 40 - 30 = 210. They must therefore be read before a pickup is created.
  common.item = ReadItemParams();
  common.fakeHero = ReadFakeHeroParams();
  common.trap = ReadTrapParams();
  common.bomb = ReadBombParams();
}

}  // namespace

void ObjectAssets::ReadHints() {
  hints_.Key = ReadUnicodeIni("Hints", "Key", u"Key", kHintSize, kGameStrings);
  for (std::size_t i = 0; i < hints_.Exit.size(); ++i) {
    // Slots count from 0 and keys from 1, so slot 0 reads "Exit1" and slot 4 reads "Exit5".
    const std::string key = "Exit" + std::to_string(i + 1);
    hints_.Exit[i] = ReadUnicodeIni("Hints", key, u"Exit", kHintSize, kGameStrings);
  }
}

int ObjectAssets::LoadCommonSprites() {
  // Without a context there is no renderer to load through, so the values and texts also keep
  // their defaults.
  if (context_ == nullptr) return kFail;
  Renderer& renderer = context_->renderer;
  // Within this group only the key picture is chosen by the world.
  const int world = CurrentWorld();
  commonGroup_.BeginLoad(renderer, world);
  // Values and texts first: a missing picture must not change how the game plays or reads.
  ReadCommonValues(common_);
  ReadHints();
  // The font is held outside commonGroup_, which is why ReleaseAll releases it with a call of its
  // own.
  messageFont_.LoadFont(renderer, kMessagePage, kMessageGlyphs);

  AssetLoader load(renderer, context_->log, commonGroup_);
  // The hero comes first, so a hero picture that fails leaves the items and effects empty as well,
  // while the values and texts read above stay in place.
  LoadHero(load, common_.heroSprites);
  LoadItems(load, world, common_);
  LoadEffects(load, common_.effectSprites);
  return load.Result();
}

}  // namespace vantrel
