// The in-process replay runner.
#include "replay_runner.h"

#include "app/application.h"

namespace vantrel {

ReplayRunResult RunReplayHeadless(const std::filesystem::path& file,
                                  const std::function<void(Shell&)>& afterFrame, ReplayWay way) {
  ReplayRunResult result;
  ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.check = way == ReplayWay::kChecked;
  // A relative name is resolved here, against the folder current at the call, before the program
  // starts.
  setup.commandLine.replay = std::filesystem::absolute(file).string();
  setup.afterFrame = afterFrame;
  // The run fills the report in place through this pointer, so `result` must outlive
  // RunApplication; only the exit status comes back by value.
  setup.replayReport = &result.report;
  result.exitStatus = RunApplication(setup);
  return result;
}

}  // namespace vantrel
