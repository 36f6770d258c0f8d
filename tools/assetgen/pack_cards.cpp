// Reading a pack card's name and world from a pack's sources.
#include "assetgen/pack_cards.h"

#include <cctype>

namespace vantrel::assetgen {

namespace {

// Works out a pack card's name and world from texts already in memory. ReadPackCardFacts goes
// through the README and then the first level with ForEachLine, whose callback returns true to
// stop at the line that decides. Lines are trimmed because they may still end in a carriage
// return. Where the heading gives no name, NameFromFolder makes one from the folder.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Calls `line` for each line of `text` until it returns true.
template <typename Visit>
void ForEachLine(std::string_view text, Visit line) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (line(text.substr(at, end - at))) return;
    at = end + 1;
  }
}

std::string NameFromFolder(std::string_view folder) {
  std::size_t at = 0;
  while (at < folder.size() && std::isdigit(static_cast<unsigned char>(folder[at]))) ++at;
  while (at < folder.size() && folder[at] == '_') ++at;
  std::string name(folder.substr(at));
  // A folder such as 2024 is all digits and would leave nothing, so its full name is kept.
  if (name.empty()) name = std::string(folder);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

PackCardFacts ReadPackCardFacts(std::string_view folderName, std::string_view readme,
                                std::string_view firstLevel) {
  PackCardFacts facts;
  ForEachLine(readme, [&](std::string_view line) {
    line = Trim(line);
    if (line.substr(0, 2) != "# ") return false;
    const std::size_t colon = line.find(": ");
    if (colon != std::string_view::npos) facts.name = std::string(Trim(line.substr(colon + 2)));
    // The first heading ends the search even without a colon; later headings are not tried.
    return true;
  });
  if (facts.name.empty()) facts.name = NameFromFolder(folderName);
  ForEachLine(firstLevel, [&](std::string_view line) {
    line = Trim(line);
    if (line.substr(0, 6) != "world:") return false;
    const std::string_view value = Trim(line.substr(6));
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '2') facts.world = value[0] - '0';
    // The first world line decides even when its value is refused, which leaves the default of 0.
    return true;
  });
  return facts;
}

}  // namespace vantrel::assetgen
