// The application settings of section CONFIG, read at their moments of start-up.
#pragma once

#include <string>

#include "input/game_speed.h"

namespace vantrel {

// The one settings file, spelled as each reader spells it; the path resolver makes all three
// reach the same file on a case-sensitive file system.
inline constexpr char kConfigPathEarly[] = ".\\Data\\Config\\config.ini";  // FullScreen, LoadingLog
inline constexpr char kConfigPath[] = ".\\Data\\Config\\Config.ini";       // everything else
inline constexpr char kConfigPathScoreBoard[] = "Data\\Config\\Config.ini";
inline constexpr char kConfigSection[] = "CONFIG";

struct AppConfig {
  // How the window opens; from then on the window itself says whether it is full screen.
  int FullScreen = 3;
  int LoadingLog = 3;
  int Depth = 3;
  int VSync = 3;
  int ShowFPS = 3;
  int MaxFps = 60;  // the frame cap without vertical sync; 0: none
  int DebugCheats = 0;
  int GameSpeed = kNormalGameSpeed;  // percent of the real clock the game runs at
};

// Run before any setting is read. The game must start without a settings file, or with one that
// lacks FullScreen or has a Depth no screen offers: a missing file is written anew with settings
// that start (a window at 32-bit colour, the rest as shipped), and a missing FullScreen or an
// unusable Depth is written as a window and 32 bits. Returns the log line saying what was done,
// empty when the file was usable.
std::string RepairConfig();
// Read before the window exists. A missing FullScreen opens a window.
void ReadWindowConfig(AppConfig& config);
// Read once the window and the sound effects exist. A Depth other than 16 or 32 counts as 32, so
// that the game starts even where the file could not be mended.
void ReadDeviceConfig(AppConfig& config);
// The depth toggle's write-back: Depth and VSync as decimal numbers.
void WriteDepthConfig(const AppConfig& config);
// The options' write-back of the game speed.
void WriteGameSpeedConfig(int percent);

}  // namespace vantrel
