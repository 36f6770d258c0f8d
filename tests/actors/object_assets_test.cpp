// The object assets: every picture and value of each group, the failure rules, the worlds and
// the level scan, loaded from the program folder through a recording renderer.
#include "actors/object_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "level/tile_codes.h"
#include "platform/temp_dir.h"
#include "render/renderer.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

using testing::ProgramFolderCopy;
using testing::RecordingContext;
using Paths = std::vector<std::string>;

// Asset groups are loaded from a copy of the program folder, and the tests compare the picture
// paths recorded by the renderer, in order, with lists built by the helpers below. LoadedBy cuts
// out the paths one load added, so several loads can share a fixture. The world is read from the
// shell, so a test sets CurrentWorld before it loads. Release tests count live textures against an
// earlier count instead. The assets are built on the recording context and declared after it, so
// they are destroyed while its renderer still exists. The last tests read parameter files without
// any renderer.
class ObjectAssetsTest : public ::testing::Test {
 protected:
  // The pictures loaded by `load`, in order.
  template <class Load>
  Paths LoadedBy(Load load) {
    // The record keeps growing through a test, so its length before the load marks where this
    // load's paths begin.
    const std::size_t before = rec.LoadedPictures().size();
    load();
    // One copy is kept so that both iterators below belong to the same vector.
    const Paths all = rec.LoadedPictures();
    return Paths(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  Paths LoadedBy(int (ObjectAssets::*load)()) {
    // This overload also demands success. Loads that should fail, or that take an argument, go
    // through the callable form and check their own result.
    return LoadedBy([&] { EXPECT_EQ((assets.*load)(), kOk); });
  }

  ProgramFolderCopy folder;
  RecordingContext rec;
  ObjectAssets assets{rec.context};
};

// The order is the load order, and the missing-picture test relies on it: Fall stands at index 4,
// so indexes 0 to 3 are what loads before it.
Paths HeroPictures() {
  Paths paths;
  for (const char* name :
       {"Run", "Stand_Ground", "Stand_Ladder", "Stand_HBar", "Fall", "ClimbSide", "ClimbUp",
        "ClimbDown", "Scramble", "Dig_Ground", "Dig_Ladder", "Dig_HBar", "Exit", "Teleport",
        "Death", "Death_Hammer", "RIP", "Appear"}) {
    paths.push_back(std::string("Data\\Game\\Hero\\") + name + ".dds");
  }
  return paths;
}

// The key picture is the one entry that depends on the world, and it sits between the hero and the
// items. An empty key leaves it out, for a world that has none.
Paths CommonPictures(const std::string& key) {
  Paths paths = {"Data\\Game\\Interface\\Message.dds"};
  const Paths hero = HeroPictures();
  paths.insert(paths.end(), hero.begin(), hero.end());
  if (!key.empty()) paths.push_back(key);
  // Paths are compared as exact strings, so the mixed letter case must stay as it is. gemstar.dds
  // and Gemstar.dds are two separate loads here; tidying the case or dropping the second would
  // break the comparison.
  const Paths rest = {
      "Data\\Game\\Items\\FakeHero.dds",
      "Data\\Game\\Items\\Trap.dds",
      "Data\\Game\\Items\\Bomb.dds",
      "Data\\Game\\Items\\FakeHero_Stand.dds",
      "Data\\Game\\Items\\FakeHero_Appear.dds",
      "Data\\Game\\Items\\FakeHero_Disappear.dds",
      "Data\\Game\\Items\\Trap_Stand.dds",
      "Data\\Game\\Items\\Trap_Appear.dds",
      "Data\\Game\\Items\\Trap_Catch.dds",
      "Data\\Game\\Items\\Bomb_Stand.dds",
      "Data\\Game\\Items\\Bomb_Appear.dds",
      "Data\\Game\\Effects\\edgefoam_black.dds",
      "Data\\Game\\Effects\\edgefoam_white.dds",
      "Data\\Game\\Effects\\foam_black.dds",
      "Data\\Game\\Effects\\foam_white.dds",
      "data\\game\\effects\\gemstar.dds",
      "data\\game\\effects\\gemstar_field.dds",
      "data\\game\\effects\\vortex.dds",
      "data\\game\\effects\\leaf_big.dds",
      "data\\game\\effects\\leaf_blue.dds",
      "data\\game\\effects\\leaf_bluered.dds",
      "data\\game\\effects\\leaf_green.dds",
      "data\\game\\effects\\leaf_orange.dds",
      "data\\game\\effects\\leaf_red.dds",
      "data\\game\\effects\\leaf_white.dds",
      "data\\game\\effects\\leaf_white2.dds",
      "data\\game\\effects\\leaf_yellow.dds",
      "data\\game\\effects\\leaf_yellowred.dds",
      "Data\\Game\\Effects\\SmallStar.dds",
      "data\\game\\effects\\teleport_wave1.dds",
      "data\\game\\effects\\Exit_wave.dds",
      "data\\game\\effects\\Life_wave.dds",
      "data\\game\\effects\\Dust.dds",
      "data\\game\\items\\bomb_field.dds",
      "data\\game\\items\\bomb_field2.dds",
      "data\\game\\effects\\splinter_ice1.dds",
      "data\\game\\effects\\splinter_ice2.dds",
      "data\\game\\effects\\splinter_ice3.dds",
      "data\\game\\effects\\splinter_ice4.dds",
      "data\\game\\effects\\Hero_Wave.dds",
      "data\\game\\effects\\Gemstar.dds",
      "data\\game\\effects\\Gemstar_field.dds",
      "data\\game\\effects\\Item_Lightfield.dds",
  };
  paths.insert(paths.end(), rest.begin(), rest.end());
  return paths;
}

// The argument is the folder number, one more than the world index: world 0 reads from Worlds\1.
// Exit_Glow is shared by the worlds, which is why it still loads when the world is out of range.
Paths WorldPictures(const std::string& n) {
  const std::string w = "Data\\Game\\Worlds\\" + n + "\\";
  return {w + "Blocks\\Exit_Appear.dds",        w + "Blocks\\Exit_Stand.dds",
          w + "Blocks\\Exit_Closed.dds",        w + "Blocks\\Exit_Closed_Open.dds",
          "Data\\Game\\Effects\\Exit_Glow.dds", w + "Objects\\Pointer.dds",
          w + "Objects\\Pointer_Death.dds",     w + "Objects\\Teleport_in_stand.dds",
          w + "Objects\\Teleport_in_work.dds",  w + "Objects\\Teleport_out_stand.dds",
          w + "Objects\\Teleport_out_work.dds", w + "blocks\\Ladder.tga",
          w + "blocks\\Ladder_Knob.tga"};
}

// Each world has three score pictures of its own, numbered on from the world before: world 0 takes
// Score1 to Score3, world 2 takes Score7 to Score9. The gem folder counts from 1, so world 2 reads
// Worlds\3\Gems.
Paths BonusPictures(int world) {
  Paths paths = {"Data\\Game\\Bonuses\\Life.dds"};
  for (int kind = world * 3 + 1; kind <= world * 3 + 3; ++kind) {
    paths.push_back("Data\\Game\\Bonuses\\Score" + std::to_string(kind) + ".dds");
  }
  for (int gem = 1; gem <= 6; ++gem) {
    paths.push_back("Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\Gems\\Gem" +
                    std::to_string(gem) + ".dds");
  }
  return paths;
}

Paths MonsterPictures(const std::string& folder, std::initializer_list<const char*> names) {
  Paths paths;
  for (const char* name : names) {
    paths.push_back("Data\\Game\\Monsters\\" + folder + "\\" + name + ".dds");
  }
  return paths;
}

// Chasers of different worlds differ in the folder alone; the names and their order are the same
// for Mummy, Cyclop and Troll.
Paths ChaserPictures(const std::string& folder) {
  return MonsterPictures(folder, {"Appear", "Appear2", "Run", "Stand_Ground", "Stand_Ladder",
                                  "Stand_HBar", "Fall", "ClimbSide", "ClimbUp", "ClimbDown",
                                  "Scramble", "Jump", "Teleport", "Death", "Trapped"});
}

Paths WalkerPictures(const std::string& folder) {
  return MonsterPictures(folder, {"Run", "Turn", "Death"});
}

// One row ties a world index to the key picture and monster folders expected for it. Worlds 1 and
// 2 share the walker folder Stoneman2, so the walker cannot be derived from the world number.
struct WorldCase {
  int world;
  const char* key;
  const char* chaser;
  const char* walker;
};

TEST_F(ObjectAssetsTest, EveryGroupLoadsEveryPictureOfItsWorldInOrder) {
  const WorldCase cases[] = {
      {0, "Data\\Game\\Items\\Key.dds", "Mummy", "Stoneman"},
      {1, "Data\\Game\\Items\\Key2.dds", "Cyclop", "Stoneman2"},
      {2, "Data\\Game\\Items\\Key3.dds", "Troll", "Stoneman2"},
  };
  // The worlds are loaded one after another into the same assets, so the second and third rounds
  // also show that a load replaces the group of the world before. The record checks after the loop
  // therefore see world 2.
  for (const WorldCase& c : cases) {
    SCOPED_TRACE(c.world);
    rec.shell.CurrentWorld = c.world;
    EXPECT_EQ(LoadedBy(&ObjectAssets::LoadCommonSprites), CommonPictures(c.key));
    EXPECT_EQ(LoadedBy(&ObjectAssets::LoadWorldSprites),
              WorldPictures(std::to_string(c.world + 1)));
    EXPECT_EQ(LoadedBy(&ObjectAssets::LoadBonusImages), BonusPictures(c.world));
    // LoadMonsterSprites takes the group as an argument, so it does not fit the member-pointer
    // overload and is wrapped in a lambda.
    EXPECT_EQ(LoadedBy([&] { EXPECT_EQ(assets.LoadMonsterSprites(MonsterGroup::kChaser), kOk); }),
              ChaserPictures(c.chaser));
    EXPECT_EQ(LoadedBy([&] { EXPECT_EQ(assets.LoadMonsterSprites(MonsterGroup::kWalker), kOk); }),
              WalkerPictures(c.walker));
  }
  EXPECT_TRUE(rec.renderer.ErrorBoxes().empty());
  // What was loaded is in the records the objects copy from.
  EXPECT_FALSE(assets.Common().heroSprites.Appear.sheet.pages.empty());
  EXPECT_GT(assets.Common().effectSprites.Leaf.animation.frameWidth, 0);
  // Four splinter pictures fill one record, and index 3 is the last of them, so a loop that
  // stopped early would show here.
  EXPECT_FALSE(assets.Common().effectSprites.SplinterIce.sheets[3].pages.empty());
  // A texture of 0 means that nothing is loaded, as the failed world load further down also
  // expects.
  EXPECT_FALSE(assets.WorldGroup().ladder.Knob.texture == 0);
  EXPECT_EQ(assets.WorldGroup().ladder.Ladder.width, 40);
  // Score pictures are stored by number less one whatever the world: Score9, the last of world 2,
  // lies at index 8, and the slots of other worlds stay empty.
  EXPECT_FALSE(assets.Bonus().bonusSprites.Score[8].sheet.pages.empty());
  EXPECT_TRUE(assets.Bonus().bonusSprites.Score[0].sheet.pages.empty());  // world 0's, released
  EXPECT_FALSE(assets.Chaser().sprites.Trapped.sheet.pages.empty());
  EXPECT_GT(assets.MessageFont().Glyphs().glyphs.size(), 0u);
}

TEST_F(ObjectAssetsTest, AMissingPictureEndsItsGroupButNotTheGame) {
  folder.Remove("Data/Game/Hero/Fall.dds");
  const Paths loaded = LoadedBy([&] { EXPECT_EQ(assets.LoadCommonSprites(), kFail); });
  const Paths hero = HeroPictures();
  // The failed picture itself is not recorded, so the list ends with Stand_HBar, the one before
  // Fall.
  const Paths expected = {"Data\\Game\\Interface\\Message.dds", hero[0], hero[1], hero[2], hero[3]};
  EXPECT_EQ(loaded, expected);
  // Exactly one box is expected: the group stops at its first failure instead of reporting each
  // later picture.
  EXPECT_EQ(rec.renderer.ErrorBoxes(),
            std::vector<std::string>{"Can't load - Data\\Game\\Hero\\Fall.dds"});
  EXPECT_NE(rec.LogText().find("common pictures stop at Data\\Game\\Hero\\Fall.dds"),
            std::string::npos);
  const CommonAssets& common = assets.Common();
  // Pictures loaded before the failure stay in place, and those after it, from ClimbSide to the
  // effects, stay empty. A failed group is thus partly filled, not cleared.
  EXPECT_FALSE(common.heroSprites.Stand_HBar.sheet.pages.empty());
  EXPECT_TRUE(common.heroSprites.ClimbSide.sheet.pages.empty());
  EXPECT_TRUE(common.effectSprites.Dust.sheet.pages.empty());
  // The values do not depend on the pictures.
  EXPECT_NE(common.hero.Height, kDefaultIntValue);
  // The bomb's pictures come after the failure, yet its values are read all the same.
  EXPECT_NE(common.bomb.ExplodeDelay, kDefaultIntValue);
  // The other groups still load.
  EXPECT_EQ(assets.LoadWorldSprites(), kOk);
  EXPECT_EQ(assets.LoadMonsterSprites(MonsterGroup::kChaser), kOk);
}

TEST_F(ObjectAssetsTest, AMissingAnimationKeyEndsItsGroup) {
  std::string exitIni = folder.Read("Data/Config/Exit.ini");
  const std::size_t key = exitIni.find("Stand_AnimSpeed");
  // Without this stop, a missing key would make the erase below start at npos, which throws.
  ASSERT_NE(key, std::string::npos);
  // The count takes in the line's own line feed, so the whole line goes and its neighbours stay
  // intact. If the line were the last and had no line feed, npos + 1 would wrap to 0 and the count
  // to a huge number, which erase cuts to the end of the text.
  exitIni.erase(key, exitIni.find('\n', key) + 1 - key);
  folder.Write("Data/Config/Exit.ini", exitIni);

  const Paths loaded = LoadedBy([&] { EXPECT_EQ(assets.LoadWorldSprites(), kFail); });
  const Paths world = WorldPictures("1");
  // The sheet is loaded before its animation keys are read, so Stand's picture is recorded
  // although Stand is the one that fails.
  EXPECT_EQ(loaded, Paths(world.begin(), world.begin() + 2));  // Appear, then Stand's picture
  EXPECT_EQ(rec.renderer.ErrorBoxes(),
            std::vector<std::string>{"Stand_AnimSpeed can't load from - Data\\Config\\Exit.ini"});
  const WorldAssets& group = assets.WorldGroup();
  EXPECT_GT(group.exitSprites.Stand.animation.frameHeight, 0);  // the keys before it are kept
  // The pointer and the ladder come later in the group, so neither has been touched.
  EXPECT_TRUE(group.pointerSprites.Stand.sheet.pages.empty());
  EXPECT_EQ(group.ladder.Ladder.texture, 0u);
}

TEST_F(ObjectAssetsTest, AWorldOutsideTheThreeLoadsNothingOfAWorld) {
  // The values lie on both sides of the range 0 to 2. Carried on without a check, the score
  // numbering would ask for Score10 to Score12 in world 3.
  for (const int world : {-1, 3, 7}) {
    SCOPED_TRACE(world);
    rec.shell.CurrentWorld = world;
    const Paths common = LoadedBy(&ObjectAssets::LoadCommonSprites);
    EXPECT_EQ(common, CommonPictures(""));  // no key picture
    EXPECT_EQ(LoadedBy(&ObjectAssets::LoadWorldSprites),
              Paths{"Data\\Game\\Effects\\Exit_Glow.dds"});
    // The loads still succeed, and pictures shared between worlds still come in; what is skipped
    // is each path that would need a world number.
    EXPECT_EQ(LoadedBy(&ObjectAssets::LoadBonusImages), Paths{"Data\\Game\\Bonuses\\Life.dds"});
    EXPECT_TRUE(LoadedBy([&] {
                  EXPECT_EQ(assets.LoadMonsterSprites(MonsterGroup::kChaser), kOk);
                  EXPECT_EQ(assets.LoadMonsterSprites(MonsterGroup::kWalker), kOk);
                }).empty());
    // The lookup itself takes an index outside the range and answers with the default value
    // instead of reading beyond its entries.
    EXPECT_EQ(assets.WorldGroup().exit.ForWorld(world), kDefaultIntValue);
  }
  EXPECT_TRUE(rec.renderer.ErrorBoxes().empty());
}

// The codes go into consecutive cells from 100 on and the other cells stay 0, so the scan has to
// look past the start of the grid to find them.
LayerGrid LevelWith(std::initializer_list<uint16_t> codes) {
  LayerGrid level{};
  int cell = 100;
  for (const uint16_t code : codes) level[cell++] = code;
  return level;
}

TEST_F(ObjectAssetsTest, TheLevelScanLoadsTheMonsterGroupsEachLevelNeeds) {
  const RecordingBackend& device = rec.renderer.Recording();
  // Measured before any group loads, so textures the context may already hold do not count against
  // the assets.
  const std::size_t empty = device.LiveTextures();
  struct Step {
    LayerGrid level;
    int world;
    bool chaser;
    bool walker;
    Paths loaded;
  };
  // Each row starts from what the row before left loaded, so the order matters: the second expects
  // no loads just because the first brought in the chasers. The codes 146 and 155 call for
  // chasers, 144 for walkers, and the pairs 142 with 150 and 143 with 147 for both groups.
  const Step steps[] = {
      {LevelWith({kTileBlock, 146}), 0, true, false, ChaserPictures("Mummy")},
      // Already loaded: nothing loads again.
      {LevelWith({155, kTileLadder}), 0, true, false, {}},
      // Walkers only of code 144, like any walkers; the chaser group goes.
      {LevelWith({144}), 0, false, true, WalkerPictures("Stoneman")},
      {LevelWith({kTileBlock}), 0, false, false, {}},
      {LevelWith({142, 150}), 0, true, true,
       [] {
         // When both groups are needed, the chasers' pictures load before the walkers', and the
         // expected list is joined in that order.
         Paths p = ChaserPictures("Mummy");
         const Paths w = WalkerPictures("Stoneman");
         p.insert(p.end(), w.begin(), w.end());
         return p;
       }()},
      // A pack of another world: the groups load again for it.
      {LevelWith({143, 147}), 1, true, true,
       [] {
         // Both groups are already loaded at this point, but for world 0. The flags alone would
         // say there is nothing to do, so the world they were loaded for has to count as well.
         Paths p = ChaserPictures("Cyclop");
         const Paths w = WalkerPictures("Stoneman2");
         p.insert(p.end(), w.begin(), w.end());
         return p;
       }()},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& step = steps[i];
    // The world must be set before the scan, which chooses the monster folders by it.
    rec.shell.CurrentWorld = step.world;
    EXPECT_EQ(LoadedBy([&] { assets.MatchMonsterGroupsToLevel(step.level); }), step.loaded);
    EXPECT_EQ(assets.MonsterSpritesLoaded(MonsterGroup::kChaser), step.chaser);
    EXPECT_EQ(assets.MonsterSpritesLoaded(MonsterGroup::kWalker), step.walker);
  }
  // A level without monsters gives every monster picture back.
  assets.MatchMonsterGroupsToLevel(LevelWith({kTileBlock}));
  EXPECT_EQ(device.LiveTextures(), empty);
  EXPECT_TRUE(assets.Chaser().sprites.Run.sheet.pages.empty());
}

TEST_F(ObjectAssetsTest, ReleasingAGroupGivesItsPicturesBack) {
  const RecordingBackend& device = rec.renderer.Recording();
  const std::size_t empty = device.LiveTextures();
  ASSERT_EQ(assets.LoadCommonSprites(), kOk);
  // This second baseline includes the common group, which must survive the release of the others.
  const std::size_t common = device.LiveTextures();
  ASSERT_EQ(assets.LoadWorldSprites(), kOk);
  ASSERT_EQ(assets.LoadBonusImages(), kOk);
  ASSERT_EQ(assets.LoadMonsterSprites(MonsterGroup::kWalker), kOk);
  assets.ReleaseMonsterSprites(MonsterGroup::kWalker);
  // No separate call gives back the bonus images loaded above, yet the count must return to the
  // common group's alone: releasing the world group has to take them along.
  assets.ReleaseWorldSprites();
  EXPECT_EQ(device.LiveTextures(), common);
  // Loading a group again does not keep the old pictures alive.
  ASSERT_EQ(assets.LoadWorldSprites(), kOk);
  // If the second load added to the first instead of replacing it, one release would leave
  // textures behind and the count below would be too high. The repeated common load is checked in
  // the same way.
  ASSERT_EQ(assets.LoadWorldSprites(), kOk);
  ASSERT_EQ(assets.LoadCommonSprites(), kOk);
  assets.ReleaseWorldSprites();
  EXPECT_EQ(device.LiveTextures(), common);
  assets.ReleaseAll();
  EXPECT_EQ(device.LiveTextures(), empty);
}

TEST_F(ObjectAssetsTest, TheAssetsGiveEveryPictureBackWhenDestroyed) {
  const RecordingBackend& device = rec.renderer.Recording();
  const std::size_t empty = device.LiveTextures();
  {
    // A second set of assets on the same context lives in its own block, so that its destructor
    // runs before the final count and no release is called by hand.
    ObjectAssets other(rec.context);
    ASSERT_EQ(other.LoadCommonSprites(), kOk);
    ASSERT_EQ(other.LoadBonusImages(), kOk);
    ASSERT_EQ(other.LoadMonsterSprites(MonsterGroup::kChaser), kOk);
    // Shows that there was something to give back; otherwise the last check would pass even if
    // nothing had loaded.
    EXPECT_GT(device.LiveTextures(), empty);
  }
  EXPECT_EQ(device.LiveTextures(), empty);
}

// UTF-16 LE with a byte-order mark and CR LF line ends, as the game's text files are.
std::string Utf16File(const std::string& ascii) {
  // Each character is followed by a zero byte, low byte first, so K becomes 4B 00. That holds for
  // ASCII alone; other characters would need real conversion.
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) {
    bytes += c;
    // Appended as a single character, because a string literal holding just a zero would count as
    // empty and add nothing.
    bytes += '\0';
  }
  return bytes;
}

TEST_F(ObjectAssetsTest, TheHintTextsComeFromTheGameStrings) {
  // The file must be in place before the common load, which reads the hint texts. Exit1 stands
  // under [Text] on purpose: a reader that ignored sections would take it for the first exit hint.
  folder.Write("Data/Config/gamestring.ini",
               Utf16File("[Hints]\r\nKey=Go get the key\r\nExit3=Out!\r\n[Text]\r\nExit1=no\r\n"));
  ASSERT_EQ(assets.LoadCommonSprites(), kOk);
  const HintTexts& hints = assets.Hints();
  EXPECT_EQ(hints.Key, u"Go get the key\r\n");  // the line end stays; the font has no glyph for it
  // Keys count from 1 and the array from 0, so Exit3 lands at index 2. The missing ones fall back
  // to the plain word, without a line end.
  EXPECT_EQ(hints.Exit[2], u"Out!\r\n");
  for (const int missing : {0, 1, 3, 4}) EXPECT_EQ(hints.Exit[missing], u"Exit") << missing;
}

TEST(ObjectParamsTest, MissingValuesTakeTheBuiltInDefaults) {
  // The paths asked for are relative, and this object has to live to the end of the test, since it
  // removes its folder when destroyed.
  const platform::test_util::TempDir empty;  // no Data folder at all
  const HeroParams hero = ReadHeroParams();
  EXPECT_EQ(hero.DigFrame, 3);
  EXPECT_EQ(hero.CollideRect_Height, 3);
  EXPECT_DOUBLE_EQ(hero.vy_startfall, 0.1);
  // A monster without its keys stands 3 pixels tall and moves at 0.1 pixels per tick.
  const ChaserParams chaser = ReadChaserParams("Data\\Config\\Monster_Troll.ini", "TROLL");
  EXPECT_EQ(chaser.Height, 3);
  EXPECT_DOUBLE_EQ(chaser.vx_run_ground, 0.1);
  EXPECT_DOUBLE_EQ(chaser.jump_frame, 0.1);
  const WalkerParams walker = ReadWalkerParams("Data\\Config\\Monster_Stoneman.ini", "STONEMAN");
  EXPECT_EQ(walker.CollideRect_Width, 3);
  EXPECT_DOUBLE_EQ(walker.vx_run_ice, 0.1);
  // The default reaches the last of the score heights, not just the first, and likewise the last
  // world's height below.
  EXPECT_EQ(ReadBonusParams().Score_Height[8], 3);
  EXPECT_EQ(ReadWorldHeights(kTeleportIni, "TPortOut").ForWorld(2), 3);
  EXPECT_DOUBLE_EQ(ReadFallParams(kMonsterDeathIni, "MONSTERDEATH").vy_fall, 0.1);
}

TEST(ObjectParamsTest, FilesSectionsAndKeysMatchWithoutRegardToCase) {
  const platform::test_util::TempDir folder;
  std::filesystem::create_directories("data/config");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the readers open it. The file, section and key names are written in another letter case than
  // the one asked for.
  std::ofstream("data/config/monster_mummy.ini")
      << "[mummy]\nheight=40\nVX_RUN_GROUND=1.25\nJump_Frame=6.5\nvy_fall=abc\n";
  std::ofstream("data/config/bonus.ini") << "[Bonus]\nscore7_height=18\nLIFE=680\n";
  std::ofstream("data/config/exit.ini") << "[exit]\nHEIGHT2=22\n";

  const ChaserParams mummy = ReadChaserParams("Data\\Config\\Monster_Mummy.ini", "Mummy");
  EXPECT_EQ(mummy.Height, 40);
  EXPECT_DOUBLE_EQ(mummy.vx_run_ground, 1.25);
  EXPECT_DOUBLE_EQ(mummy.jump_frame, 6.5);
  EXPECT_DOUBLE_EQ(mummy.vy_fall, 0.0);  // not a number: what atof makes of it
  // An absent key gives the default 0.1, unlike the key with unreadable text above, which gives 0.
  EXPECT_DOUBLE_EQ(mummy.vy_climbup, 0.1);
  const BonusParams bonus = ReadBonusParams();
  // score7_height fills index 6, while index 5 has no key in the file and keeps the default of 3.
  EXPECT_EQ(bonus.Score_Height[6], 18);
  EXPECT_EQ(bonus.Life, 680);
  EXPECT_EQ(bonus.Score_Height[5], 3);
  const WorldHeights exit = ReadWorldHeights(kExitIni, "EXIT");
  // The number in the key counts worlds from 1, so HEIGHT2 belongs to world index 1. HEIGHT1 is
  // not written, and world 0 falls back to 3 instead of borrowing its neighbour's value.
  EXPECT_EQ(exit.ForWorld(1), 22);
  EXPECT_EQ(exit.ForWorld(0), 3);
}

}  // namespace
}  // namespace vantrel
