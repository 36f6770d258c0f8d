// The player's own attempt at a level, recorded in memory inside a running game: played back on
// its own, it reaches exactly the world the game was in, across a level entered from the one
// before and a life lost on the way; saved, it plays back to the same outcome, and damaged it is
// refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/level_attempts.h"
#include "app/replay_run.h"
#include "app/shell.h"
#include "hud/hud.h"
#include "input/replay_file.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "menu/menu_button.h"
#include "platform/clock.h"
#include "platform/temp_dir.h"
#include "replay_runner.h"
#include "world/recording_context.h"
#include "world/world.h"
#include "world/world_digest.h"

namespace vantrel {
namespace {

using platform::test_util::ReadBytes;
using platform::test_util::WriteBytes;

constexpr char kPack[] = "packs/standard/01_deep_country.lpk";
constexpr int kEscape = 0x01;  // scan codes
constexpr int kDown = 0xD0;
constexpr int kUp = 0xC8;
constexpr int kReturn = 0x1C;
constexpr int kRight = 0xCD;
constexpr int kLeft = 0xCB;

// A scripted player: walks, skips to the next level with the typed code, gives a life up
// through the Escape panel's Restart, and walks on.
void Play(long frame, ScriptedInputSource& keys, platform::Window& window) {
  auto press = [&](int code, long at) {
    if (frame == at) keys.PressKey(code);
    if (frame == at + 2) keys.ReleaseKey(code);
  };
  if (frame == 20) keys.PressKey(kRight);
  if (frame == 90) keys.ReleaseKey(kRight);
  if (frame == 100) {
    for (const char c : std::string("SKIPAHEADZ")) {
      platform::WindowEvent event{platform::WindowMessage::kKeyDown};
      event.key = c;
      window.Post(event);
    }
  }
  if (frame == 130) keys.PressKey(kLeft);
  if (frame == 200) keys.ReleaseKey(kLeft);
  press(kEscape, 210);
  press(kDown, 300);
  press(kReturn, 320);
  if (frame == 420) keys.PressKey(kRight);
}

class LevelAttemptTest : public ::testing::Test {
 protected:
  LevelAttemptTest() {
    std::filesystem::create_directory_symlink(std::filesystem::path(VANTREL_GAME_DIR) / "packs",
                                              "packs");
    // The copy's links to replays kept in the program folder (by other runs) go.
    std::filesystem::remove_all("Data/Replays");
  }

  // Plays the script for `frames` frames; after each frame in `cuts`, keeps the attempt so far
  // and the world's digest.
  void PlayLive(long frames, const std::vector<long>& cuts) { PlayLive(frames, cuts, Play); }

  using Script = void (*)(long frame, ScriptedInputSource& keys, platform::Window& window);
  void PlayLive(long frames, const std::vector<long>& cuts, Script script) {
    ScriptedInputSource keys;
    platform::ManualClock clock(1);
    LevelAttempts* attempts = nullptr;
    ApplicationSetup setup;
    setup.commandLine.headless = true;
    setup.commandLine.check = true;
    setup.commandLine.pack = pack_;
    setup.commandLine.level = level_;
    setup.commandLine.frames = frames;
    setup.commandLine.seed = seed_;
    setup.clock = &clock;
    setup.input = &keys;
    setup.attempts = &attempts;
    setup.showAttempt = showAttempt_;
    setup.keepWonRuns = keepWonRuns_;
    setup.afterFrame = [&](Shell& shell) {
      const long frame = shell.FramesRun();
      for (const long cut : cuts) {
        if (cut != frame) continue;
        const ShellParts& parts = shell.Parts();
        cut_[cut] = Cut{attempts->Replay(),
                        WorldDigest(parts.world, shell.Grids(), shell.State(), *parts.random),
                        shell.State().Lives, shell.State().CurrentLevelIndex,
                        parts.world.Lists().monsters.size()};
      }
      if (look_) look_(shell, *attempts);
      if (drive_) drive_(shell, keys);
      script(frame, keys, shell.Parts().window);
      clock.Advance(16 + static_cast<uint32_t>(frame % 3));  // uneven frames
    };
    ASSERT_EQ(RunApplication(setup), 0);
    ASSERT_NE(attempts, nullptr);
  }

  struct Cut {
    std::string replay;
    uint64_t digest = 0;
    int lives = 0;
    int level = 0;
    std::size_t monsters = 0;
  };

  testing::ProgramFolderCopy folder_;
  std::map<long, Cut> cut_;
  long seed_ = 1;
  std::string pack_ = kPack;
  long level_ = 4;
  // Sees every frame's end, before the script plays on.
  std::function<void(Shell&, LevelAttempts&)> look_;
  // Plays on from what the game shows, after the look.
  std::function<void(Shell&, ScriptedInputSource&)> drive_;
  // The viewer Watch again shows the attempt in.
  std::function<int(const std::string&)> showAttempt_;
  bool keepWonRuns_ = true;
};

class LevelAttemptSeedTest : public LevelAttemptTest, public ::testing::WithParamInterface<long> {};

// The generator's seed decides when the sky's clouds and other random things come: each seed
// meets the carried state at other moments.
TEST_P(LevelAttemptSeedTest, AnAttemptPlayedBackEndsInTheWorldTheGameWasIn) {
  // In the first level; in the level skipped to; with the Escape panel up; after the life given
  // up, in the next life.
  const std::vector<long> cuts = {60, 160, 260, 380, 480};
  seed_ = GetParam();
  PlayLive(500, cuts);
  ASSERT_EQ(cut_.size(), cuts.size());
  EXPECT_EQ(cut_[60].level, 3);
  EXPECT_EQ(cut_[160].level, 4);
  EXPECT_GT(cut_[160].monsters, 0u);
  EXPECT_LT(cut_[480].lives, cut_[160].lives) << "the Restart did not cost a life";
  for (const long at : cuts) {
    SCOPED_TRACE("cut after frame " + std::to_string(at));
    const Cut& cut = cut_[at];
    ASSERT_NE(cut.replay.find("\nentry lives="), std::string::npos) << cut.replay;
    WriteBytes("attempt.vrp", cut.replay);
    const ReplayRunResult run = RunReplayHeadless("attempt.vrp", {}, ReplayWay::kChecked);
    EXPECT_EQ(run.exitStatus, 0) << run.report.message;
    EXPECT_TRUE(run.report.message.empty()) << run.report.message;
    EXPECT_EQ(run.report.worldDigest, cut.digest);
  }
  // The level entered from the one before starts its attempt there, not at the program's start.
  EXPECT_LT(cut_[160].replay.size(), cut_[60].replay.size() * 3);
}

// The player opens the Escape panel, goes up from Continue to Save replay (the last row) and
// chooses it.
void SaveFromTheEscapePanel(long frame, ScriptedInputSource& keys, platform::Window&) {
  if (frame == 20) keys.PressKey(kRight);
  if (frame == 120) keys.ReleaseKey(kRight);
  const std::pair<int, long> presses[] = {{kEscape, 150}, {kUp, 230}, {kReturn, 250}};
  for (const auto& [code, at] : presses) {
    if (frame == at) keys.PressKey(code);
    if (frame == at + 2) keys.ReleaseKey(code);
  }
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

// The frame the game was first seen paused in, by a look at every frame's end.
std::function<void(Shell&, LevelAttempts&)> NotePauseStart(long& frame) {
  return [&frame](Shell& shell, LevelAttempts&) {
    if (frame == 0 && shell.State().GamePaused) frame = shell.FramesRun();
  };
}

// Saved from the Escape panel, the attempt ends where the pause began: it shows the play, not
// the panel the player spent a while in, and played back it ends in the world of that frame.
TEST_F(LevelAttemptTest, SaveReplayWritesTheAttemptToTheFrameThePauseBeganIn) {
  std::vector<long> cuts;
  for (long frame = 140; frame <= 300; ++frame) cuts.push_back(frame);
  long pausedAt = 0;
  look_ = NotePauseStart(pausedAt);
  PlayLive(300, cuts, SaveFromTheEscapePanel);
  ASSERT_GT(pausedAt, 150);
  ASSERT_LT(pausedAt, 160);
  const std::vector<std::filesystem::path> saved = FilesIn("Data/Replays");
  ASSERT_EQ(saved.size(), 1u) << "Save replay wrote nothing, or more than one file";
  const std::string name = saved[0].filename().string();
  EXPECT_EQ(name.rfind("standard_01_deep_country_04_", 0), 0u) << name;
  EXPECT_EQ(saved[0].extension(), ".vrp");

  const ReplayRunResult run = RunReplayHeadless(saved[0], {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_TRUE(run.report.message.empty()) << run.report.message;
  EXPECT_EQ(run.report.played.frames, pausedAt);
  EXPECT_EQ(run.report.worldDigest, cut_[pausedAt].digest);
  EXPECT_EQ(ReadBytes(saved[0]), cut_[pausedAt].replay);
}

// Watch again from the Escape panel shows the same: the attempt to the pause's first frame.
TEST_F(LevelAttemptTest, WatchAgainFromTheEscapePanelEndsWhereThePauseBegan) {
  std::vector<long> cuts;
  for (long frame = 140; frame <= 300; ++frame) cuts.push_back(frame);
  long pausedAt = 0;
  look_ = NotePauseStart(pausedAt);
  ReplayRunResult shown;
  showAttempt_ = [&shown](const std::string& file) {
    shown = RunReplayHeadless(file, {}, ReplayWay::kChecked);
    return shown.exitStatus;
  };
  // Up twice from Continue: past Save replay to Watch again.
  PlayLive(300, cuts, [](long frame, ScriptedInputSource& keys, platform::Window&) {
    if (frame == 20) keys.PressKey(kRight);
    if (frame == 120) keys.ReleaseKey(kRight);
    const std::pair<int, long> presses[] = {{kEscape, 150}, {kUp, 230}, {kUp, 240}, {kReturn, 250}};
    for (const auto& [code, at] : presses) {
      if (frame == at) keys.PressKey(code);
      if (frame == at + 2) keys.ReleaseKey(code);
    }
  });
  ASSERT_GT(pausedAt, 0);
  EXPECT_TRUE(shown.report.message.empty()) << shown.report.message;
  EXPECT_EQ(shown.report.played.frames, pausedAt);
  EXPECT_EQ(shown.report.worldDigest, cut_[pausedAt].digest);
  EXPECT_FALSE(std::filesystem::exists("Data/Replays")) << "watching saved the attempt";
}

// The panel tells where the replay went, or why it could not be written; what stood in the way
// is left as it was.
TEST_F(LevelAttemptTest, SaveReplayTellsWhereTheReplayWentOrWhyNot) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "a file where the folder goes" : "written");
    std::filesystem::remove_all("Data/Replays");
    // The player's own file of that name, which no save may replace.
    if (blocked) WriteBytes("Data/Replays", "mine");
    std::string note;
    bool failed = false;
    look_ = [&](Shell& shell, LevelAttempts&) {
      if (shell.FramesRun() != 300) return;
      note = shell.State().SaveReplayNote;
      failed = shell.State().SaveReplayFailed;
    };
    PlayLive(300, {}, SaveFromTheEscapePanel);
    EXPECT_EQ(failed, blocked);
    if (blocked) {
      EXPECT_EQ(ReadBytes("Data/Replays"), "mine");
      EXPECT_FALSE(note.empty());
      EXPECT_EQ(note.find("Data"), std::string::npos)
          << "the panel shows the reason alone: " << note;
      EXPECT_NE(ReadBytes("Vantrel.log").find("Save replay: not saved: "), std::string::npos);
    } else {
      const std::vector<std::filesystem::path> saved = FilesIn("Data/Replays");
      ASSERT_EQ(saved.size(), 1u);
      EXPECT_EQ(note, SavedReplayNote(saved[0].filename().string()));
      EXPECT_NE(ReadBytes("Vantrel.log").find(saved[0].filename().string()), std::string::npos)
          << "the log names the whole file";
    }
  }
}

// A picture held still (a watched replay paused, or at its end) is drawn again moving nothing:
// the words of an Escape panel caught while it opens do not go on fading in over it.
TEST_F(LevelAttemptTest, AHeldPictureDoesNotFadeThePanelsWordsIn) {
  double before = -1;
  double after = -1;
  double panelStep = -1;
  look_ = [&](Shell& shell, LevelAttempts&) {
    if (shell.FramesRun() != 158) return;
    const MenuButton* carryOn = shell.Parts().hud.EscapeButton(0);
    ASSERT_NE(carryOn, nullptr);
    before = carryOn->Opacity();
    panelStep = shell.State().PanelStep;
    for (int i = 0; i < 50; ++i) shell.Redraw();
    after = carryOn->Opacity();
  };
  PlayLive(170, {}, [](long frame, ScriptedInputSource& keys, platform::Window&) {
    if (frame == 150) keys.PressKey(kEscape);
    if (frame == 152) keys.ReleaseKey(kEscape);
  });
  ASSERT_GT(before, 0) << "the panel had not begun to open";
  EXPECT_LT(before, 255) << "the panel had already opened";
  EXPECT_EQ(after, before) << "panel step " << panelStep;
}

// The note names the file short enough for the panel, and the folder it is in.
TEST(SavedReplayNoteTest, ALongNameIsCutAndTheFolderNamed) {
  EXPECT_EQ(SavedReplayNote("standard_01_deep_country_04_20261220-004512.vrp"),
            "standard_01_deep_country_04_... (Replays)");
  EXPECT_EQ(SavedReplayNote("kids_00_first_steps_01.vrp"), "kids_00_first_steps_01 (Replays)");
}

// A player who took the watched attempt over and went to the menu there lands in this game's menu,
// not back on its paused panel; one who only watched comes back to the panel.
TEST_F(LevelAttemptTest, AfterWatchingFromTheEscapePanelThePlayerGoesWhereTheViewerLeftFor) {
  for (const int viewerStatus : {0, kReplayToMenu}) {
    SCOPED_TRACE("the viewer ended with status " + std::to_string(viewerStatus));
    int watches = 0;
    showAttempt_ = [&](const std::string&) {
      ++watches;
      return viewerStatus;
    };
    int modeAfter = -1;
    bool panelAfter = false;
    look_ = [&](Shell& shell, LevelAttempts&) {
      if (shell.FramesRun() != 300) return;
      modeAfter = shell.State().GameMode;
      panelAfter = modeAfter == 1 && shell.Parts().hud.EscapePanel().open;
    };
    PlayLive(300, {}, [](long frame, ScriptedInputSource& keys, platform::Window&) {
      const std::pair<int, long> presses[] = {
          {kEscape, 150}, {kUp, 230}, {kUp, 240}, {kReturn, 250}};
      for (const auto& [code, at] : presses) {
        if (frame == at) keys.PressKey(code);
        if (frame == at + 2) keys.ReleaseKey(code);
      }
    });
    EXPECT_EQ(watches, 1);
    EXPECT_EQ(modeAfter, viewerStatus == 0 ? 1 : 0);
    EXPECT_EQ(panelAfter, viewerStatus == 0);
  }
}

// Back from Watch again, the panel's choice is "Carry on" once more, so Down and Enter give up
// a life; played back, the replay's panel comes back the same and the run ends alike.
TEST_F(LevelAttemptTest, BackFromWatchAgainThePanelStartsOnCarryOnAndPlaysBackSo) {
  int watches = 0;
  showAttempt_ = [&watches](const std::string&) {
    ++watches;
    return 0;
  };
  int selectionAfter = -1;
  look_ = [&](Shell& shell, LevelAttempts&) {
    if (shell.FramesRun() == 260) selectionAfter = shell.Parts().hud.EscapePanel().selection;
  };
  PlayLive(420, {420}, [](long frame, ScriptedInputSource& keys, platform::Window&) {
    const std::pair<int, long> presses[] = {{kEscape, 150}, {kUp, 230},   {kUp, 240},
                                            {kReturn, 250}, {kDown, 270}, {kReturn, 280}};
    for (const auto& [code, at] : presses) {
      if (frame == at) keys.PressKey(code);
      if (frame == at + 2) keys.ReleaseKey(code);
    }
  });
  EXPECT_EQ(watches, 1);
  EXPECT_EQ(selectionAfter, 0);
  WriteBytes("attempt.vrp", cut_[420].replay);
  const ReplayRunResult run = RunReplayHeadless("attempt.vrp", {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_TRUE(run.report.message.empty()) << run.report.message;
  EXPECT_EQ(run.report.worldDigest, cut_[420].digest);
}

// The attempt goes on past the saving: played back, the panel's keys must walk the same rows
// (Save replay and Watch again were on in the game, Save replay went grey once used, and came
// back once play went on, there being more to save), or Enter would choose another row than the
// player did.
TEST_F(LevelAttemptTest, AnAttemptThatUsedThePanelsRowsPlaysBackTheSame) {
  int watches = 0;
  showAttempt_ = [&watches](const std::string&) {
    ++watches;
    return 0;
  };
  PlayLive(440, {440}, [](long frame, ScriptedInputSource& keys, platform::Window& window) {
    SaveFromTheEscapePanel(frame, keys, window);
    // Up again from the greyed Save replay, to Watch again; Down back passes over Save replay
    // to Continue, and Enter carries on. The hero walks; the panel opens again, and Up reaches
    // Save replay once more.
    const std::pair<int, long> presses[] = {{kUp, 270},     {kDown, 280}, {kReturn, 300},
                                            {kEscape, 330}, {kUp, 400},   {kReturn, 420}};
    for (const auto& [code, at] : presses) {
      if (frame == at) keys.PressKey(code);
      if (frame == at + 2) keys.ReleaseKey(code);
    }
    if (frame == 305) keys.PressKey(kLeft);
    if (frame == 325) keys.ReleaseKey(kLeft);
  });
  EXPECT_EQ(watches, 0);
  EXPECT_EQ(FilesIn("Data/Replays").size(), 2u) << "the second Save replay was not on";
  WriteBytes("attempt.vrp", cut_[440].replay);
  const ReplayRunResult run = RunReplayHeadless("attempt.vrp", {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_TRUE(run.report.message.empty()) << run.report.message;
  EXPECT_EQ(run.report.played.frames, 440);
  EXPECT_EQ(run.report.worldDigest, cut_[440].digest);
}

// The time the Escape panel stood open is no part of the played length the attempt gives.
TEST_F(LevelAttemptTest, TheAttemptsPlayedTimeLeavesThePauseOut) {
  long pausedAt = 0;
  long resumedAt = 0;
  look_ = [&](Shell& shell, LevelAttempts&) {
    if (pausedAt == 0 && shell.State().GamePaused) pausedAt = shell.FramesRun();
    if (pausedAt > 0 && resumedAt == 0 && !shell.State().GamePaused) resumedAt = shell.FramesRun();
  };
  // Opened at 100 and closed at 200 (Escape again).
  PlayLive(300, {300}, [](long frame, ScriptedInputSource& keys, platform::Window&) {
    for (const long at : {100L, 200L}) {
      if (frame == at) keys.PressKey(kEscape);
      if (frame == at + 2) keys.ReleaseKey(kEscape);
    }
  });
  ASSERT_GT(pausedAt, 0);
  ASSERT_GT(resumedAt, pausedAt + 80);
  std::istringstream in(cut_[300].replay);
  ReplayReader reader(in);
  ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
  ReplayFrame frame;
  long long total = 0;
  ReplayReader::Next next;
  while ((next = reader.ReadFrame(frame)) == ReplayReader::Next::kFrame) total += frame.elapsedMs;
  ASSERT_EQ(next, ReplayReader::Next::kEnd) << reader.Error();
  ASSERT_TRUE(reader.PlayedMs().has_value());
  // Each frame is 16 to 18 ms long.
  const long long pausedFrames = resumedAt - pausedAt;
  EXPECT_LE(*reader.PlayedMs(), total - 16 * (pausedFrames - 2));
  EXPECT_GE(*reader.PlayedMs(), 16 * (300 - pausedFrames - 2));
}

// A saved replay someone damaged is refused with the reason, in the log too.
TEST_F(LevelAttemptTest, ADamagedSavedReplayIsRefusedWithTheReason) {
  PlayLive(100, {100});
  const std::string good = cut_[100].replay;
  const struct {
    std::string text;
    const char* reason;
  } damaged[] = {
      {good.substr(0, good.find("\nend ") + 1), "cut short"},
      {std::string(good).replace(good.find("entry lives="), 12, "entry lives=x"), "bad entry"},
  };
  for (const auto& [text, reason] : damaged) {
    SCOPED_TRACE(reason);
    WriteBytes("Data/Replays/damaged.vrp", text);
    const ReplayRunResult run = RunReplayHeadless("Data/Replays/damaged.vrp");
    EXPECT_EQ(run.exitStatus, kReplayMismatch);
    EXPECT_TRUE(run.report.refused);
    EXPECT_NE(run.report.message.find(reason), std::string::npos) << run.report.message;
    EXPECT_NE(ReadBytes("Vantrel.log").find(std::string("replay refused: ")), std::string::npos);
  }
}

// Watch again writes the attempt where nobody else can reach it, shows it and tidies up.
TEST_F(LevelAttemptTest, WatchAgainShowsTheAttemptFromAPrivateFolderAndRemovesIt) {
  uint64_t digest = 0;
  std::filesystem::path shownFile;
  ReplayRunResult shown;
  look_ = [&](Shell& shell, LevelAttempts& attempts) {
    if (shell.FramesRun() != 80) return;
    const ShellParts& parts = shell.Parts();
    digest = WorldDigest(parts.world, shell.Grids(), shell.State(), *parts.random);
    std::string error;
    const bool watched = attempts.Watch(
        [&](const std::string& file) {
          shownFile = file;
          EXPECT_EQ(std::filesystem::status(shownFile.parent_path()).permissions() &
                        std::filesystem::perms::all,
                    std::filesystem::perms::owner_all);
          shown = RunReplayHeadless(file, {}, ReplayWay::kChecked);
          return shown.exitStatus == 0;
        },
        error);
    EXPECT_TRUE(watched) << error;
  };
  PlayLive(90, {});
  ASSERT_FALSE(shownFile.empty());
  EXPECT_FALSE(std::filesystem::exists(shownFile.parent_path()));
  EXPECT_EQ(shown.report.worldDigest, digest);
  EXPECT_FALSE(std::filesystem::exists("Data/Replays")) << "watching saved the attempt";
}

// One level: the hero on a floor, an exit three cells to the right and no gems to take first.
void WriteExitPack(const std::filesystem::path& file) {
  std::string bytes;
  auto word32 = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  word32(20556);
  word32(0);
  word32(1);
  std::string record(4820, '\0');
  auto tile = [&](int column, int row, uint16_t code) {
    record[2 * (10 + row * 40 + column)] = static_cast<char>(code);
  };
  tile(3, 5, kTileHeroStart);
  tile(6, 5, kTileExit);
  for (int column = 0; column < 20; ++column) tile(column, 6, kTileConcrete);
  std::ofstream(file, std::ios::binary) << bytes + record;
}

// A player who gives up every life through the Escape panel, with the keys alone, and then, on
// the game-over panel, goes down to Watch again and chooses it.
class GameOverWatchTest : public LevelAttemptTest {
 protected:
  // One tap of `code` from this frame on: down for two frames, then two frames to let it land.
  void Tap(ScriptedInputSource& keys, int code, long frame) {
    keys.PressKey(code);
    tapped_ = code;
    releaseAt_ = frame + 2;
    busyUntil_ = frame + 4;
  }
  // Returns whether the frame went to a tap under way.
  bool Tapping(ScriptedInputSource& keys, long frame) {
    if (frame == releaseAt_) keys.ReleaseKey(tapped_);
    return frame < busyUntil_;
  }

  int tapped_ = 0;
  long releaseAt_ = -1;
  long busyUntil_ = 0;
};

TEST_F(GameOverWatchTest, WatchAgainFromTheGameOverPanelShowsTheLastLifeToItsEnd) {
  Shell* live = nullptr;
  uint64_t digestWatched = 0;
  std::string saveBefore;
  std::string saveAfter;
  ReplayRunResult shown;
  int watches = 0;
  showAttempt_ = [&](const std::string& file) {
    ++watches;
    const ShellParts& parts = live->Parts();
    EXPECT_TRUE(parts.hud.GameOverPanel().open);
    digestWatched = WorldDigest(parts.world, live->Grids(), live->State(), *parts.random);
    saveBefore = ReadBytes("Data/data.prf");
    shown = RunReplayHeadless(file, {}, ReplayWay::kChecked);
    saveAfter = ReadBytes("Data/data.prf");
    return shown.exitStatus;
  };
  long watchedAt = -1;
  bool wentOn = false;
  drive_ = [&](Shell& shell, ScriptedInputSource& keys) {
    live = &shell;
    const long frame = shell.FramesRun();
    if (Tapping(keys, frame)) return;
    Hud& hud = shell.Parts().hud;
    const Panel& escape = hud.EscapePanel();
    const Panel& gameOver = hud.GameOverPanel();
    if (watches > 0 && watchedAt < 0) watchedAt = frame;
    if (gameOver.open) {
      if (!gameOver.settled || gameOver.closing) return;
      if (watches == 0) {
        Tap(keys, hud.EndSelection() == 0 ? kDown : kReturn, frame);
      } else if (frame > watchedAt + 60 && !wentOn) {
        // Back on the panel a while later, Return on the prompt goes on as before.
        EXPECT_EQ(hud.EndSelection(), 0) << "the choice went back to the prompt";
        wentOn = true;
        Tap(keys, kReturn, frame);
      }
    } else if (escape.open) {
      if (escape.settled && hud.EscapeButton(0)->Opacity() >= 255) {
        Tap(keys, escape.selection == 0 ? kDown : kReturn, frame);  // Give up this life
      }
    } else if (hud.Fade() == 100 && !shell.Parts().world.Game().HeroDying &&
               shell.State().Lives > 0) {
      Tap(keys, kEscape, frame);
    }
  };
  bool backAtTheMenu = false;
  look_ = [&](Shell& shell, LevelAttempts&) {
    if (wentOn && shell.State().GameMode == 0) backAtTheMenu = true;
  };
  PlayLive(4000, {});
  ASSERT_EQ(watches, 1) << "Watch again was never chosen on the game-over panel";
  EXPECT_EQ(shown.exitStatus, 0) << shown.report.message;
  EXPECT_FALSE(shown.report.played.won);
  EXPECT_EQ(shown.report.played.lives, 0);
  EXPECT_EQ(shown.report.worldDigest, digestWatched) << "not the last frame of the last life";
  EXPECT_FALSE(saveBefore.empty());
  EXPECT_EQ(saveAfter, saveBefore) << "watching changed the save file";
  EXPECT_TRUE(wentOn);
  EXPECT_TRUE(backAtTheMenu) << "Return on the prompt did not go on to the menu";
}

void WalkRight(long frame, ScriptedInputSource& keys, platform::Window&) {
  if (frame == 60) keys.PressKey(kRight);
}

// The last won run of each level is kept per player, under a name no player's name can shape.
TEST_F(LevelAttemptTest, AWonRunIsKeptAsThePlayersLastWinOfTheLevel) {
  WriteExitPack("exit.lpk");
  pack_ = "exit.lpk";
  level_ = 1;
  PlayLive(400, {}, WalkRight);
  const std::vector<std::filesystem::path> kept = FilesIn("Data/Replays");
  ASSERT_EQ(kept.size(), 1u) << "the won run was not kept";
  EXPECT_EQ(kept[0].filename(), "exit_01.vrp");
  EXPECT_EQ(kept[0].parent_path().parent_path().filename(), "Won");
  const std::string folder = kept[0].parent_path().filename().string();
  EXPECT_EQ(folder.size(), std::string("player-").size() + 16) << folder;
  EXPECT_EQ(folder.find_first_not_of("0123456789abcdef", 7), std::string::npos) << folder;

  const ReplayRunResult run = RunReplayHeadless(kept[0], {}, ReplayWay::kChecked);
  EXPECT_EQ(run.exitStatus, 0) << run.report.message;
  EXPECT_TRUE(run.report.played.won);
}

// The time the level-complete panel stands after the win is no play either.
TEST_F(LevelAttemptTest, TheAttemptsPlayedTimeEndsWithTheLevel) {
  WriteExitPack("exit.lpk");
  pack_ = "exit.lpk";
  level_ = 1;
  long wonAt = 0;
  look_ = [&](Shell& shell, LevelAttempts&) {
    if (wonAt == 0 && shell.Parts().world.Game().LevelWon) wonAt = shell.FramesRun();
  };
  PlayLive(400, {400}, WalkRight);
  ASSERT_GT(wonAt, 0);
  ASSERT_LT(wonAt, 300);
  std::istringstream in(cut_[400].replay);
  ReplayReader reader(in);
  ASSERT_TRUE(reader.ReadHeader()) << reader.Error();
  ReplayFrame frame;
  long long untilWon = 0;
  // The first frame's time is the start-up's, of which the game takes one step at most.
  for (long at = 1; at <= wonAt; ++at) {
    ASSERT_EQ(reader.ReadFrame(frame), ReplayReader::Next::kFrame) << reader.Error();
    if (at > 1) untilWon += frame.elapsedMs;
  }
  while (reader.ReadFrame(frame) == ReplayReader::Next::kFrame) {
  }
  ASSERT_TRUE(reader.PlayedMs().has_value()) << reader.Error();
  EXPECT_LE(*reader.PlayedMs(), untilWon + 71);
  EXPECT_GE(*reader.PlayedMs(), untilWon - 100);
}

// The solver proves levels in the program folder: its wins are nobody's to keep.
TEST_F(LevelAttemptTest, ARunThatKeepsNoWonRunsLeavesNoneWhenItWins) {
  WriteExitPack("exit.lpk");
  pack_ = "exit.lpk";
  level_ = 1;
  keepWonRuns_ = false;
  bool won = false;
  look_ = [&](Shell& shell, LevelAttempts&) { won = won || shell.Parts().world.Game().LevelWon; };
  PlayLive(400, {}, WalkRight);
  EXPECT_TRUE(won);
  EXPECT_TRUE(FilesIn("Data/Replays").empty());
}

TEST(LevelAttemptNames, APlayersFolderIsTheSameSafeNameForAnyName) {
  for (const std::string name : {"", "Zo\xC3\xAB", "../../etc", "a/b\\c", "CON", ".", "  "}) {
    const std::string folder = LevelAttempts::PlayerFolderName(name);
    EXPECT_EQ(folder.rfind("player-", 0), 0u) << name;
    EXPECT_EQ(folder.find_first_not_of("0123456789abcdef", 7), std::string::npos) << name;
    EXPECT_EQ(folder, LevelAttempts::PlayerFolderName(name));
  }
  EXPECT_NE(LevelAttempts::PlayerFolderName("Ann"), LevelAttempts::PlayerFolderName("ann"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelAttemptSeedTest, ::testing::Values(1, 4, 6, 9));

}  // namespace
}  // namespace vantrel
