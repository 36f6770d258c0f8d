// Recording the player's attempt at a level and writing it out as a replay.
#include "app/level_attempts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "app/config.h"
#include "app/frame_timer.h"
#include "app/replay_controls.h"
#include "app/replay_data.h"
#include "app/replay_recorder.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "platform/codepage.h"
#include "platform/file_replace.h"
#include "platform/random.h"
#include "progress/progress.h"
#include "world/level_map.h"

namespace vantrel {

namespace {

constexpr uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001B3ull;
constexpr int kMaxCopies = 99;  // replays of one level saved within the same second

// Letters, digits, '-' and '_' of `text`; anything else becomes '_'.
std::string SafeName(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    safe += plain ? c : '_';
  }
  return safe.empty() ? std::string("level") : safe;
}

}  // namespace

LevelAttempts::LevelAttempts(ReplayRecorder& recorder, Progress& progress, const ShellState& state,
                             const GameState& game, const platform::GameRandom& random,
                             const LevelMap& levelMap)
    : recorder_(recorder),
      progress_(progress),
      state_(state),
      game_(game),
      random_(random),
      levelMap_(levelMap) {}

void LevelAttempts::OnLevelSetup(LevelSetup moment) {
  if (moment == LevelSetup::kBegins) {
    randomBefore_ = random_.State();
    const auto& timers = levelMap_.Sky().Timers();
    skyBefore_.assign(timers.begin(), timers.end());
    return;
  }
  ReplayHeader header;
  header.seed = randomBefore_;
  if (progress_.RunStrActive()) {
    header.pack = ReplayPath(progress_.PackNames(kStandardCategory).front());
  }
  header.category = progress_.Category();
  header.packIndex = progress_.CurrentPack();
  header.level = progress_.LevelIndex();
  if (config_ != nullptr) {
    header.debugCheats = config_->DebugCheats;
    header.speed = config_->GameSpeed;
  }
  header.player = PlayerName();
  // Played back with the keys it was played with, whatever the player binds later.
  header.controls = ReadReplayControls();
  header.entry = ReplayLevelEntry{state_.Lives,
                                  game_.Score,
                                  randomBefore_,
                                  random_.State(),
                                  game_.LevelsBeforeLife,
                                  game_.DropsBeforeLife,
                                  game_.LevelsSinceLife,
                                  game_.ForceLife,
                                  game_.Invulnerable,
                                  true,
                                  skyBefore_};
  recorder_.LevelEntered(header, moment == LevelSetup::kEnteredThisFrame);
}

bool LevelAttempts::HasAttempt() const {
  // A level of the editor's, played alone, lies in no pack its replay could name: the editor
  // points the run at one when it keeps it as the level's proof.
  return recorder_.HasAttempt() && !progress_.PlayingAlone();
}

void LevelAttempts::OnFrameEnded() {
  // The time the game moved for, as the player played it: not the panel after the level's end,
  // and of a stall (the machine, or a replay watched meanwhile) only what the game took of it.
  const bool inPlay = !game_.LevelWon && !game_.GameOver;
  if (inPlay && state_.FrameStep > 0) {
    const int speed = config_ != nullptr ? config_->GameSpeed : kNormalGameSpeed;
    recorder_.CountPlayed(state_.FrameStep / FrameTimer::kTicksPerMs * kNormalGameSpeed / speed);
  }
  if (state_.GamePaused && !pausedBefore_) recorder_.MarkPause(Outcome());
  pausedBefore_ = state_.GamePaused;
}

ReplayOutcome LevelAttempts::Outcome() const {
  return ReplayOutcome{0, game_.LevelWon, state_.Lives, game_.Score};
}

std::string LevelAttempts::Replay() const {
  return recorder_.Attempt(Outcome(), GameDataFingerprint(progress_));
}

std::string LevelAttempts::ShownReplay() const {
  if (state_.GamePaused) {
    std::string cut = recorder_.AttemptToPause(GameDataFingerprint(progress_));
    if (!cut.empty()) return cut;
  }
  return Replay();
}

std::string LevelAttempts::PlayerName() const {
  const int player = progress_.CurrentPlayer();
  if (player < 0) return {};
  std::string name = platform::Utf16ToUtf8(progress_.PlayerName(player));
  // A replay's line cannot hold a control character; such a name is kept without them.
  std::string plain;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) plain += c;
  }
  return plain;
}

std::string LevelAttempts::LevelName() const {
  const std::vector<std::string>& packs = progress_.PackNames(progress_.Category());
  const int pack = progress_.CurrentPack();
  std::string stem = "pack";
  if (pack >= 0 && pack < static_cast<int>(packs.size())) {
    std::string path = packs[pack];
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    // Its folder too: a kids pack and a standard pack may share a file name.
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().filename().string();
    stem = (folder.empty() ? "" : folder + "_") + file.stem().string();
  }
  char level[16];
  std::snprintf(level, sizeof level, "_%02d", progress_.LevelIndex() + 1);
  return SafeName(stem) + level;
}

std::string LevelAttempts::PlayerFolderName(const std::string& utf8Name) {
  uint64_t hash = kFnvOffset;
  for (const char byte : utf8Name) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
  char text[32];
  std::snprintf(text, sizeof text, "player-%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::filesystem::path LevelAttempts::SaveInto(const std::filesystem::path& folder,
                                              const std::string& stamp, std::string& error) const {
  const std::string replay = ShownReplay();
  if (replay.empty()) {
    error = "no level has been played yet";
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return {};
  }
  const std::string name = LevelName() + (stamp.empty() ? "" : "_" + SafeName(stamp));
  std::filesystem::path file = folder / (name + ".vrp");
  // Two saves in the same second must not make the second replace the first.
  for (int copy = 2; !stamp.empty() && std::filesystem::exists(file, ec); ++copy) {
    if (copy > kMaxCopies) {
      error = "every name for it in " + folder.string() + " is taken";
      return {};
    }
    file = folder / (name + "-" + std::to_string(copy) + ".vrp");
  }
  if (!platform::ReplaceFileContents(file, replay, &error)) return {};
  return file;
}

bool LevelAttempts::Watch(const std::function<bool(const std::string&)>& show,
                          std::string& error) const {
  std::error_code ec;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return false;
  }
  // A folder only this player can enter, under a name nobody could have laid out beforehand.
  std::string folder = (temporary / "vantrel-watch-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    error = "cannot make a temporary folder in " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  const std::filesystem::path file = SaveInto(folder, {}, error);
  const bool shown = !file.empty() && show(file.string());
  if (!file.empty() && !shown) error = "the attempt was not shown";
  std::filesystem::remove_all(folder, ec);
  return shown;
}

std::filesystem::path LevelAttempts::KeepWon(const std::filesystem::path& replaysFolder,
                                             std::string& error) const {
  return SaveInto(replaysFolder / "Won" / PlayerFolderName(PlayerName()), {}, error);
}

}  // namespace vantrel
