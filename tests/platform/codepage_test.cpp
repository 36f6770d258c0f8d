// The Windows-1252 table and the UTF-8 / UTF-16 coders.
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Checks three conversions against fixed byte and code unit values: Windows-1252 to UTF-16, and
// UTF-8 to and from UTF-16. Well-formed text must survive unchanged, while malformed input must
// yield U+FFFD in the right number and places rather than fail.
TEST(Cp1252ToUtf16Test, MapsEachByteByTheTable) {
  struct Case {
    unsigned char byte;
    char16_t expected;
  };
  // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252 and map to the control
  // codes of the same number, so a byte is never dropped.
  const Case cases[] = {
      {'A', u'A'},    {0x00, 0x0000}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x8A, 0x0160},
      {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090}, {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    std::u16string out = Cp1252ToUtf16(std::string(1, static_cast<char>(c.byte)));
    ASSERT_EQ(out.size(), 1u) << int{c.byte};
    EXPECT_EQ(out[0], c.expected) << int{c.byte};
  }
  // The literal is split because a hex escape takes as many hex digits as follow, and the 5 would
  // otherwise join \x80.
  EXPECT_EQ(Cp1252ToUtf16("Caf\xE9 \x80"
                          "5"),
            u"Café €5");
}

TEST(UtfTest, RoundTripsAcrossThePlanes) {
  const std::u16string text = u"A\u00E9\u20AC\U0001F600z";
  const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
  EXPECT_EQ(Utf16ToUtf8(text), utf8);
  EXPECT_EQ(Utf8ToUtf16(utf8), text);
  // The explicit lengths carry the NUL into both strings; a plain literal would end at it.
  EXPECT_EQ(Utf8ToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(UtfTest, LoneSurrogatesBecomeReplacements) {
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                        u"b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xDC00})), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD83D})), "\xEF\xBF\xBD");  // cut pair
}

TEST(UtfTest, IllFormedUtf8BecomesOneReplacementPerBadPart) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string expected;
  };
  // A valid beginning that is cut short counts as one bad part: E2 82 before "A" gives one U+FFFD.
  // E0 80 can begin no valid sequence, so E0, 80 and AF are replaced one by one, and the same rule
  // gives F4 90 80 80 four.
  const Case cases[] = {
      {"stray continuation",
       "a\x80"
       "b",
       u"a\uFFFDb"},
      {"invalid byte", "\xFF", u"\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut short before ASCII",
       "\xE2\x82"
       "A",
       u"\uFFFDA"},
      {"cut short at the end", "x\xF0\x9F\x98", u"x\uFFFD"},
      {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
