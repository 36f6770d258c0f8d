// Fingerprinting the game's data for replays.
#include "app/replay_data.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "platform/file_read.h"
#include "platform/paths.h"
#include "progress/progress.h"

namespace vantrel {

namespace {

// Reduces the files a run depends on to pairs of path and hash, so that two such lists can be held
// against each other. GameDataFingerprint gathers settings files and packs, AddFile hashes each
// one and names it through ReplayPath, and CompareGameData matches the lists by lower-cased path.
// Nothing is kept between calls, but the names given to absolute paths depend on the process's
// current folder.
constexpr char kConfigFolder[] = "Data\\Config";
constexpr char kSettingsFile[] = "Config.ini";
constexpr char kControlsName[] = "Controls.ini";
constexpr uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001B3ull;

// Folds only A to Z, so the keys do not change with the locale and bytes above 0x7F stay as they
// are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return text;
}

void AddFile(const std::string& gamePath, std::vector<ReplayDataFile>& files) {
  // A name with a line break or another control character cannot stand in a replay's line.
  const bool plain = std::none_of(gamePath.begin(), gamePath.end(),
                                  [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!plain) return;
  const std::optional<uint64_t> hash = HashFile(platform::ResolvePath(gamePath));
  if (hash) files.push_back(ReplayDataFile{ReplayPath(gamePath), *hash});
}

}  // namespace

std::optional<uint64_t> HashFile(const std::filesystem::path& path) {
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes).Ok()) return std::nullopt;
  uint64_t hash = kFnvOffset;
  // The cast matters where char is signed: byte 0xFF would otherwise widen to -1 and flip all 64
  // bits of the hash. An empty file skips the loop and still gets a hash, kFnvOffset.
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
  return hash;
}

std::string ReplayPath(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::filesystem::path given(slashed);
  if (given.is_absolute()) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    // With C:/Game as the current folder, C:/Game/Data/a.ini becomes Data/a.ini, while
    // C:/Other/a.ini gives ../Other/a.ini and so keeps its full path. A path on another drive
    // gives an empty result and is also kept whole. The test compares text only, without following
    // links.
    const std::filesystem::path inside = given.lexically_normal().lexically_relative(folder);
    if (!ec && !inside.empty() && *inside.begin() != "..") return inside.generic_string();
    return given.lexically_normal().generic_string();
  }
  return given.lexically_normal().generic_string();
}

std::vector<ReplayDataFile> GameDataFingerprint(const Progress& progress, bool withControls) {
  // An empty pack makes the other overload list the whole library. front() needs at least one
  // standard pack whenever RunStrActive() holds.
  const std::string pack =
      progress.RunStrActive() ? progress.PackNames(kStandardCategory).front() : std::string();
  return GameDataFingerprint(progress, pack, withControls);
}

std::vector<ReplayDataFile> GameDataFingerprint(const Progress& progress, const std::string& pack,
                                                bool withControls) {
  std::vector<ReplayDataFile> files;
  for (const std::string& name : platform::FindFiles(kConfigFolder, "*.ini")) {
    if (!platform::EqualsIgnoreCase(name, kSettingsFile) &&
        (withControls || !platform::EqualsIgnoreCase(name, kControlsName))) {
      AddFile(std::string(kConfigFolder) + "\\" + name, files);
    }
  }
  if (!pack.empty()) {
    AddFile(pack, files);
    return files;
  }
  for (int category : {kKidsCategory, kStandardCategory}) {
    for (const std::string& name : progress.PackNames(category)) AddFile(name, files);
  }
  return files;
}

bool ChecksControlsFile(const ReplayHeader& recorded) {
  if (recorded.controls) return false;
  return std::any_of(recorded.data.begin(), recorded.data.end(), [](const ReplayDataFile& file) {
    return platform::EqualsIgnoreCase(std::filesystem::path(file.path).filename().string(),
                                      kControlsName);
  });
}

std::string CompareGameData(const std::vector<ReplayDataFile>& recorded,
                            const std::vector<ReplayDataFile>& here) {
  // The map points into `recorded`, which must stay unchanged while it is in use.
  std::map<std::string, const ReplayDataFile*> recordedByName;
  for (const ReplayDataFile& file : recorded) recordedByName[Lower(file.path)] = &file;
  for (const ReplayDataFile& file : here) {
    const auto found = recordedByName.find(Lower(file.path));
    if (found == recordedByName.end()) return file.path + " is here but not in the replay's data";
    if (found->second->hash != file.hash) return file.path + " differs from the replay's";
    // What is matched is removed, so whatever remains after the loop was only in the replay:
    // recorded A and B against a here leaves B, reported as missing.
    recordedByName.erase(found);
  }
  if (!recordedByName.empty()) return recordedByName.begin()->second->path + " is missing here";
  return {};
}

}  // namespace vantrel
