// The replay recorder and its frame-latched clock.
#include "app/replay_recorder.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/window.h"

namespace vantrel {

uint32_t FrameLatchedClock::Milliseconds() {
  if (!latched_) {
    now_ = inner_.Milliseconds() - offset_;
    anyRead_ = true;
  }
  return now_;
}

uint32_t FrameLatchedClock::Latch() {
  const uint32_t real = inner_.Milliseconds() - offset_;
  uint32_t elapsed = anyRead_ ? real - now_ : 0;
  if (elapsed > kMaxFrameMs) {
    offset_ += elapsed - kMaxFrameMs;
    elapsed = kMaxFrameMs;
  }
  now_ = anyRead_ ? now_ + elapsed : real;
  latched_ = anyRead_ = true;
  return elapsed;
}

ReplayRecorder::ReplayRecorder(platform::Clock& clock, InputSource& devices)
    : clock_(clock), input_(devices) {}

bool ReplayRecorder::Start(std::filesystem::path file, const ReplayHeader& header,
                           std::string& error) {
  file_ = std::move(file);
  partial_ = file_;
  partial_ += ".part";
  out_.open(partial_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "cannot write the replay " + file_.string() + ": " + std::strerror(errno);
    return false;
  }
  out_ << FormatReplayHeader(header);
  out_.flush();
  return true;
}

void ReplayRecorder::Take(platform::WindowEvent& event) {
  using platform::WindowMessage;
  // Key codes are single bytes (the typed-key buffer keeps no more); the window gives no others.
  if (event.message == WindowMessage::kKeyDown || event.message == WindowMessage::kKeyUp) {
    event.key &= 0xFF;
  }
  record_.messages.push_back(event);
}

bool ReplayRecorder::Poll(platform::Window& window, platform::WindowEvent& out) {
  if (!window.Poll(out)) return false;
  Take(out);
  return true;
}

bool ReplayRecorder::Wait(platform::Window& window, platform::WindowEvent& out) {
  if (!window.Wait(out)) return false;
  Take(out);
  return true;
}

namespace {

// A start-up record for a replay that begins after `input` was handed out and `messages` taken:
// its devices as they then stood, described from nothing.
std::string StartupAfter(const FrameInput& input,
                         const std::vector<platform::WindowEvent>& messages) {
  ReplayFrame startup;
  DescribeChanges(FrameInput{}, input, startup);
  // The game was running, its window active: the replay's window becomes so first.
  platform::WindowEvent active{platform::WindowMessage::kActivate};
  active.active = true;
  startup.messages.push_back(active);
  startup.messages.insert(startup.messages.end(), messages.begin(), messages.end());
  return FormatReplayStartup(startup);
}

}  // namespace

void ReplayRecorder::WriteRecord() {
  const FrameInput handedOut = input_.FinishFrame();
  DescribeChanges(previous_, handedOut, record_);
  const std::string line = frames_ == 0 ? FormatReplayStartup(record_) : FormatReplayFrame(record_);
  if (out_.is_open()) {
    out_ << line;
    // Each record reaches the disk as its frame ends: a run that breaks off leaves every frame
    // it played, and a script driving the game can see how far it has come.
    out_.flush();
  }
  if (attemptFirst_ > 0 && frames_ + 1 == attemptFirst_) {
    attemptLines_ = StartupAfter(handedOut, record_.messages);
  } else if (attemptFirst_ > 0 && frames_ >= attemptFirst_) {
    attemptLines_ += line;
  }
  previous_ = handedOut;
  lastInput_ = handedOut;
  lastMessages_ = record_.messages;
}

void ReplayRecorder::LevelEntered(const ReplayHeader& header, bool thisFrame) {
  attemptHeader_ = header;
  attemptLines_.clear();
  playedMs_ = 0;
  pause_.reset();
  if (attemptHeader_.entry) attemptHeader_.entry->timed = !thisFrame || frames_ > 1;
  if (thisFrame) {
    // The frame before ended before the level was set up: the attempt starts from its devices.
    attemptFirst_ = frames_;
    attemptLines_ = StartupAfter(lastInput_, lastMessages_);
  } else {
    attemptFirst_ = frames_ + 1;
  }
}

std::string ReplayRecorder::CurrentFrameLine() const {
  ReplayFrame current = record_;
  // Those after this frame are not taken yet: the attempt stops with the frame (see the player).
  current.messages.clear();
  DescribeChanges(previous_, input_.Current(), current);
  return FormatReplayFrame(current);
}

std::string ReplayRecorder::AttemptText(const ReplayOutcome& outcome,
                                        const std::vector<ReplayDataFile>& data, std::size_t lines,
                                        const std::string& lastFrame, double playedMs) const {
  ReplayHeader header = attemptHeader_;
  header.data = data;
  return FormatReplayHeader(header) + attemptLines_.substr(0, lines) + lastFrame +
         FormatReplayEnd(outcome, std::llround(playedMs));
}

std::string ReplayRecorder::Attempt(ReplayOutcome outcome,
                                    const std::vector<ReplayDataFile>& data) const {
  if (!HasAttempt()) return {};
  outcome.frames = frames_ - attemptFirst_ + 1;
  return AttemptText(outcome, data, attemptLines_.size(), CurrentFrameLine(), playedMs_);
}

void ReplayRecorder::CountPlayed(double ms) {
  if (HasAttempt()) playedMs_ += ms;
}

void ReplayRecorder::MarkPause(ReplayOutcome outcome) {
  if (!HasAttempt()) return;
  outcome.frames = frames_ - attemptFirst_ + 1;
  pause_ = Pause{attemptLines_.size(), CurrentFrameLine(), outcome, playedMs_};
}

std::string ReplayRecorder::AttemptToPause(const std::vector<ReplayDataFile>& data) const {
  if (!pause_ || !HasAttempt()) return {};
  return AttemptText(pause_->outcome, data, pause_->lines, pause_->frame, pause_->playedMs);
}

void ReplayRecorder::BeginFrame() {
  WriteRecord();
  record_ = ReplayFrame{};
  record_.elapsedMs = clock_.Latch();
  ++frames_;
}

bool ReplayRecorder::Finish(ReplayOutcome outcome, std::string& error) {
  if (!out_.is_open()) {
    error = "the replay was never started";
    return false;
  }
  WriteRecord();
  outcome.frames = frames_;
  out_ << FormatReplayEnd(outcome);
  out_.flush();
  const bool written = out_.good();
  out_.close();
  std::error_code ec;
  if (written && !out_.fail()) std::filesystem::rename(partial_, file_, ec);
  if (!written || out_.fail() || ec) {
    error = "could not write the replay " + file_.string() +
            (ec ? ": " + ec.message() : std::string(": the disk refused the data"));
    std::filesystem::remove(partial_, ec);
    return false;
  }
  return true;
}

}  // namespace vantrel
