// Listing the saved replays.
#include "app/saved_replays.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/replay_data.h"
#include "input/replay_file.h"
#include "platform/paths.h"
#include "progress/progress.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

constexpr char kReplaysFolder[] = "Data\\Replays";

struct Found {
  SavedReplay replay;
  long long savedAt = 0;  // seconds since 1970, for the order
};

// "first steps 3" from "packs/standard/00_first_steps.lpk" and the level's index; a player's own
// pack is named by its game path ("Data\MyPacks\Ben pack.lpk").
std::string LevelName(std::string pack, int level) {
  std::replace(pack.begin(), pack.end(), '\\', '/');
  std::string name = fs::path(pack).stem().string();
  const std::size_t digits = name.find_first_not_of("0123456789");
  if (digits != std::string::npos && digits > 0 && name[digits] == '_') name.erase(0, digits + 1);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name + " " + std::to_string(level + 1);
}

// The pack a replay plays in: the one it names, or for a run from the menu the library's pack
// it started at.
std::string PackOf(const ReplayHeader& header, const Progress& progress) {
  if (!header.pack.empty()) return header.pack;
  const std::vector<std::string>& packs = progress.PackNames(header.category);
  if (header.packIndex < static_cast<int>(packs.size())) return packs[header.packIndex];
  return {};
}

// Reads the whole file: the header, and the frames for the run's length.
void ReadReplay(const fs::path& file, const Progress& progress, SavedReplay& replay) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    replay.state = SavedReplay::State::kDamaged;
    replay.reason = "it cannot be opened";
    return;
  }
  ReplayReader reader(in);
  ReplayFrame frame;
  ReplayReader::Next next = ReplayReader::Next::kRefused;
  if (reader.ReadHeader()) {
    while ((next = reader.ReadFrame(frame)) == ReplayReader::Next::kFrame) {
      replay.lengthMs += frame.elapsedMs;
    }
  }
  if (next != ReplayReader::Next::kEnd) {
    replay.state = SavedReplay::State::kDamaged;
    replay.reason = reader.Error();
    return;
  }
  // The time the game was played, where the file says it: a pause is no part of the run's length.
  if (reader.PlayedMs()) replay.lengthMs = *reader.PlayedMs();
  const ReplayHeader& header = reader.Header();
  replay.player = header.player;
  replay.won = reader.Outcome().won;
  const std::string pack = PackOf(header, progress);
  if (!pack.empty()) replay.level = LevelName(pack, header.level);
  const std::string difference = CompareGameData(
      header.data, GameDataFingerprint(progress, header.pack, ChecksControlsFile(header)));
  if (!difference.empty()) {
    replay.state = SavedReplay::State::kOtherData;
    replay.reason = difference;
  }
}

std::string DateOf(long long seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&time, &local) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  }
  return text;
}

bool IsReplayName(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".vrp";
}

}  // namespace

std::vector<SavedReplay> ListSavedReplays(const Progress& progress) {
  const fs::path folder = platform::ResolvePath(kReplaysFolder);
  std::vector<Found> found;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() >= kMaxReplayFolderDepth) it.disable_recursion_pending();
    std::error_code typeError;
    // Only regular files are opened: a pipe or a device would be waited on for ever.
    if (!IsReplayName(it->path()) || !it->is_regular_file(typeError)) continue;
    struct stat status {};
    if (stat(it->path().c_str(), &status) != 0) continue;
    Found entry;
    entry.savedAt = static_cast<long long>(status.st_mtime);
    entry.replay.file = it->path().string();
    entry.replay.name = it->path().lexically_relative(folder).generic_string();
    entry.replay.date = DateOf(entry.savedAt);
    ReadReplay(it->path(), progress, entry.replay);
    found.push_back(std::move(entry));
    if (static_cast<int>(found.size()) == kMaxSavedReplays) break;
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.replay.name < b.replay.name;
  });
  std::vector<SavedReplay> replays;
  for (Found& entry : found) replays.push_back(std::move(entry.replay));
  return replays;
}

}  // namespace vantrel
