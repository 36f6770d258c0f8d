// Where each player's own files live when the game runs from an installed data folder that only
// the system may write: the save, their packs and replays, their settings and the log go to the
// player's XDG folders, and everything else is read from the installed data.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PlayerFolders {
  std::filesystem::path data;    // $XDG_DATA_HOME/vantrel: save, own packs, replays, score page
  std::filesystem::path config;  // $XDG_CONFIG_HOME/vantrel: Config.ini, Controls.ini
  std::filesystem::path state;   // $XDG_STATE_HOME/vantrel: Vantrel.log
};

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// The player's folders from XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME, each defaulting
// below HOME (~/.local/share, ~/.config, ~/.local/state) when unset, empty or relative, as the
// XDG base directory rules ask. Without a usable HOME the account's home folder is asked for;
// nullopt, with `error` saying why, when there is none.
std::optional<PlayerFolders> PlayerFoldersFrom(const EnvironmentLookup& environment,
                                               std::string* error);

// Makes the three folders and, on a player's first start, copies the shipped settings files the
// game writes (Data\Config\Config.ini, Controls.ini) into the config folder. A player's file that
// is already there is never touched. Call with the installed data folder as the current folder.
// False, with `error` saying why, when a folder cannot be made or a copy cannot be written.
bool PreparePlayerFolders(const PlayerFolders& folders, std::string* error);

// From now on ResolvePath sends the player's files into `folders`; nullopt sends them to the
// current folder again (the program folder, where the game writes beside its data). The setting
// belongs to the process, as the current folder does.
void SetPlayerFolders(std::optional<PlayerFolders> folders);

// For as long as it is set, the game path `gamePath` resolves to the file `standIn` (its letter
// case as on disk) instead of wherever it would go, with or without player folders: a replay
// plays with the controls it was recorded with from a copy of its own while the player's file
// stays untouched. nullopt ends it. The setting belongs to the process.
void SetStandInFile(std::string_view gamePath, std::optional<std::filesystem::path> standIn);

// Where a player's file lies: the folder, and the components to resolve below it. nullopt when
// `components` (as GamePathComponents gives them) name no player's file or none are set.
struct PlayerFileRoute {
  std::filesystem::path folder;
  std::vector<std::string> rest;
};
std::optional<PlayerFileRoute> RoutePlayerFile(const std::vector<std::string>& components);

}  // namespace platform
