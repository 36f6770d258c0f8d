// The Replays screen's list of the replays folder: a good replay, one made with other level data
// and a damaged one are each listed with what they say of their run or why they cannot be
// played, newest first, from the sub-folders too; and a listed replay plays to its recorded end.
#include "app/saved_replays.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/temp_dir.h"
#include "progress/progress.h"
#include "replay_runner.h"
#include "world/recording_context.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using platform::test_util::ReadBytes;
using platform::test_util::WriteBytes;

const fs::path kSolutions = fs::path(VANTREL_GAME_DIR) / "Data/Solutions";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Saved `age` minutes ago.
void Save(const fs::path& file, const std::string& bytes, int age) {
  fs::create_directories(file.parent_path());
  WriteBytes(file, bytes);
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(age));
}

class SavedReplaysTest : public ::testing::Test {
 protected:
  SavedReplaysTest() {
    std::error_code ec;
    fs::create_directory_symlink(fs::path(VANTREL_GAME_DIR) / "packs", "packs", ec);
    EXPECT_FALSE(ec) << ec.message();
  }
  testing::ProgramFolderCopy folder_;
};

TEST_F(SavedReplaysTest, ListsGoodForeignAndDamagedReplaysNewestFirst) {
  const std::string good = ReadBytes(kSolutions / "standard_00_first_steps_03.vrp");
  const std::string other = ReadBytes(kSolutions / "kids_00_first_steps_02.vrp");
  ASSERT_FALSE(good.empty());
  ASSERT_FALSE(other.empty());
  Save("Data/Replays/good.vrp", good, 30);
  // A player's own run, kept in a sub-folder, made where the hero ran faster.
  const std::size_t hero = other.find(" Data/Config/Hero.ini\n");
  ASSERT_NE(hero, std::string::npos);
  std::string foreign = other;
  foreign.replace(hero - 16, 16, "0123456789abcdef");
  Save("Data/Replays/players/1/foreign.VRP",
       Replaced(foreign, "\nbegin\n", "\nplayer Anna Maria\nbegin\n"), 20);
  Save("Data/Replays/cut.vrp", good.substr(0, good.size() / 2), 10);
  // A level of a player's own pack, named by its game path; that pack is not here.
  Save("Data/Replays/own.vrp",
       Replaced(good, "\npack packs/standard/00_first_steps.lpk\n",
                "\npack Data\\MyPacks\\Ben pack.lpk\n"),
       25);
  Save("Data/Replays/notes.txt", "not a replay", 5);
  // A pipe would be waited on for ever if it were opened.
  ASSERT_EQ(mkfifo("Data/Replays/pipe.vrp", 0600), 0);

  Progress progress{ProgressOptions{}};
  const std::vector<SavedReplay> rows = ListSavedReplays(progress);
  ASSERT_EQ(rows.size(), 4u);

  EXPECT_EQ(rows[0].name, "cut.vrp");
  EXPECT_EQ(rows[0].state, SavedReplay::State::kDamaged);
  EXPECT_NE(rows[0].reason.find("cut short"), std::string::npos) << rows[0].reason;

  EXPECT_EQ(rows[1].name, "players/1/foreign.VRP");
  EXPECT_EQ(rows[1].state, SavedReplay::State::kOtherData);
  EXPECT_EQ(rows[1].reason, "Data/Config/Hero.ini differs from the replay's");
  EXPECT_EQ(rows[1].player, "Anna Maria");
  EXPECT_EQ(rows[1].level, "first steps 2");

  EXPECT_EQ(rows[2].name, "own.vrp");
  EXPECT_EQ(rows[2].level, "Ben pack 3");
  EXPECT_NE(rows[2].state, SavedReplay::State::kPlayable);

  const SavedReplay& playable = rows[3];
  EXPECT_EQ(playable.name, "good.vrp");
  EXPECT_EQ(playable.state, SavedReplay::State::kPlayable) << playable.reason;
  EXPECT_EQ(playable.level, "first steps 3");
  EXPECT_TRUE(playable.player.empty());
  EXPECT_TRUE(playable.won);
  EXPECT_GT(playable.lengthMs, 10'000);
  EXPECT_EQ(playable.date.size(), std::string("2026-12-19 21:30").size()) << playable.date;
  EXPECT_EQ(ReadBytes("Data/Replays/good.vrp"), good);  // listing changes nothing

  // What the screen hands over to be watched plays to the recorded win.
  const ReplayRunResult run = RunReplayHeadless(playable.file, {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_TRUE(run.report.played.won);
  EXPECT_EQ(run.report.played, run.report.recorded);
}

// A player's own attempt says how long it was played; the time it stood paused is not listed.
TEST_F(SavedReplaysTest, AReplayThatGivesItsPlayedTimeIsListedWithThat) {
  const std::string good = ReadBytes(kSolutions / "standard_00_first_steps_03.vrp");
  ASSERT_TRUE(good.ends_with("\n"));
  Save("Data/Replays/paused.vrp", good.substr(0, good.size() - 1) + " played=4321\n", 1);
  Progress progress{ProgressOptions{}};
  const std::vector<SavedReplay> rows = ListSavedReplays(progress);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].state, SavedReplay::State::kPlayable) << rows[0].reason;
  EXPECT_EQ(rows[0].lengthMs, 4321);
}

TEST_F(SavedReplaysTest, NoReplaysFolderListsNothing) {
  Progress progress{ProgressOptions{}};
  EXPECT_TRUE(ListSavedReplays(progress).empty());
}

}  // namespace
}  // namespace vantrel
