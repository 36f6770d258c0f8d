// The UTF-16 text-file reader finds sections, keys and values the way the game's text files need.
#include "render/unicode_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/temp_dir.h"

namespace vantrel {
namespace {

using platform::test_util::TempDir;
using platform::test_util::WriteBytes;

// Writes small files byte by byte and checks what ReadUnicodeIni returns for a section and key.
// Text passes through Utf16Le and WriteBytes to one path on disk, then comes back through a lookup
// by the game's backslash path. The cases of a test overwrite the same file, so each read must
// follow its own write. A failed lookup shows up as the caller's default, or as an empty string
// when even that does not fit.
constexpr std::string_view kFile = "Data\\Config\\unistring.ini";
// The same file as kFile, spelled for the disk. The two must stay in step: otherwise the reader
// finds no file and the tests that expect the default pass for the wrong reason.
constexpr std::string_view kDiskFile = "Data/Config/unistring.ini";
// No test file holds this text as a value, so a result of DEF means that the lookup fell back.
constexpr std::u16string_view kDefault = u"DEF";

// The bytes of a UTF-16 LE text, optionally after the byte-order mark, as the build writes them.
std::string Utf16Le(std::u16string_view text, bool withMark = true) {
  std::string bytes;
  if (withMark) bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    // Low byte first: U+014D becomes 4D 01.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

class ReadUnicodeIniTest : public ::testing::Test {
 protected:
  void Write(std::string_view bytes) { WriteBytes(kDiskFile, bytes); }
  void WriteText(std::u16string_view text) { Write(Utf16Le(text)); }
  // The size counts UTF-16 units including the terminator, so 256 leaves room for 255, more than
  // the values in the short files need.
  std::u16string Read(std::string_view section, std::string_view key, std::size_t size = 256) {
    return ReadUnicodeIni(section, key, kDefault, size, kFile);
  }

  // The framework builds a new fixture for each test, so no test can rely on a file that another
  // one wrote.
  TempDir dir_;
};

struct LookupCase {
  const char* name;
  // A view with its own length, because some cases carry NUL units inside the text.
  std::u16string_view file;
  const char* section;
  const char* key;
  std::u16string_view expected;
};

TEST_F(ReadUnicodeIniTest, FindsSectionsKeysAndValues) {
  using namespace std::string_view_literals;
  // The key runs from the first unit of the line to the next space or =. Then spaces, one = and
  // more spaces are skipped, and the rest is the value with its CR LF: "A = = b" gives "= b".
  // Names compare by low byte, so U+014D (4D) matches M. Texts with a NUL need the sv suffix; a
  // plain literal would be measured only up to its first NUL.
  const LookupCase cases[] = {
      {"key, space, =, space", u"[MENU]\r\nPlay = Word\r\n", "MENU", "Play", u"Word\r\n"},
      {"second = starts the value", u"[MENU]\r\nA==b\r\n", "MENU", "A", u"=b\r\n"},
      {"= after spaces, then =", u"[MENU]\r\nA = = b\r\n", "MENU", "A", u"= b\r\n"},
      {"space without =", u"[MENU]\r\nPlay Word\r\n", "MENU", "Play", u"Word\r\n"},
      {"empty value keeps line end", u"[MENU]\r\nPlay=\r\n", "MENU", "Play", u"\r\n"},
      {"inner spaces kept", u"[MENU]\r\nA=two  words \r\n", "MENU", "A", u"two  words \r\n"},
      {"last line without line end", u"[MENU]\r\nPlay=Word", "MENU", "Play", u"Word"},
      {"later key of the section", u"[MENU]\r\nA=1\r\n\r\nB=2\r\n", "MENU", "B", u"2\r\n"},
      {"first of two keys", u"[MENU]\r\nA=1\r\nA=2\r\n", "MENU", "A", u"1\r\n"},
      {"second section", u"[X]\r\nA=1\r\n[MENU]\r\nA=2\r\n", "MENU", "A", u"2\r\n"},
      {"text after ] ignored", u"[MENU] text\r\nA=1\r\n", "MENU", "A", u"1\r\n"},
      {"key of the next section", u"[MENU]\r\nA=1\r\n[X]\r\nB=2\r\n", "MENU", "B", kDefault},
      {"only the first section", u"[MENU]\r\nA=1\r\n[X]\r\n[MENU]\r\nB=2\r\n", "MENU", "B",
       kDefault},
      {"missing section", u"[X]\r\nA=1\r\n", "MENU", "A", kDefault},
      {"missing key", u"[MENU]\r\nA=1\r\n", "MENU", "B", kDefault},
      {"section letter case counts", u"[Menu]\r\nA=1\r\n", "MENU", "A", kDefault},
      {"key letter case counts", u"[MENU]\r\na=1\r\n", "MENU", "A", kDefault},
      {"key must be whole", u"[MENU]\r\nAB=1\r\n", "MENU", "A", kDefault},
      {"leading space is part of the key", u"[MENU]\r\n A=1\r\n", "MENU", "A", kDefault},
      {"first unit always in the key", u"[MENU]\r\n=A=1\r\n", "MENU", "=A", u"1\r\n"},
      {"no comments: ; is a key", u"[MENU]\r\n;A=1\r\n", "MENU", ";A", u"1\r\n"},
      {"indented section is no section", u"[MENU]\r\n [X]\r\nB=2\r\n", "MENU", "B", u"2\r\n"},
      {"section without ]", u"[MENU\r\nA=1\r\n", "MENU", "A", kDefault},
      {"names by low byte", u"[\u014DENU]\r\n\u0141=1\r\n", "MENU", "A", u"1\r\n"},
      {"lone LF stays in the line", u"[MENU]\r\nA=1\nB=2\r\n", "MENU", "A", u"1\nB=2\r\n"},
      {"lone LF hides the next key", u"[MENU]\r\nA=1\nB=2\r\n", "MENU", "B", kDefault},
      {"lone CR stays in the line", u"[MENU]\rA=1\r\n", "MENU", "A", kDefault},
      {"NUL ends the value", u"[MENU]\r\nA=x\0y\r\n"sv, "MENU", "A", u"x"},
      {"NUL ends the key", u"[MENU]\r\nA\0=1\r\nA=2\r\n"sv, "MENU", "A", u""},
      {"line of NUL is empty", u"[MENU]\r\n\0[X]\r\nB=2\r\n"sv, "MENU", "B", u"2\r\n"},
      {"non-Latin value", u"[MENU]\r\nA=\u65B0\u3057\u3044\r\n", "MENU", "A",
       u"\u65B0\u3057\u3044\r\n"},
  };
  for (const LookupCase& c : cases) {
    WriteText(c.file);
    EXPECT_EQ(Read(c.section, c.key), c.expected) << c.name;
  }
}

// A text fits if its length plus one terminator is within the size. A value that does not fit is
// replaced by the default, not cut; a default that does not fit either gives an empty string. With
// size 6 the 6-unit value fails, DEF fits, and the 6-unit DEFAUL fails too.
TEST_F(ReadUnicodeIniTest, ResultFitsTheCallersBuffer) {
  WriteText(u"[MENU]\r\nPlay = Word\r\n");  // the value is 6 units long
  struct SizeCase {
    std::size_t size;
    std::u16string_view defaultValue;
    std::u16string_view expected;
  };
  const SizeCase cases[] = {
      {7, u"DEF", u"Word\r\n"}, {6, u"DEF", u"DEF"}, {6, u"DEFAUL", u""},
      {4, u"DEF", u"DEF"},      {3, u"DEF", u""},    {0, u"", u""},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(ReadUnicodeIni("MENU", "Play", c.defaultValue, c.size, kFile), c.expected)
        << "size " << c.size << " default length " << c.defaultValue.size();
  }
  // A missing key obeys the same limit: the 3 units of DEF need a size of 4.
  EXPECT_EQ(ReadUnicodeIni("MENU", "Gone", u"DEF", 3, kFile), u"");
  EXPECT_EQ(ReadUnicodeIni("MENU", "Gone", u"DEF", 4, kFile), u"DEF");
}

TEST_F(ReadUnicodeIniTest, ResolvesGamePathsAndRereadsTheFile) {
  WriteText(u"[MENU]\r\nA=1\r\n");
  EXPECT_EQ(ReadUnicodeIni("MENU", "A", kDefault, 256, "data\\CONFIG\\UniString.INI"), u"1\r\n");
  EXPECT_EQ(ReadUnicodeIni("MENU", "A", kDefault, 256, ".\\Data\\Config\\unistring.ini"), u"1\r\n");
  // Same path, new content: a reader that kept the first text in memory would still answer 1.
  WriteText(u"[MENU]\r\nA=2\r\n");
  EXPECT_EQ(Read("MENU", "A"), u"2\r\n");
  // This file was never written, so the default shows that the name is really looked up.
  EXPECT_EQ(ReadUnicodeIni("MENU", "A", kDefault, 256, "Data\\Config\\gamestring.ini"), kDefault);
}

TEST_F(ReadUnicodeIniTest, FileWithoutTheByteOrderMarkGivesTheDefault) {
  const std::u16string_view text = u"[MENU]\r\nA=1\r\n";
  // Only the first two bytes differ between the first two entries; the text after the big-endian
  // mark is still little-endian. The five lengths are 26, 28, 13, 0 and 1 bytes, so the byte count
  // in the failure message tells which entry failed.
  const std::string files[] = {
      Utf16Le(text, false),
      "\xFE\xFF" + Utf16Le(text, false),  // big-endian mark
      "[MENU]\r\nA=1\r\n",                // 8-bit text
      "",
      "\xFF",  // half a mark
  };
  for (const std::string& bytes : files) {
    // Raw bytes, since WriteText would put the mark in front.
    Write(bytes);
    EXPECT_EQ(Read("MENU", "A"), kDefault) << bytes.size() << " bytes";
  }
}

// A folder or a pipe in the file's place gives the default at once; the pipe is never waited on.
TEST_F(ReadUnicodeIniTest, AFolderOrAPipeGivesTheDefault) {
  // Creates a folder named unistring.ini, along with its parents.
  std::filesystem::create_directories(kDiskFile);
  EXPECT_EQ(Read("MENU", "A"), kDefault);
  // Removes just the empty folder. Its parents must stay, because mkfifo does not create them.
  std::filesystem::remove(kDiskFile);
  // Asserted, because without the pipe the next read would find no file and give the default
  // anyway. Nothing opens the pipe for writing, so an ordinary blocking open for reading would
  // hang the test here.
  ASSERT_EQ(mkfifo(std::string(kDiskFile).c_str(), 0600), 0);
  EXPECT_EQ(Read("MENU", "A"), kDefault);
}

TEST_F(ReadUnicodeIniTest, OddByteCountDropsOnlyTheLastByte) {
  // The lone byte is half a unit, so the value ends at 12.
  Write(Utf16Le(u"[MENU]\r\nA=12") + "3");
  EXPECT_EQ(Read("MENU", "A"), u"12");
  Write(Utf16Le(u"[MENU]\r\nA=1\r") + "\n");  // the LF is cut in half: no line end
  EXPECT_EQ(Read("MENU", "A"), u"1\r");
}

TEST_F(ReadUnicodeIniTest, TextWithoutLineEndsIsOneLine) {
  // The whole text is the section line: what follows the ] is ignored, and no further line exists
  // to hold a key.
  WriteText(u"[MENU]A=1 B=2");
  EXPECT_EQ(Read("MENU", "A"), kDefault);
  // No ] ever closes the name, so even a section called [[[ is not found.
  WriteText(std::u16string(50000, u'['));
  EXPECT_EQ(Read("[[[", "A"), kDefault);
}

TEST_F(ReadUnicodeIniTest, LongLinesStayWithinTheLineBuffer) {
  // With "A=" in front this makes exactly kUnicodeIniLineUnits units, not counting the CR LF. One
  // unit more and the line is cut there, losing both that unit and the line end.
  const std::u16string longest(kUnicodeIniLineUnits - 2, u'y');  // "A=" + this fills a line
  const std::u16string huge(100 * 1024, u'x');
  struct LongCase {
    const char* name;
    std::u16string file;
    const char* key;
    std::u16string expected;
  };
  // The rest of a cut line must be skipped up to its line end. In the section case the line is cut
  // right before [X]; if the rest counted as a new line, it would open section X and B would no
  // longer belong to MENU.
  const LongCase cases[] = {
      {"longest line keeps its line end", u"[MENU]\r\nA=" + longest + u"\r\n", "A",
       longest + u"\r\n"},
      {"one more unit: cut, line end lost", u"[MENU]\r\nA=" + longest + u"z\r\n", "A", longest},
      {"100 kB value is cut", u"[MENU]\r\nA=" + longest + huge + u"\r\nB=2\r\n", "A", longest},
      {"100 kB line does not spill into the next", u"[MENU]\r\n" + huge + u"\r\nB=2\r\n", "B",
       u"2\r\n"},
      {"a cut line never becomes a section",
       u"[MENU]\r\n" + std::u16string(kUnicodeIniLineUnits, u'x') + u"[X]\r\nB=2\r\n", "B",
       u"2\r\n"},
      {"100 kB line at the end of the file", u"[MENU]\r\nA=1\r\n" + huge, "C", u"DEF"},
  };
  for (const LongCase& c : cases) {
    WriteText(c.file);
    // The size must cover kUnicodeIniLineUnits + 1 units, the longest value with its line end and
    // terminator, or the default would hide how the line was cut.
    EXPECT_EQ(Read("MENU", c.key, 1000), c.expected) << c.name;
  }
}

TEST_F(ReadUnicodeIniTest, CorruptFilesNeverOverflowTheResult) {
  // The fixed seed repeats the same files on each run, so a failing round can be reproduced.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> byte(0, 255);
  // The length is given because the ninth character is a NUL, which would otherwise end the string
  // early.
  const std::string steering("[]= \r\nAM\0", 9);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = "\xFF\xFE";
    int units = byte(random) * 4;
    for (int i = 0; i < units; ++i) {
      // Mostly the characters that steer the reader, so that sections and keys do turn up.
      int pick = byte(random);
      // 200 of 256 picks take a steering character; the zero high byte after it makes a proper
      // UTF-16 unit.
      if (pick < 200) {
        bytes += steering[static_cast<std::size_t>(pick) % steering.size()];
        bytes += '\0';
      } else {
        bytes += static_cast<char>(byte(random));
        bytes += static_cast<char>(byte(random));
      }
    }
    if (round % 2 == 1) bytes += 'A';  // an odd byte count
    Write(bytes);
    std::size_t size = static_cast<std::size_t>(round % 8);
    std::u16string value = ReadUnicodeIni("M", "A", u"DE", size, kFile);
    // The terminator takes one unit, so size 7 allows at most 6. Size 0 is raised to 1, since no
    // length is below 0; only an empty result passes then.
    EXPECT_LT(value.size(), std::max<std::size_t>(size, 1)) << "round " << round;
  }
}

}  // namespace
}  // namespace vantrel
