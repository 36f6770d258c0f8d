// The page "Share" writes: both tables, every row, every name shown as the text it is.
#include "menu/score_page.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

// Checks the high score page purely as text, without a browser. EscapeCase pairs go through
// EscapeHtml, from UTF-16 in to UTF-8 out, and the page tests build tables with Rows, pass their
// addresses to ScorePageHtml and search the returned string. A hostile name is put into one table
// so that the escaping is also proved where a whole page is assembled.
struct EscapeCase {
  std::u16string text;
  std::string html;
};

class EscapeHtmlTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeHtmlTest, ShowsTheTextAsTyped) {
  EXPECT_EQ(EscapeHtml(GetParam().text), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EscapeHtmlTest,
    ::testing::Values(EscapeCase{u"<script>", "&lt;script&gt;"},
                      EscapeCase{u"Tom & Jerry", "Tom &amp; Jerry"},
                      EscapeCase{u"\"a\" 'b'", "&quot;a&quot; &#39;b&#39;"},
                      EscapeCase{u"&lt;", "&amp;lt;"},  // an entity typed stays the letters
                      EscapeCase{u"J\u00f6rg", "J\xc3\xb6rg"},
                      EscapeCase{u"Best diggers\r\n", "Best diggers"}, EscapeCase{u"", ""}));

// Scores fall by 100 a row, so best 5000 ends at 5000 - 100 * 9 = 4100. The page test's "Kid9" and
// 4100 rely on kHighScoreRows being ten.
HighScoreTable Rows(const std::u16string& prefix, int32_t best) {
  HighScoreTable table{};
  for (int i = 0; i < kHighScoreRows; ++i) {
    const std::string number = std::to_string(i);
    SetNameText(table[i].name, prefix + std::u16string(number.begin(), number.end()));
    table[i].score = best - 100 * i;
  }
  return table;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ScorePageTest, HoldsBothTablesWithEveryRowTheLogoAndNoMarkupFromTheNames) {
  HighScoreTable kids = Rows(u"Kid", 5000);
  const HighScoreTable standard = Rows(u"Pro", 9000);
  // This replaces "Kid3", so the row checks below must not look for that name.
  SetNameText(kids[3].name, u"<script>alert(1)</script>");
  const std::string page =
      ScorePageHtml(u"Best <diggers>", {{u"Easy", &kids}, {u"Normal", &standard}}, "logo.png");
  // Searching backwards from position 0 can match only at the start, so nothing may precede the
  // doctype.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<h1>Best &lt;diggers&gt;</h1>"), std::string::npos);
  EXPECT_NE(page.find("<img src=\"logo.png\""), std::string::npos);
  EXPECT_NE(page.find("<h2>Easy</h2>"), std::string::npos);
  EXPECT_LT(page.find("<h2>Easy</h2>"), page.find("<h2>Normal</h2>"));
  EXPECT_EQ(CountOf(page, "<tr>"), 2u * kHighScoreRows);
  // The brackets pin a cell's whole text. Ranks count from 1 while the names count from 0, so
  // "Kid9" stands beside "10.".
  for (const char* row :
       {"Kid0", "Kid9", "Pro0", "Pro9", ">5000<", ">4100<", ">9000<", ">8100<", ">1.<", ">10.<"}) {
    EXPECT_NE(page.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
}

TEST(ScorePageTest, WithoutALogoThereIsNoPicture) {
  const HighScoreTable rows = Rows(u"A", 10);
  EXPECT_EQ(ScorePageHtml(u"T", {{u"Easy", &rows}}, "").find("<img"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
