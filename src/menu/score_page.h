// The page the high-score screen's "Share" writes: both best-score tables as a web page in the
// menu's own look, for the player to show around.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progress/player_record.h"

namespace vantrel {

struct ScorePageTable {
  std::u16string heading;  // the category's name, as the high-score screen shows it
  const HighScoreTable* rows = nullptr;
};

// Text made safe to stand in a page as text: "&", "<", ">", '"' and "'" become entities, so a
// name such as "<script>" shows as those characters; control characters (a line end a text file
// left on a title) are dropped; the rest is UTF-8.
std::string EscapeHtml(std::u16string_view text);

// The whole page (UTF-8): the title, the logo picture `logoFile` (a file name beside the page;
// empty: no picture) and every row of every table with its place, name and score.
std::string ScorePageHtml(std::u16string_view title, const std::vector<ScorePageTable>& tables,
                          std::string_view logoFile);

}  // namespace vantrel
