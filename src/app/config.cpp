// Reading and writing section CONFIG.
#include "app/config.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/frame_pacer.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace vantrel {

namespace {

// Moves settings between section CONFIG of the settings file and AppConfig, and mends the file
// where a start could not rely on it. RepairConfig works on the file alone, so it has to run
// before the two readers if they are to see what it wrote. The readers bring fallbacks of their
// own, so they also cope with a file that could not be mended. The writers store just the keys
// they name.
constexpr int kWindowed = 0;
constexpr int kSafeDepth = 32;  // bits per pixel every desktop offers

// A settings file written anew: what a first start can always open with, the rest as shipped.
const std::pair<const char*, const char*> kFreshSettings[] = {
    {"FullScreen", "0"}, {"LoadingLog", "1"}, {"Depth", "32"},      {"Vsync", "1"},
    {"MaxFps", "60"},    {"ShowFPS", "0"},    {"DebugCheats", "0"}, {"DefaultVolume", "50"},
    {"RunStr", ""},      {"ScoreBoard", "0"}, {"GameSpeed", "100"}};

// Also refuses 0, which RepairConfig reads when the key is missing.
bool UsableDepth(int depth) {
  return depth == 16 || depth == 32;
}

}  // namespace

// Returns an empty string when nothing needed mending, otherwise one line that says what was wrong
// and whether the writing worked. A missing file gets the whole table of fresh settings; a present
// one gets only the keys found wanting, so the player's other settings stay.
std::string RepairConfig() {
  std::error_code ec;
  const std::filesystem::path file = platform::ResolvePath(kConfigPath);
  const bool present = std::filesystem::is_regular_file(file, ec);
  std::vector<std::pair<std::string, std::string>> writes;
  std::string what;
  if (!present) {
    for (const auto& [key, value] : kFreshSettings) writes.emplace_back(key, value);
    what = "Data\\Config\\Config.ini is missing";
    // A failure here is not reported by itself; it shows when the writes below fail.
    std::filesystem::create_directories(file.parent_path(), ec);
  } else {
    // The empty default makes a missing key and an empty value look alike, and both are mended.
    if (platform::GetPrivateProfileStringA(kConfigSection, "FullScreen", "", 16, kConfigPath)
            .empty()) {
      writes.emplace_back("FullScreen", std::to_string(kWindowed));
      what = "Data\\Config\\Config.ini has no FullScreen";
    }
    const int depth = platform::GetPrivateProfileIntA(kConfigSection, "Depth", 0, kConfigPath);
    if (!UsableDepth(depth)) {
      writes.emplace_back("Depth", std::to_string(kSafeDepth));
      what += what.empty() ? "Data\\Config\\Config.ini has " : " and ";
      what += "no usable Depth";
    }
  }
  if (writes.empty()) return {};
  bool written = true;
  for (const auto& [key, value] : writes) {
    // The write stands before && so that it still runs after an earlier one failed; the other way
    // round, the first failure would skip the remaining keys.
    written =
        platform::WritePrivateProfileStringA(kConfigSection, key, value, kConfigPath) && written;
  }
  return "Config: " + what +
         (written ? ": written anew for a window at 32-bit colour\n"
                  : ", and it cannot be written: playing in a window at 32-bit colour\n");
}

void ReadWindowConfig(AppConfig& config) {
  config.FullScreen =
      platform::GetPrivateProfileIntA(kConfigSection, "FullScreen", kWindowed, kConfigPathEarly);
  config.LoadingLog =
      platform::GetPrivateProfileIntA(kConfigSection, "LoadingLog", 3, kConfigPathEarly);
}

void ReadDeviceConfig(AppConfig& config) {
  const int depth =
      platform::GetPrivateProfileIntA(kConfigSection, "Depth", kSafeDepth, kConfigPath);
  // Depth=24 in the file gives 32 here, and the file is left as it is.
  config.Depth = UsableDepth(depth) ? depth : kSafeDepth;
  config.VSync = platform::GetPrivateProfileIntA(kConfigSection, "Vsync", 3, kConfigPath);
  config.ShowFPS = platform::GetPrivateProfileIntA(kConfigSection, "ShowFPS", 3, kConfigPath);
  // A cap below 0 means nothing: it counts as the shipped one.
  const int maxFps = platform::GetPrivateProfileIntA(kConfigSection, "MaxFps",
                                                     FramePacer::kDefaultMaxFps, kConfigPath);
  // 0 is kept as read; -5 becomes the default.
  config.MaxFps = maxFps >= 0 ? maxFps : FramePacer::kDefaultMaxFps;
  config.DebugCheats =
      platform::GetPrivateProfileIntA(kConfigSection, "DebugCheats", 0, kConfigPath);
  config.GameSpeed = UsableGameSpeed(
      platform::GetPrivateProfileIntA(kConfigSection, "GameSpeed", kNormalGameSpeed, kConfigPath));
}

// Stores the number as given; ReadDeviceConfig passes it through UsableGameSpeed when it is read
// back.
void WriteGameSpeedConfig(int percent) {
  platform::WritePrivateProfileStringA(kConfigSection, "GameSpeed", std::to_string(percent),
                                       kConfigPath);
}

void WriteDepthConfig(const AppConfig& config) {
  platform::WritePrivateProfileStringA(kConfigSection, "Depth", std::to_string(config.Depth),
                                       kConfigPath);
  platform::WritePrivateProfileStringA(kConfigSection, "VSync", std::to_string(config.VSync),
                                       kConfigPath);
}

}  // namespace vantrel
