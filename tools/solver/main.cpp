// solver: plays a level's solution script on the real game, headless, and writes the replay
// that wins the level; then plays the replay back, on OpenGL and checked without drawing, to
// make sure it does, and writes the world both end in beside it (OUT.hash).
//
//   solver [--seed N] GAME_DIR SCRIPT OUT.vrp
//
// SCRIPT is data/packs/<category>/<pack>/NN.solution beside the level NN.lvl, or NN.alt.solution
// for a second route through the same level; the level is played from
// packs/<category>/<pack>.lpk of the program folder GAME_DIR.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/application.h"
#include "app/replay_run.h"
#include "app/shell.h"
#include "input/scripted_input_source.h"
#include "platform/clock.h"
#include "platform/file_read.h"
#include "platform/window.h"
#include "solution_driver.h"
#include "solution_script.h"
#include "world/world.h"
#include "world/world_digest.h"

namespace fs = std::filesystem;

namespace {

constexpr double kMaxRunTicks = 60000;  // about twelve minutes of play: a script gone astray
constexpr uint32_t kDefaultSeed = 1;

struct LevelPlace {
  std::string category;  // "kids" or "standard"
  std::string pack;      // the pack folder's name
  int level = -1;        // index of the level within its pack
  std::string error;
};

// The level a script solves: the .lvl named like the script up to its first dot (NN.solution and
// NN.alt.solution both solve NN.lvl), counted among its folder's levels in the byte order the
// pack compiler uses.
LevelPlace PlaceOf(const fs::path& script) {
  LevelPlace place;
  const fs::path folder = script.parent_path();
  place.pack = folder.filename().string();
  place.category = folder.parent_path().filename().string();
  if (place.category != "kids" && place.category != "standard") {
    place.error = "a script lives in data/packs/kids/<pack>/ or data/packs/standard/<pack>/";
    return place;
  }
  const std::string file = script.filename().string();
  const std::string wanted = file.substr(0, file.find('.')) + ".lvl";
  std::vector<std::string> levels;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".lvl") levels.push_back(entry.path().filename().string());
  }
  std::sort(levels.begin(), levels.end());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == wanted) place.level = static_cast<int>(i);
  }
  if (place.level < 0) place.error = "there is no level " + wanted + " beside the script";
  return place;
}

// Plays the script and records the run. Returns an empty string on a win, else why not.
std::string Record(const solver::Script& script, const fs::path& pack, int level, long seed,
                   const fs::path& out, long long& frames, double& ticks, int& world) {
  solver::SolutionDriver driver(script.steps);
  vantrel::ScriptedInputSource devices;
  platform::ManualClock clock(1);
  vantrel::ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.pack = pack.string();
  setup.commandLine.level = level + 1;  // counted from 1, as the game shows it
  setup.commandLine.seed = seed;
  setup.commandLine.record = out.string();
  setup.keepWonRuns = false;
  setup.clock = &clock;
  setup.input = &devices;
  bool closing = false;
  // SOLVER_TRACE=1 follows the hero and the monsters every 25 frames.
  const char* traceSetting = std::getenv("SOLVER_TRACE");
  const bool trace = traceSetting != nullptr && std::string(traceSetting) == "1";
  setup.afterFrame = [&](vantrel::Shell& shell) {
    const solver::FrameChoice choice = driver.AfterFrame(shell.Parts().world);
    devices.ReleaseAllKeys();
    for (int key : choice.keys) devices.PressKey(key);
    clock.Advance(choice.ms);
    const bool over = driver.State() != solver::RunState::kRunning || driver.Ticks() > kMaxRunTicks;
    if (over && !closing) {
      closing = true;
      shell.Parts().window.Post(platform::WindowEvent{platform::WindowMessage::kClose});
    }
    frames = shell.FramesRun();
    world = shell.State().CurrentWorld;
    if (trace && (frames % 25 == 0 || std::getenv("SOLVER_TRACE_ALL") != nullptr)) {
      std::printf("frame %lld (%u ms, %zu keys): %s\n", frames, choice.ms, choice.keys.size(),
                  solver::SolutionDriver::Describe(shell.Parts().world).c_str());
    }
  };
  const int status = vantrel::RunApplication(setup);
  ticks = driver.Ticks();
  if (status != 0) return "the game ended with status " + std::to_string(status);
  if (driver.State() == solver::RunState::kFailed) return driver.Error();
  if (driver.State() != solver::RunState::kWon) return "the run took too long";
  return {};
}

// Plays the written replay as the test suite does: on OpenGL, or checked without drawing.
std::string Verify(const fs::path& replay, bool check, uint64_t& digest) {
  vantrel::ReplayReport report;
  vantrel::ApplicationSetup setup;
  setup.commandLine.headless = true;
  setup.commandLine.check = check;
  setup.commandLine.replay = replay.string();
  setup.replayReport = &report;
  const int status = vantrel::RunApplication(setup);
  digest = report.worldDigest;
  const std::string how = check ? " checked without drawing" : "";
  if (status != 0) return "the replay does not play back as recorded" + how + ": " + report.message;
  if (!report.played.won) return "the replay plays back" + how + ", but does not win";
  return {};
}

// Both ways of playing the replay must end in the same world. The digest file beside the
// replay keeps that world for the test suite, with the visual world the level is set in.
std::string VerifyBothWays(const fs::path& replay, int world) {
  uint64_t onScreen = 0;
  uint64_t checked = 0;
  std::string error = Verify(replay, false, onScreen);
  if (error.empty()) error = Verify(replay, true, checked);
  if (!error.empty()) return error;
  if (checked != onScreen) {
    return "checked without drawing, the replay ends in world " + vantrel::FormatDigest(checked) +
           ", on OpenGL in " + vantrel::FormatDigest(onScreen);
  }
  fs::path digestFile = replay;
  digestFile.replace_extension(".hash");
  std::ofstream out(digestFile, std::ios::binary | std::ios::trunc);
  out << "digest " << vantrel::FormatDigest(onScreen) << "\nworld " << world << "\n";
  out.close();
  if (!out) return "cannot write " + digestFile.string();
  return {};
}

int Usage() {
  std::fprintf(stderr, "usage: solver [--seed N] GAME_DIR SCRIPT OUT.vrp\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  long seed = kDefaultSeed;
  if (args.size() >= 2 && args[0] == "--seed") {
    const std::string& text = args[1];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size() || seed < 0 || seed > 4294967295L) {
      return Usage();
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 3) return Usage();
  std::error_code ec;
  const fs::path gameDir = fs::absolute(args[0], ec);
  const fs::path scriptFile = fs::absolute(args[1], ec);
  const fs::path out = fs::absolute(args[2], ec);
  const std::string name = scriptFile.parent_path().parent_path().filename().string() + "/" +
                           scriptFile.parent_path().filename().string() + "/" +
                           scriptFile.stem().string();

  std::string text;
  const platform::FileRead read = platform::ReadFileBytes(scriptFile, text);
  if (!read.Ok()) {
    std::fprintf(stderr, "solver: %s\n", read.error.c_str());
    return 1;
  }
  const solver::Script script = solver::ParseScript(text);
  if (!script.error.empty()) {
    std::fprintf(stderr, "solver: %s:%s\n", scriptFile.c_str(), script.error.c_str());
    return 1;
  }
  const LevelPlace place = PlaceOf(scriptFile);
  if (!place.error.empty()) {
    std::fprintf(stderr, "solver: %s: %s\n", scriptFile.c_str(), place.error.c_str());
    return 1;
  }
  const fs::path pack = gameDir / "packs" / place.category / (place.pack + ".lpk");
  fs::current_path(gameDir, ec);
  if (ec || !fs::exists(pack)) {
    std::fprintf(stderr, "solver: no pack %s in the program folder %s\n", pack.c_str(),
                 gameDir.c_str());
    return 1;
  }

  long long frames = 0;
  double ticks = 0;
  int world = 0;
  std::string error = Record(script, pack, place.level, seed, out, frames, ticks, world);
  if (error.empty()) error = VerifyBothWays(out, world);
  if (!error.empty()) {
    fs::remove(out, ec);
    fs::path digestFile = out;
    fs::remove(digestFile.replace_extension(".hash"), ec);
    std::fprintf(stderr, "solver: %s: %s\n", name.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s: won in %lld frames (%.1f seconds of play)\n", name.c_str(), frames,
              ticks / 85.0);
  return 0;
}
