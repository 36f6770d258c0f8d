// The path resolver and wildcard file search over std::filesystem.
#include "platform/paths.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/player_folders.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The entry of `dir` that the game means by `wanted`: the exact spelling when it exists, otherwise
// the byte-order smallest entry that differs only by case (so the choice never depends on the
// order the directory happens to list them in).
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& wanted) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / wanted, ec))) return wanted;
  std::optional<std::string> best;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (EqualsIgnoreCase(name, wanted) && (!best || name < *best)) best = std::move(name);
  }
  return best;
}

bool MatchWithStars(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;  // pattern index of the last '*' seen
  std::size_t starName = 0;                     // name index that '*' currently stretches to
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starName = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldAscii(x) == FoldAscii(y);
         });
}

std::vector<std::string> GamePathComponents(std::string_view gamePath) {
  std::vector<std::string> components;
  if (!gamePath.empty() && (gamePath.front() == '/' || gamePath.front() == '\\')) {
    components.emplace_back("/");
  }
  std::size_t start = 0;
  while (start <= gamePath.size()) {
    const std::size_t end = std::min(gamePath.find_first_of("\\/", start), gamePath.size());
    std::string_view name = gamePath.substr(start, end - start);
    start = end + 1;
    if (!name.empty() && name != ".") components.emplace_back(name);
  }
  return components;
}

std::string SpellGamePath(std::string_view gamePath) {
  std::string spelled;
  for (const std::string& name : GamePathComponents(gamePath)) {
    if (!spelled.empty() && spelled.back() != '/') spelled += '\\';
    spelled += name;
  }
  return spelled;
}

std::string FoldGamePath(std::string_view gamePath) {
  std::string folded = SpellGamePath(gamePath);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldAscii);
  return folded;
}

fs::path ResolveComponentsUnder(const fs::path& folder,
                                const std::vector<std::string>& components) {
  fs::path result = folder;
  bool onDisk = true;  // every component so far exists, so the next one can be looked up
  for (std::string name : components) {
    if (name == "/") {
      result = fs::path("/");
      continue;
    }
    if (name != ".." && onDisk) {
      std::optional<std::string> found = FindEntry(result.empty() ? fs::path(".") : result, name);
      if (found) {
        name = std::move(*found);
      } else {
        onDisk = false;
      }
    }
    result /= name;
  }
  return result.empty() ? fs::path(".") : result;
}

fs::path ResolveShippedPath(std::string_view gamePath) {
  return ResolveComponentsUnder({}, GamePathComponents(gamePath));
}

fs::path ResolvePath(std::string_view gamePath) {
  const std::vector<std::string> components = GamePathComponents(gamePath);
  if (std::optional<PlayerFileRoute> route = RoutePlayerFile(components)) {
    return ResolveComponentsUnder(route->folder, route->rest);
  }
  return ResolveComponentsUnder({}, components);
}

std::vector<std::string> FindFiles(std::string_view gameFolder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(ResolvePath(gameFolder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (WildcardMatch(pattern, name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (MatchWithStars(pattern, name)) return true;
  // Windows lets "name.*" match a bare "name" too, which is why "*.*" lists every file.
  if (pattern.ends_with(".*")) return MatchWithStars(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace platform
