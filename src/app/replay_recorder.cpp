// The replay recorder and its frame-latched clock.
#include "app/replay_recorder.h"

#include <cerrno>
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

ReplayRecorder::ReplayRecorder(std::filesystem::path file, platform::Clock& clock,
                               InputSource& devices)
    : file_(std::move(file)), clock_(clock), input_(devices) {
  partial_ = file_;
  partial_ += ".part";
}

bool ReplayRecorder::Start(const ReplayHeader& header, std::string& error) {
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

void ReplayRecorder::WriteRecord() {
  const FrameInput handedOut = input_.FinishFrame();
  DescribeChanges(previous_, handedOut, record_);
  out_ << (frames_ == 0 ? FormatReplayStartup(record_) : FormatReplayFrame(record_));
  // Each record reaches the disk as its frame ends: a run that breaks off leaves every frame it
  // played, and a script driving the game can see how far it has come.
  out_.flush();
  previous_ = handedOut;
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
