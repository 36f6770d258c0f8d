// Game paths ("data\sounds\game", ".\Data\Config\Config.ini") found on a case-sensitive disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The on-disk path a game path names. Backslashes become slashes, "." and empty components are
// dropped, ".." is kept, and every existing component takes the spelling it has on disk: the
// exact spelling when present, otherwise the byte-order smallest entry equal to it without regard
// to ASCII case. From the first component that does not exist on, the rest is kept as spelled, so
// a new file lands in the existing folder ("data\CONFIG\new.ini" -> "Data/Config/new.ini").
// Relative paths stay relative to the current folder; an empty path gives ".". Never throws for
// file system errors. When player folders are set (player_folders.h), a player's own file
// ("Data\data.prf", "Data\Config\Config.ini", "Vantrel.log", ...) resolves below them instead.
std::filesystem::path ResolvePath(std::string_view gamePath);

// The same, but always the game folder's own file, never a player's: the settings as shipped.
std::filesystem::path ResolveShippedPath(std::string_view gamePath);

// ResolvePath's lookup of `components` (as GamePathComponents gives them) below `folder`; an
// empty folder is the current one.
std::filesystem::path ResolveComponentsUnder(const std::filesystem::path& folder,
                                             const std::vector<std::string>& components);

// The components a game path names, in order: backslashes and slashes both separate, "." and
// empty components are dropped, ".." is kept. A path that starts with a slash gives "/" first.
std::vector<std::string> GamePathComponents(std::string_view gamePath);

// A game path in the one spelling that every path naming the same file has under ResolvePath's
// rules apart from letter case: its components joined by backslashes, so ".\Data/Menu\a.dds"
// and "Data\Menu\a.dds" spell alike. FoldGamePath also lowers ASCII letters: two game paths
// name the same file on a case-blind lookup exactly when their folds are equal.
std::string SpellGamePath(std::string_view gamePath);
std::string FoldGamePath(std::string_view gamePath);

// Names (not paths) of the regular files in the game folder whose names match the wildcard
// pattern ("*.lpk"), sorted by byte order. A missing or unreadable folder gives an empty list.
std::vector<std::string> FindFiles(std::string_view gameFolder, std::string_view pattern);

// Windows-style wildcard match without regard to ASCII case: '*' matches any run of characters,
// '?' exactly one, and a trailing ".*" also matches a name without an extension (so "*.*" matches
// every name).
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Equality without regard to ASCII case, the way Windows compares file, section and key names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
