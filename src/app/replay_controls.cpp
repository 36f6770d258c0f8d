// Recording the player's controls into a replay and playing a replay with its own.
#include "app/replay_controls.h"

#include <cstdlib>
#include <system_error>

#include "input/bindings.h"
#include "platform/file_replace.h"
#include "platform/ini_file.h"
#include "platform/player_folders.h"

namespace vantrel {

namespace {

void ReadKey(std::string_view key, std::vector<ReplayControl>& controls) {
  // An empty value reads as each reader's default, as a missing key does: both stay out.
  const bool present =
      !platform::GetPrivateProfileStringA(kControlsSection, key, "", 2, kControlsFile).empty();
  // Asked before the number is read, because the integer read gives 0 both for a missing key and
  // for a stored 0; a stored 0 is kept as a control.
  if (!present) return;
  controls.push_back(ReplayControl{
      std::string(key), platform::GetPrivateProfileIntA(kControlsSection, key, 0, kControlsFile)});
}

}  // namespace

std::vector<ReplayControl> ReadReplayControls() {
  std::vector<ReplayControl> controls;
  for (std::string_view key : kBindingKeys) ReadKey(key, controls);
  for (std::string_view key : kThresholdKeys) ReadKey(key, controls);
  return controls;
}

ReplayControlsFile::~ReplayControlsFile() {
  if (folder_.empty()) return;
  platform::SetStandInFile(kControlsFile, std::nullopt);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

bool ReplayControlsFile::Install(const std::vector<ReplayControl>& controls, std::string& error) {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder for the replay's controls: " + ec.message();
    return false;
  }
  std::string name = (temp / "vantrel-replay-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so `name` holds the real folder path only after this
  // call.
  if (mkdtemp(name.data()) == nullptr) {
    error = "cannot make a folder for the replay's controls in " + temp.string();
    return false;
  }
  folder_ = name;
  std::string text = "[" + std::string(kControlsSection) + "]\r\n";
  for (const ReplayControl& control : controls) {
    // A control with value 57 becomes its key, "=57" and a line end, in the order of `controls`.
    text += control.key + "=" + std::to_string(control.value) + "\r\n";
  }
  const std::filesystem::path file = folder_ / "Controls.ini";
  std::string why;
  if (!platform::ReplaceFileContents(file, text, &why)) {
    error = "cannot write the replay's controls: " + why;
    std::filesystem::remove_all(folder_, ec);
    folder_.clear();
    return false;
  }
  // Comes last, once the copy is completely written, so a failed Install leaves the controls path
  // as it was.
  platform::SetStandInFile(kControlsFile, file);
  return true;
}

}  // namespace vantrel
