// Writing the best-score page.
#include "menu/score_page.h"

#include "platform/codepage.h"

namespace vantrel {

namespace {

// The menu's colours: the night-blue of the panels, the gold of the titles and the white of
// the high-score rows.
constexpr std::string_view kStyle =
    "html{background:#0c1828}body{margin:0;padding:2em 1em;min-height:100vh;box-sizing:border-box;"
    "background:linear-gradient(#1c3050,#0c1828);color:#e0e8f0;"
    "font-family:'DejaVu Sans',Verdana,sans-serif;text-align:center}"
    "img{max-width:90%}"
    "h1{color:#ffb830;font-size:2.2em;text-shadow:2px 2px 0 #402000;margin:.4em 0}"
    "section{display:inline-block;vertical-align:top;margin:1em 2em;padding:.6em 1.4em 1em;"
    "background:#102030;border:3px solid #ffc840;border-radius:14px;min-width:18em}"
    "h2{color:#fff4b0;margin:.3em 0 .6em}"
    "table{width:100%;border-collapse:collapse;font-weight:bold}"
    "td{padding:.18em .5em;border-bottom:1px solid #203048}"
    "td.place{color:#ffb830;width:2em}td.name{text-align:left}td.score{text-align:right}";

}  // namespace

std::string EscapeHtml(std::u16string_view text) {
  std::string escaped;
  // Works on the UTF-8 bytes. Every byte of a multi-byte character is 0x80 or above, so none can
  // be mistaken for one of the characters replaced here. Each byte is looked at once, so the "&"
  // of a new entity is not escaped again.
  for (char c : platform::Utf16ToUtf8(text)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      // The cast below matters where char is signed: byte 0xC3 would compare as -61 and accented
      // letters would be lost.
      default:
        // Line ends and other control characters have no place in a line of the page.
        if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
        break;
    }
  }
  return escaped;
}

std::string ScorePageHtml(std::u16string_view title, const std::vector<ScorePageTable>& tables,
                          std::string_view logoFile) {
  // Escaped once and used for both the page's title and its top heading.
  const std::string heading = EscapeHtml(title);
  std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     heading + "</title>\n<style>" + std::string(kStyle) +
                     "</style>\n</head>\n<body>\n";
  if (!logoFile.empty()) {
    // Widened char by char, which suits an ASCII file name. Escaping the quotes keeps the name
    // inside the src attribute.
    const std::u16string file(logoFile.begin(), logoFile.end());
    page += "<img src=\"" + EscapeHtml(file) + "\" alt=\"Pelko: Vantrel\">\n";
  }
  page += "<h1>" + heading + "</h1>\n";
  for (const ScorePageTable& table : tables) {
    page += "<section>\n<h2>" + EscapeHtml(table.heading) + "</h2>\n<table>\n";
    // A table without rows still gets its section and heading, with nothing listed. The rows are
    // only borrowed and must outlive this call.
    if (table.rows != nullptr) {
      for (int i = 0; i < kHighScoreRows; ++i) {
        const HighScoreRow& row = (*table.rows)[i];
        // Places count from 1 while the rows count from 0. The name is player-typed text and so is
        // escaped; the numbers need no escaping.
        page += "<tr><td class=\"place\">" + std::to_string(i + 1) + ".</td><td class=\"name\">" +
                EscapeHtml(NameText(row.name)) + "</td><td class=\"score\">" +
                std::to_string(row.score) + "</td></tr>\n";
      }
    }
    page += "</table>\n</section>\n";
  }
  return page + "</body>\n</html>\n";
}

}  // namespace vantrel
