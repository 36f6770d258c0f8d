// The player's XDG folders: where they are, which game paths lead into them, and the first start.
#include "platform/player_folders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_util::ReadBytes;
using test_util::TempDir;
using test_util::WriteBytes;

// The lookup holds its own copy of the map, so it may outlive the argument. A variable that is not
// there gives nullopt, which stays distinct from one set to an empty string; the cases below use
// both.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
  return [variables](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

// Player folders below the test's folder, set for the test's length only.
class PlayerFoldersTest : public ::testing::Test {
 protected:
  // Only names the folders. Nothing is created or put into effect here, so each test decides when
  // PreparePlayerFolders() and SetPlayerFolders() run.
  void SetUp() override {
    folders_ = {dir_.Path() / "home/data", dir_.Path() / "home/config", dir_.Path() / "home/state"};
  }
  // The setting is shared by the whole process. Left in place, it would send later tests' game
  // paths into a temporary folder that is gone. This also runs when an ASSERT has ended the test
  // early.
  void TearDown() override { SetPlayerFolders(std::nullopt); }

  TempDir dir_;  // the installed data folder, as the current folder
  PlayerFolders folders_;
};

TEST(PlayerFoldersFromTest, FollowsTheXdgVariablesWithTheirDefaults) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* data;
    const char* config;
    const char* state;
  };
  // Each folder is the variable's value, or its default below HOME, with the game's own subfolder
  // added: /x/data becomes /x/data/vantrel. The three variables are judged separately.
  const Case cases[] = {
      {{{"HOME", "/home/p"}},
       "/home/p/.local/share/vantrel",
       "/home/p/.config/vantrel",
       "/home/p/.local/state/vantrel"},
      {{{"HOME", "/home/p"},
        {"XDG_DATA_HOME", "/x/data"},
        {"XDG_CONFIG_HOME", "/x/config"},
        {"XDG_STATE_HOME", "/x/state"}},
       "/x/data/vantrel",
       "/x/config/vantrel",
       "/x/state/vantrel"},
      // Empty and relative values are not to be used: the defaults stand.
      {{{"HOME", "/home/p"},
        {"XDG_DATA_HOME", ""},
        {"XDG_CONFIG_HOME", "relative/config"},
        {"XDG_STATE_HOME", "./state"}},
       "/home/p/.local/share/vantrel",
       "/home/p/.config/vantrel",
       "/home/p/.local/state/vantrel"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<PlayerFolders> folders =
        PlayerFoldersFrom(Environment(c.environment), &error);
    ASSERT_TRUE(folders) << error;
    EXPECT_EQ(folders->data, fs::path(c.data));
    EXPECT_EQ(folders->config, fs::path(c.config));
    EXPECT_EQ(folders->state, fs::path(c.state));
  }
}

// A relative HOME counts as no HOME. The account's real folder differs from machine to machine, so
// only the form of the result is checked: absolute, through .local/share, ending in vantrel.
TEST(PlayerFoldersFromTest, WithoutHomeTheAccountsHomeFolderServes) {
  std::string error;
  const std::optional<PlayerFolders> folders =
      PlayerFoldersFrom(Environment({{"HOME", "not/absolute"}}), &error);
  ASSERT_TRUE(folders) << error;
  EXPECT_TRUE(folders->data.is_absolute());
  EXPECT_EQ(folders->data.filename(), "vantrel");
  EXPECT_NE(folders->data.string().find(".local/share"), std::string::npos);
}

TEST_F(PlayerFoldersTest, PlayersFilesResolveIntoTheirFoldersAndTheRestStaysInTheGameFolder) {
  fs::create_directories(folders_.data / "MyPacks");
  WriteBytes(folders_.data / "MyPacks/Mine.LPK", "x");
  fs::create_directories("Data/Config");
  SetPlayerFolders(folders_);
  struct Case {
    const char* gamePath;
    fs::path expected;
  };
  // The player's files are picked out by whole name: data.prf is redirected, data.prfx is not, and
  // Hero.ini stays although Config.ini beside it moves. DATA/DATA.PRF becomes data.prf with no
  // such file on the disk, so that spelling comes from the redirection itself. Below MyPacks the
  // disk decides again, and mine.lpk finds Mine.LPK.
  const Case cases[] = {
      {"Data\\data.prf", folders_.data / "data.prf"},
      {"DATA/DATA.PRF", folders_.data / "data.prf"},
      {"Data\\MyPacks", folders_.data / "MyPacks"},
      {"data\\mypacks\\mine.lpk", folders_.data / "MyPacks/Mine.LPK"},
      {"Data\\Replays\\last won.vrp", folders_.data / "Replays/last won.vrp"},
      {"Data\\Highscore.html", folders_.data / "Highscore.html"},
      {".\\Data\\Config\\Config.ini", folders_.config / "Config.ini"},
      {"Data\\Config\\config.ini", folders_.config / "Config.ini"},
      {"Data\\Config\\Controls.ini", folders_.config / "Controls.ini"},
      {"Vantrel.log", folders_.state / "Vantrel.log"},
      // The shipped data is read where it is installed.
      {"Data\\Config\\Hero.ini", "Data/Config/Hero.ini"},
      {"Data\\data.prfx", "Data/data.prfx"},
      {"packs\\standard\\00_first_steps.lpk", "packs/standard/00_first_steps.lpk"},
      {"Data", "Data"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.gamePath), c.expected) << c.gamePath;
  // The same game path has two answers while player folders are set; this one passes the
  // redirection by and reaches the installed file.
  EXPECT_EQ(ResolveShippedPath("Data\\Config\\Config.ini"), fs::path("Data/Config/Config.ini"));
  EXPECT_EQ(FindFiles("Data\\MyPacks", "*.lpk"), std::vector<std::string>{"Mine.LPK"});

  // Clearing the setting brings the same game paths back to the current folder.
  SetPlayerFolders(std::nullopt);
  EXPECT_EQ(ResolvePath("Data\\data.prf"), fs::path("Data/data.prf"));
  EXPECT_EQ(ResolvePath("Vantrel.log"), fs::path("Vantrel.log"));
}

TEST_F(PlayerFoldersTest, FirstStartCopiesTheShippedSettingsAndNeverReplacesThePlayers) {
  // The Windows line ends are there on purpose: the copies are compared byte for byte, so a copy
  // that converted them would fail.
  WriteBytes("Data/Config/Config.ini", "[CONFIG]\r\nFullScreen=1\r\n");
  WriteBytes("Data/Config/Controls.ini", "[CONTROLS]\r\nLeft=37\r\n");
  std::string error;
  ASSERT_TRUE(PreparePlayerFolders(folders_, &error)) << error;
  EXPECT_TRUE(fs::is_directory(folders_.data));
  EXPECT_TRUE(fs::is_directory(folders_.state));
  EXPECT_EQ(ReadBytes(folders_.config / "Config.ini"), "[CONFIG]\r\nFullScreen=1\r\n");
  EXPECT_EQ(ReadBytes(folders_.config / "Controls.ini"), "[CONTROLS]\r\nLeft=37\r\n");

  // The player's changes go to their copy, and the next start keeps them.
  SetPlayerFolders(folders_);
  // The profile functions take the game's path and follow the redirection, so this changes the
  // player's copy. The last check reads the installed file by its direct path to show it was not
  // touched.
  ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "FullScreen", "0", "Data\\Config\\Config.ini"));
  ASSERT_TRUE(PreparePlayerFolders(folders_, &error)) << error;
  // Each outcome has its own number: 0 is the player's value kept, 1 would mean the shipped file
  // was copied over it, and the default 7 that the entry was not found.
  EXPECT_EQ(GetPrivateProfileIntA("CONFIG", "FullScreen", 7, "Data\\Config\\Config.ini"), 0);
  EXPECT_EQ(ReadBytes("Data/Config/Config.ini"), "[CONFIG]\r\nFullScreen=1\r\n");
}

TEST_F(PlayerFoldersTest, MissingShippedFilesAreLeftToTheGameAndBlockedFoldersAreTold) {
  std::string error;
  // Nothing was installed in this test, and that is no failure: the folders are made, but no empty
  // settings file is put in place of the missing one.
  ASSERT_TRUE(PreparePlayerFolders(folders_, &error)) << error;
  EXPECT_FALSE(fs::exists(folders_.config / "Config.ini"));

  // A file where the state folder belongs.
  fs::remove_all(folders_.state);
  WriteBytes(folders_.state, "not a folder");
  // The folder cannot be made while a file has its name. The call must report this with the path
  // in the message and leave the file's content alone.
  EXPECT_FALSE(PreparePlayerFolders(folders_, &error));
  EXPECT_NE(error.find(folders_.state.string()), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(folders_.state), "not a folder");
}

}  // namespace
}  // namespace platform
