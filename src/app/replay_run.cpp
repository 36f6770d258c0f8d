// Recording and replaying runs: the steps RunApplication takes for --record and --replay.
#include "app/replay_run.h"

#include <cstdio>

#include "app/config.h"
#include "app/replay_controls.h"
#include "app/replay_data.h"
#include "app/replay_player.h"
#include "app/replay_recorder.h"
#include "app/replay_watch.h"
#include "app/shell.h"
#include "app/watch_banner.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "progress/progress.h"
#include "world/world_digest.h"

namespace vantrel {

namespace {

// Sets a run up for recording or for replaying and turns its end into an exit status. Prepare
// makes either a recorder or a player, and the later steps branch on which pointer is set; a
// watch, where there is one, stands in front of the player as clock, input and feed. The Adjust
// calls pass these on as options, Start checks the replay against the data found here, and Finish
// reports the result. Prepare has to come first, and when it or Start returns false, Refuse
// reports the reason left in error_.
constexpr int kRecordingFailed = 1;  // exit status: the run could not be written down

bool HoldsLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

ReplayRun::ReplayRun(const CommandLine& commandLine, platform::Clock& clock, InputSource& devices)
    : commandLine_(commandLine), clock_(clock), devices_(devices) {}

// Defined here because unique_ptr can delete only a complete type, and the includes above complete
// the classes this object owns.
ReplayRun::~ReplayRun() = default;

bool ReplayRun::Prepare() {
  // Every game played is recorded, at least in memory: the player's last attempt at a level can
  // be watched again and saved.
  if (commandLine_.replay.empty()) {
    recorder_ = std::make_unique<ReplayRecorder>(clock_, devices_);
    return true;
  }
  player_ = std::make_unique<ReplayPlayer>(commandLine_.replay, !commandLine_.headless);
  if (player_->Load()) {
    if (watched_ || !commandLine_.headless) {
      watch_ = std::make_unique<ReplayWatch>(*player_, clock_, devices_, !commandLine_.headless);
    }
    return true;
  }
  // player_ stays set after a failed load, which is how Refuse knows to speak of a replay and not
  // of a recording.
  error_ = player_->Error();
  return false;
}

bool ReplayRun::StartsAtLevelEntry() const {
  return player_ != nullptr && player_->Header().entry.has_value();
}

// The recorded input fits only the game its own seed produced, so a replay ignores `fresh`.
uint32_t ReplayRun::Seed(uint32_t fresh) const {
  return player_ ? player_->Header().seed : fresh;
}

// A watch exists only together with a player, so it must be asked for first here and in Input;
// testing player_ earlier would bypass it.
platform::Clock& ReplayRun::Clock() {
  if (watch_) return watch_->Clock();
  if (player_) return player_->Clock();
  if (recorder_) return recorder_->Clock();
  return clock_;
}

InputSource& ReplayRun::Input() {
  if (watch_) return watch_->Input();
  if (player_) return player_->Input();
  if (recorder_) return recorder_->Input();
  return devices_;
}

void ReplayRun::Adjust(ProgressOptions& options) const {
  if (!player_) return;
  options.runStrOverride = player_->Header().pack;
  // Reports success without writing anything, so the replayed run carries on as if its progress
  // had been saved.
  options.saveWriter = [](const std::filesystem::path&, std::string_view, std::string*) {
    return true;
  };
}

void ReplayRun::Adjust(RunOptions& options) {
  if (recorder_) options.feed = recorder_.get();
  if (player_) {
    options.feed = player_.get();
    options.debugCheats = player_->Header().debugCheats;
    options.gameSpeed = player_->Header().speed;
    options.levelEntry = player_->Header().entry;
    // ReplayPlayer holds the frames back itself when there is a window, so the run is not asked to
    // pace them too.
    options.paced = false;
  }
  // Comes after the player's block so that the watch replaces the player as the feed.
  if (watch_) {
    options.feed = watch_.get();
    // Told apart from the game that opened it, which waits off the screen meanwhile.
    options.windowTitle = "Pelko: Vantrel - watching";
  }
}

void ReplayRun::Adjust(RunOptions& options, Renderer& renderer, const ShellState& state) {
  if (!watch_) return;
  watch_->SetState(state);
  banner_ = std::make_unique<WatchBanner>(renderer, *watch_, player_->Header().level);
  // The overlay reaches the banner through this object, so it must not be called once Finish has
  // dropped banner_.
  options.overlay = [this] { banner_->Draw(); };
}

long long ReplayRun::FramesBegun() const {
  return player_ ? player_->FramesBegun() : 0;
}

bool ReplayRun::TakenOver() const {
  return watch_ && watch_->TakenOver();
}

// Given whenever there is a watch, even before a take-over; TakenOver tells whether one has
// happened.
ReplayRecorder* ReplayRun::TakenOverRecorder() {
  return watch_ ? &watch_->Live() : nullptr;
}

bool ReplayRun::Start(Progress& progress, uint32_t seed) {
  ReplayHeader here;
  here.seed = seed;
  if (progress.RunStrActive()) here.pack = ReplayPath(progress.PackNames(kStandardCategory)[0]);
  here.category = progress.Category();
  here.packIndex = progress.CurrentPack();
  here.level = progress.LevelIndex();
  AppConfig config;
  ReadDeviceConfig(config);
  here.debugCheats = config.DebugCheats;
  here.speed = config.GameSpeed;

  if (recorder_) {
    here.controls = ReadReplayControls();
    here.data = GameDataFingerprint(progress);
    // An attempt kept in memory gets its header from LevelEntered, so without a file to write
    // there is nothing to start.
    if (commandLine_.record.empty()) return true;
    // Set ahead of both ways to fail below, so that Refuse returns this status for either.
    refusedStatus_ = kRecordingFailed;
    if (HoldsLineBreak(here.pack)) {
      error_ = "cannot record a run in a pack whose path holds a line break";
      return false;
    }
    return recorder_->Start(commandLine_.record, here, error_);
  }
  if (!player_) return true;
  const ReplayHeader& recorded = player_->Header();
  // A replay without its controls plays with the player's file, which must then be as it was.
  here.data = GameDataFingerprint(progress, ChecksControlsFile(recorded));
  // Adjust asked for the recorded pack, so an empty one here means it did not become active. Both
  // pack tests come before the data comparison, which would only name a differing file instead of
  // this cause.
  if (!recorded.pack.empty() && here.pack.empty()) {
    error_ = "its pack " + recorded.pack + " cannot be played here";
    return false;
  }
  if (recorded.pack.empty() && !here.pack.empty()) {
    error_ = "it starts in the menu, but this game is set to start in the pack " + here.pack;
    return false;
  }
  const std::string difference = CompareGameData(recorded.data, here.data);
  if (!difference.empty()) {
    error_ = "it was made with other game data: " + difference;
    return false;
  }
  if (here.category != recorded.category) progress.SetCategory(recorded.category);
  // SelectLevel runs only when the position differs: at pack 2, level 5, a replay of that level
  // selects nothing, while from level 4 it calls SelectLevel(2, 5). The category is set beforehand
  // and checked again below, since SetCategory's outcome is not looked at.
  const bool placed =
      (progress.CurrentPack() == recorded.packIndex && progress.LevelIndex() == recorded.level) ||
      progress.SelectLevel(recorded.packIndex, recorded.level);
  if (!placed || progress.Category() != recorded.category) {
    error_ = "it starts at level " + std::to_string(recorded.level) + " of pack " +
             std::to_string(recorded.packIndex) + ", which this game does not have";
    return false;
  }
  // Left until every other check has passed, so a replay refused for its data or level never
  // installs its controls.
  if (recorded.controls) {
    controls_ = std::make_unique<ReplayControlsFile>();
    if (!controls_->Install(*recorded.controls, error_)) return false;
  }
  return true;
}

int ReplayRun::Refuse(platform::Log& log, ReplayReport* report) const {
  const std::string what = player_ ? "replay refused: " + error_ : "recording refused: " + error_;
  std::fprintf(stderr, "vantrel: %s\n", what.c_str());
  log.Open(platform::ResolvePath(platform::kLogFile).string(), commandLine_.appendLog);
  // The text goes in as an argument because a path may hold a percent sign, which would be read as
  // a format directive.
  log.Write("%s\n", what.c_str());
  log.Close();
  if (report != nullptr) {
    report->refused = true;
    report->message = error_;
  }
  return refusedStatus_;
}

int ReplayRun::Finish(int status, const ReplayEnd& end, ReplayReport* report) {
  // The banner's font lives on the renderer, which is gone before this run object is.
  banner_.reset();
  if (recorder_ && !commandLine_.record.empty()) {
    std::string error;
    // The zero frame count is only a filler; the recorder puts in its own.
    if (!recorder_->Finish(ReplayOutcome{0, end.won, end.lives, end.score}, error)) {
      std::fprintf(stderr, "vantrel: %s\n", error.c_str());
      return kRecordingFailed;
    }
    return status;
  }
  if (!player_) return status;
  // A restart returns before anything is printed or compared, and leaves the report untouched.
  if (watch_ && watch_->Controls().RestartAsked()) return kReplayRestart;
  const ReplayOutcome played{player_->FramesBegun(), end.won, end.lives, end.score};
  const bool left = player_->ViewerLeft() || (watch_ && watch_->Controls().LeaveAsked());
  if (watch_ && watch_->TakenOver()) {
    // From the take-over on the run was the player's own: there is nothing to compare.
    std::printf("replay: taken over at frame %lld of %lld\n", watch_->TakenOverAt(),
                player_->Recorded().frames);
    std::fflush(stdout);
    if (report != nullptr) {
      report->takenOverAt = watch_->TakenOverAt();
      report->recorded = player_->Recorded();
      report->played = played;
    }
    // A failing status wins over the return to the menu.
    return watch_->WentToMenu() && status == 0 ? kReplayToMenu : status;
  }
  const ReplayOutcome& recorded = player_->Recorded();
  std::printf("replay: %s\n", FormatOutcome(played).c_str());
  std::printf("replay: world=%s\n", FormatDigest(end.worldDigest).c_str());
  std::string message;
  // Leaving is tested first because a replay stopped at frame 300 of 1200 is bound to differ, and
  // that is no mismatch. Otherwise either sign is enough: a game can fall out of step and still
  // end with the recorded outcome.
  if (left) {
    std::printf("replay: left at frame %lld of %lld\n", played.frames, recorded.frames);
  } else if (!player_->OutOfStep().empty() || played != recorded) {
    message = "the run did not end as recorded (" + FormatOutcome(recorded) + ")";
    if (!player_->OutOfStep().empty()) message += ": " + player_->OutOfStep();
    std::fprintf(stderr, "vantrel: %s\n", message.c_str());
  }
  std::fflush(stdout);
  if (report != nullptr) {
    report->viewerLeft = left;
    report->message = message;
    report->recorded = recorded;
    report->played = played;
    report->worldDigest = end.worldDigest;
  }
  // A mismatch replaces `status`, even one that already told of a failure.
  if (!message.empty()) return kReplayMismatch;
  return status;
}

}  // namespace vantrel
