// Reading and writing section CONFIG.
#include "app/config.h"

#include <string>

#include "platform/ini_file.h"

namespace vantrel {

void ReadWindowConfig(AppConfig& config) {
  config.FullScreen =
      platform::GetPrivateProfileIntA(kConfigSection, "FullScreen", 3, kConfigPathEarly);
  config.LoadingLog =
      platform::GetPrivateProfileIntA(kConfigSection, "LoadingLog", 3, kConfigPathEarly);
}

void ReadDeviceConfig(AppConfig& config) {
  config.Depth = platform::GetPrivateProfileIntA(kConfigSection, "Depth", 3, kConfigPath);
  config.VSync = platform::GetPrivateProfileIntA(kConfigSection, "Vsync", 3, kConfigPath);
  config.ShowFPS = platform::GetPrivateProfileIntA(kConfigSection, "ShowFPS", 3, kConfigPath);
  config.DebugCheats =
      platform::GetPrivateProfileIntA(kConfigSection, "DebugCheats", 0, kConfigPath);
}

void WriteDepthConfig(const AppConfig& config) {
  platform::WritePrivateProfileStringA(kConfigSection, "Depth", std::to_string(config.Depth),
                                       kConfigPath);
  platform::WritePrivateProfileStringA(kConfigSection, "VSync", std::to_string(config.VSync),
                                       kConfigPath);
}

}  // namespace vantrel
