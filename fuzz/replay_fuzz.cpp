// Replays: the strict reader, line by line as the replay player reads it, and the whole-file
// check the game makes before it plays one.
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "input/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  const std::string text(fuzz::AsText(data, size));
  {
    std::istringstream in(text);
    ReplayReader reader(in);
    if (reader.ReadHeader()) {
      FormatReplayHeader(reader.Header());
      FormatReplayStartup(reader.Startup());
      ReplayFrame frame;
      for (int i = 0; i < 100000; ++i) {
        const ReplayReader::Next next = reader.ReadFrame(frame);
        if (next != ReplayReader::Next::kFrame) break;
        FormatReplayFrame(frame);
      }
      FormatOutcome(reader.Outcome());
    }
  }
  std::istringstream in(text);
  ReplayHeader header;
  ReplayOutcome outcome;
  std::string error;
  CheckReplay(in, header, outcome, error);
  return 0;
}
