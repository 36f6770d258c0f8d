// The replay player.
#include "app/replay_player.h"

#include <algorithm>
#include <sstream>

#include "platform/file_read.h"
#include "platform/window.h"

namespace vantrel {

namespace {
using platform::vk::kEscape;
constexpr uint32_t kLongestPauseMs = 1000;  // a recorded stall is shown as at most this
// Hours of play at full speed; a larger file is not a replay this game wrote.
constexpr std::size_t kMaxReplayBytes = std::size_t{256} << 20;  // bytes
}  // namespace

ReplayPlayer::ReplayPlayer(std::filesystem::path file, bool paced)
    : file_(std::move(file)), paced_(paced) {}

bool ReplayPlayer::Load() {
  // Read once, whole: the check and the playing then see the same bytes, and a pipe or a device
  // given as the replay is refused instead of waited on.
  std::string bytes;
  const platform::FileRead read = platform::ReadFileBytes(file_, bytes, kMaxReplayBytes + 1);
  if (!read.Ok()) {
    error_ = "cannot open the replay: " + read.error;
    return false;
  }
  if (bytes.size() > kMaxReplayBytes) {
    error_ = file_.string() + ": larger than a replay can be (" +
             std::to_string(kMaxReplayBytes >> 20) + " MiB)";
    return false;
  }
  {
    std::istringstream check(bytes);
    std::string why;
    if (!CheckReplay(check, header_, recorded_, why)) {
      error_ = file_.string() + ": " + why;
      return false;
    }
  }
  in_.str(std::move(bytes));
  reader_ = std::make_unique<ReplayReader>(in_);
  if (!reader_->ReadHeader()) {
    error_ = file_.string() + ": " + reader_->Error();
    return false;
  }
  current_ = ApplyChanges(FrameInput{}, reader_->Startup());
  input_.StartFrame(current_);
  const std::vector<platform::WindowEvent>& startup = reader_->Startup().messages;
  pending_.assign(startup.begin(), startup.end());
  ReadAhead();
  return true;
}

void ReplayPlayer::ReadAhead() {
  haveNext_ = false;
  switch (reader_->ReadFrame(next_)) {
    case ReplayReader::Next::kFrame:
      haveNext_ = true;
      break;
    case ReplayReader::Next::kEnd:
      break;
    case ReplayReader::Next::kRefused:
      LoseStep("the replay file changed while playing: " + reader_->Error());
      break;
  }
}

void ReplayPlayer::LoseStep(const std::string& why) {
  if (outOfStep_.empty()) outOfStep_ = why;
}

void ReplayPlayer::TakeViewerMessages(platform::Window& window) {
  platform::WindowEvent event;
  while (window.Poll(event)) {
    const bool keyDown = event.message == platform::WindowMessage::kKeyDown;
    if (keyDown && viewerKeys_) viewerKeys_(event.key);
    const bool escape = keyDown && event.key == kEscape;
    if (escape || event.message == platform::WindowMessage::kClose) viewerLeft_ = true;
  }
}

bool ReplayPlayer::Poll(platform::Window& window, platform::WindowEvent& out) {
  TakeViewerMessages(window);
  if (!viewerLeft_ && !pending_.empty()) {
    out = pending_.front();
    pending_.pop_front();
    return true;
  }
  if (viewerLeft_ || !haveNext_) {
    // The recorded run had ended here; a game that goes on has left the recording. A run
    // recorded from a level entered in a running game stops with its last frame instead.
    if (!viewerLeft_ && !header_.entry)
      LoseStep("the game went on after the recorded run had ended");
    out = platform::WindowEvent{platform::WindowMessage::kQuit};
    return true;
  }
  return false;
}

bool ReplayPlayer::Wait(platform::Window& window, platform::WindowEvent& out) {
  TakeViewerMessages(window);
  if (viewerLeft_) return false;
  if (!pending_.empty()) {
    out = pending_.front();
    pending_.pop_front();
    return true;
  }
  // The recorded run never waited in vain: with frames still to come it went on with a message.
  if (haveNext_) LoseStep("the game waited for a message the recording does not have");
  return false;
}

void ReplayPlayer::BeginFrame() {
  ++framesBegun_;
  if (!pending_.empty()) LoseStep("the game began a frame before taking every recorded message");
  pending_.clear();
  if (!haveNext_) {
    LoseStep("the game ran more frames than were recorded");
    current_ = ApplyChanges(current_, ReplayFrame{});
    input_.StartFrame(current_);
    return;
  }
  current_ = ApplyChanges(current_, next_);
  input_.StartFrame(current_);
  clock_.Advance(next_.elapsedMs);
  pending_.assign(next_.messages.begin(), next_.messages.end());
  if (paced_) Pace(next_.elapsedMs);
  ReadAhead();
}

void ReplayPlayer::SetPace(int percent) {
  if (percent == pace_) return;
  pace_ = percent;
  paceStarted_ = false;
}

void ReplayPlayer::Pace(uint32_t recordedMs) {
  const uint32_t elapsedMs = static_cast<uint32_t>(int64_t{recordedMs} * 100 / pace_);
  if (framesBegun_ == 1 || !paceStarted_) {
    paceStarted_ = true;
    // The first frame's time is the start-up's, which a replay skips: the pace starts here.
    realStart_ = realClock_.Milliseconds();
    pacedMs_ = 0;
    return;
  }
  pacedMs_ += elapsedMs;
  const int64_t real = static_cast<uint32_t>(realClock_.Milliseconds() - realStart_);
  const int64_t ahead = pacedMs_ - real;
  if (ahead > 0) {
    realClock_.Sleep(static_cast<uint32_t>(std::min<int64_t>(ahead, kLongestPauseMs)));
  }
  // A long recorded stall is cut short, and a replay that fell behind (a slow machine) picks up
  // from here instead of racing to catch up.
  const int64_t longest = kLongestPauseMs;
  if (ahead > longest) pacedMs_ = real + longest;
  if (ahead < -longest) pacedMs_ = real;
}

}  // namespace vantrel
