// The player's XDG folders and the game paths that lead into them.
#include "platform/player_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kGameFolderName[] = "vantrel";

enum class Home { kData, kConfig, kState };

// One kind of file the game writes, by the game path it has always used. A route whose game path
// names a folder ("Data\MyPacks") takes everything below it along.
struct Route {
  std::array<const char*, 3> gamePath;  // components; nullptr ends a shorter path
  Home home;
  const char* name;         // its name in the player's folder
  bool copiedOnFirstStart;  // shipped with the game, the player's copy is made from it
};

// Searched from the top, and the first match wins. Both settings files are copied on first start;
// the other entries come into being only when something writes them.
constexpr Route kRoutes[] = {
    {{"Data", "data.prf", nullptr}, Home::kData, "data.prf", false},
    {{"Data", "MyPacks", nullptr}, Home::kData, "MyPacks", false},
    {{"Data", "Replays", nullptr}, Home::kData, "Replays", false},
    // The page the high-score screen sends to the browser, with its logo written beside it.
    {{"Data", "Highscore.html", nullptr}, Home::kData, "Highscore.html", false},
    {{"Data", "Config", "Config.ini"}, Home::kConfig, "Config.ini", true},
    {{"Data", "Config", "Controls.ini"}, Home::kConfig, "Controls.ini", true},
    {{"Vantrel.log", nullptr, nullptr}, Home::kState, "Vantrel.log", false},
};

// Empty until folders are set, and while it is empty the route table is not consulted at all.
// Being a function's static, it is built on first use, whatever the order of start-up.
std::optional<PlayerFolders>& CurrentFolders() {
  static std::optional<PlayerFolders> folders;
  return folders;
}

// One exact game path answered by one given file. Unlike a route, it does not take along the paths
// below it.
struct StandIn {
  std::vector<std::string> components;  // the game path's, folded to lower case
  fs::path file;
};

std::vector<StandIn>& CurrentStandIns() {
  static std::vector<StandIn> standIns;
  return standIns;
}

// Takes its argument by value, so the caller's components keep their spelling; only A to Z change,
// as in EqualsIgnoreCase.
std::vector<std::string> Folded(std::vector<std::string> components) {
  for (std::string& component : components) {
    for (char& c : component) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return components;
}

const fs::path& FolderOf(const PlayerFolders& folders, Home home) {
  return home == Home::kData     ? folders.data
         : home == Home::kConfig ? folders.config
                                 : folders.state;
}

// Counts the components before the first nullptr: 2 for Data\MyPacks, 3 for
// Data\Config\Config.ini, which fills the array and has no nullptr.
std::size_t Length(const Route& route) {
  std::size_t length = 0;
  while (length < route.gamePath.size() && route.gamePath[length] != nullptr) ++length;
  return length;
}

std::string GamePathOf(const Route& route) {
  std::string path;
  for (std::size_t i = 0; i < Length(route); ++i) {
    if (i > 0) path += '\\';
    path += route.gamePath[i];
  }
  return path;
}

bool Matches(const Route& route, const std::vector<std::string>& components) {
  const std::size_t length = Length(route);
  if (components.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (!EqualsIgnoreCase(components[i], route.gamePath[i])) return false;
  }
  return true;
}

// An XDG base folder: the variable when it holds an absolute path, otherwise its default below
// the home folder (a relative value is to be ignored).
fs::path BaseFolder(const EnvironmentLookup& environment, const char* variable,
                    const fs::path& home, const char* fallback) {
  const std::optional<std::string> value = environment(variable);
  if (value && !value->empty() && fs::path(*value).is_absolute()) return fs::path(*value);
  return home / fallback;
}

std::optional<fs::path> HomeFolder(const EnvironmentLookup& environment) {
  const std::optional<std::string> home = environment("HOME");
  if (home && !home->empty() && fs::path(*home).is_absolute()) return fs::path(*home);
  // sysconf gives -1 when the system names no limit, hence the fallback size.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // An account without an entry returns 0 but leaves `found` null, so both are checked. The
  // folder's text lies in `buffer`, and the returned path copies it before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return fs::path(found->pw_dir);
}

bool CopyShipped(const Route& route, const fs::path& folder, std::string* error) {
  const fs::path mine = ResolveComponentsUnder(folder, {route.name});
  std::error_code ec;
  // Whatever already stands under this name is kept, so a player's changes survive later starts.
  // The link itself is looked at, not its target: even a dangling link counts as present.
  if (fs::symlink_status(mine, ec).type() != fs::file_type::not_found) return true;
  std::string bytes;
  // Without a shipped file the game writes a fresh one itself, as it does in its program folder.
  if (!ReadFileBytes(ResolveShippedPath(GamePathOf(route)), bytes).Ok()) return true;
  std::string why;
  if (ReplaceFileContents(mine, bytes, &why)) return true;
  if (error) *error = "cannot copy " + GamePathOf(route) + " to " + mine.string() + ": " + why;
  return false;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

// Touches no disk folder. With HOME=/home/p and no XDG variables, data becomes
// /home/p/.local/share/vantrel. A home folder is required even when all three variables are set.
std::optional<PlayerFolders> PlayerFoldersFrom(const EnvironmentLookup& environment,
                                               std::string* error) {
  const std::optional<fs::path> home = HomeFolder(environment);
  if (!home) {
    if (error) *error = "HOME is not set and the account has no home folder";
    return std::nullopt;
  }
  PlayerFolders folders;
  folders.data = BaseFolder(environment, "XDG_DATA_HOME", *home, ".local/share") / kGameFolderName;
  folders.config = BaseFolder(environment, "XDG_CONFIG_HOME", *home, ".config") / kGameFolderName;
  folders.state =
      BaseFolder(environment, "XDG_STATE_HOME", *home, ".local/state") / kGameFolderName;
  return folders;
}

// The folders come first because the copies are written into them. It can run at every start:
// existing folders and files are left as they are. The first failure ends it, and what was made
// before stays.
bool PreparePlayerFolders(const PlayerFolders& folders, std::string* error) {
  for (const fs::path& folder : {folders.data, folders.config, folders.state}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
      if (error) *error = "cannot make the folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  for (const Route& route : kRoutes) {
    if (route.copiedOnFirstStart && !CopyShipped(route, FolderOf(folders, route.home), error)) {
      return false;
    }
  }
  return true;
}

void SetPlayerFolders(std::optional<PlayerFolders> folders) {
  CurrentFolders() = std::move(folders);
}

void SetStandInFile(std::string_view gamePath, std::optional<fs::path> standIn) {
  std::vector<StandIn>& standIns = CurrentStandIns();
  const std::vector<std::string> components = Folded(GamePathComponents(gamePath));
  std::erase_if(standIns, [&](const StandIn& held) { return held.components == components; });
  if (standIn) standIns.push_back(StandIn{components, std::move(*standIn)});
}

std::optional<PlayerFileRoute> RoutePlayerFile(const std::vector<std::string>& components) {
  if (!CurrentStandIns().empty()) {
    const std::vector<std::string> folded = Folded(components);
    for (const StandIn& standIn : CurrentStandIns()) {
      if (standIn.components == folded) {
        return PlayerFileRoute{standIn.file.parent_path(), {standIn.file.filename().string()}};
      }
    }
  }
  const std::optional<PlayerFolders>& folders = CurrentFolders();
  if (!folders) return std::nullopt;
  for (const Route& route : kRoutes) {
    if (!Matches(route, components)) continue;
    PlayerFileRoute found{FolderOf(*folders, route.home), {route.name}};
    // What lies beyond the matched part is carried over as spelled: Data\MyPacks\Sub\a.lpk gives
    // the data folder with MyPacks, Sub, a.lpk.
    found.rest.insert(found.rest.end(), components.begin() + Length(route), components.end());
    return found;
  }
  return std::nullopt;
}

}  // namespace platform
