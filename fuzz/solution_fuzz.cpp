// Solution scripts as the solver reads them.
#include "fuzz_support.h"
#include "solution_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const solver::Script script = solver::ParseScript(vantrel::fuzz::AsText(data, size));
  // A script is either refused with a message or has its steps, never both.
  if (!script.error.empty() && !script.steps.empty()) __builtin_trap();
  return 0;
}
