// The application settings of section CONFIG, read at their moments of start-up.
#pragma once

namespace vantrel {

// The one settings file, spelled as each reader spells it; the path resolver makes all three
// reach the same file on a case-sensitive file system.
inline constexpr char kConfigPathEarly[] = ".\\Data\\Config\\config.ini";  // FullScreen, LoadingLog
inline constexpr char kConfigPath[] = ".\\Data\\Config\\Config.ini";       // everything else
inline constexpr char kConfigPathScoreBoard[] = "Data\\Config\\Config.ini";
inline constexpr char kConfigSection[] = "CONFIG";

struct AppConfig {
  int FullScreen = 3;  // how the window opens; from then on the window says whether it is full screen
  int LoadingLog = 3;
  int Depth = 3;
  int VSync = 3;
  int ShowFPS = 3;
  int DebugCheats = 0;
};

// Read before the window exists.
void ReadWindowConfig(AppConfig& config);
// Read once the window and the sound effects exist.
void ReadDeviceConfig(AppConfig& config);
// The depth toggle's write-back: Depth and VSync as decimal numbers.
void WriteDepthConfig(const AppConfig& config);

}  // namespace vantrel
