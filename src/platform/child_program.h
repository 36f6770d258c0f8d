// Running this program once more as a child, for a job of its own (a solution shown in its own
// window), and waiting for it while the caller keeps its own window alive.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts this program's own executable with `args` (each one argument, never through a shell)
// and waits until it ends, calling `whileWaiting` about every 20 ms. Returns its exit status, or
// -1 with `error` set when it could not be started or did not end by itself.
int RunSelf(const std::vector<std::string>& args, const std::function<void()>& whileWaiting,
            std::string& error);

}  // namespace platform
