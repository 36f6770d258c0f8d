// The profile functions read and write INI files the way the game's Windows settings code expects.
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_util::ReadBytes;
using test_util::TempDir;
using test_util::WriteBytes;

// Checks the INI functions against real files in a temporary folder, mostly from tables that give
// a file's bytes, a request and the exact outcome. Reads must follow the Windows rules for names,
// numbers, quotes and buffer sizes. Writes must change one key's line, keep the bytes around it,
// and leave the old file intact when they fail. File names are often spelled with backslashes or
// in another case than on disk, so path lookup is exercised along with the parsing.
struct IntCase {
  const char* name;
  const char* file;
  const char* section;
  const char* key;
  int defaultValue;
  int expected;
};

TEST(GetPrivateProfileIntTest, ReadsLikeWindows) {
  // The default is 3 and no stored value reads as 3, so a fallback can be told from a parsed
  // number. A missing key or an empty value gives the default, but text without leading digits
  // gives 0. Numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and reads as 1, while 2147483648 is
  // 2^31 and reads as INT_MIN. Only the first section of a name is searched, even when the key
  // stands in a later one.
  const IntCase cases[] = {
      {"exact", "[CONFIG]\r\nDepth=16\r\n", "CONFIG", "Depth", 3, 16},
      {"case", "[Config]\r\nVSync=1\r\n", "CONFIG", "Vsync", 3, 1},
      {"missing key", "[CONFIG]\r\nDepth=16\r\n", "CONFIG", "ShowFPS", 3, 3},
      {"missing section", "[Controls]\r\nDepth=16\r\n", "CONFIG", "Depth", 3, 3},
      {"empty value", "[CONFIG]\r\nDepth=\r\n", "CONFIG", "Depth", 3, 3},
      {"spaces", "  [ CONFIG ]  \r\n  Depth  =   32  \r\n", "CONFIG", "Depth", 3, 32},
      {"minus", "[CONFIG]\r\nUp=-1\r\n", "CONFIG", "Up", 3, -1},
      {"plus", "[CONFIG]\r\nUp=+7\r\n", "CONFIG", "Up", 3, 7},
      {"letters", "[CONFIG]\r\nDepth=abc\r\n", "CONFIG", "Depth", 3, 0},
      {"lone minus", "[CONFIG]\r\nDepth=-\r\n", "CONFIG", "Depth", 3, 0},
      {"digits then text", "[CONFIG]\r\nDepth=12px 4\r\n", "CONFIG", "Depth", 3, 12},
      {"hex", "[CONFIG]\r\nMask=0x1F\r\n", "CONFIG", "Mask", 3, 31},
      {"negative hex", "[CONFIG]\r\nMask=-0X10\r\n", "CONFIG", "Mask", 3, -16},
      {"quoted", "[CONFIG]\r\nDepth=\"32\"\r\n", "CONFIG", "Depth", 3, 32},
      {"wraps past 32 bits", "[CONFIG]\r\nN=4294967297\r\n", "CONFIG", "N", 3, 1},
      {"wraps to negative", "[CONFIG]\r\nN=2147483648\r\n", "CONFIG", "N", 3, INT_MIN},
      {"first key wins", "[CONFIG]\r\nDepth=16\r\ndepth=32\r\n", "CONFIG", "Depth", 3, 16},
      {"first section wins", "[CONFIG]\r\nA=1\r\n[Other]\r\n[config]\r\nDepth=32\r\n", "CONFIG",
       "Depth", 3, 3},
      {"no section", "Depth=5\r\n[CONFIG]\r\n", "CONFIG", "Depth", 3, 3},
      {"comment", "[CONFIG]\r\n;Depth=16\r\n", "CONFIG", "Depth", 3, 3},
      {"value keeps '='", "[CONFIG]\r\nDepth = 8=9\r\n", "CONFIG", "Depth", 3, 8},
      {"other section's key", "[A]\r\nDepth=1\r\n[CONFIG]\r\nDepth=2\r\n", "CONFIG", "Depth", 3, 2},
      {"LF lines, no last break", "[CONFIG]\nDepth=16", "CONFIG", "Depth", 3, 16},
      {"CR lines", "[CONFIG]\rDepth=16\r", "CONFIG", "Depth", 3, 16},
      {"byte order mark", "\xEF\xBB\xBF[CONFIG]\r\nDepth=16\r\n", "CONFIG", "Depth", 3, 16},
  };
  // The relative names below resolve inside this folder, so it must exist before the first write
  // and outlive the loop.
  TempDir dir;
  for (const IntCase& c : cases) {
    WriteBytes("t.ini", c.file);
    // The file was written as t.ini, so each case also needs the lookup to ignore case and accept
    // a backslash.
    EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, c.defaultValue, ".\\T.INI"), c.expected)
        << c.name;
  }
}

TEST(GetPrivateProfileIntTest, MissingFileOrFolderGivesTheDefault) {
  TempDir dir;
  EXPECT_EQ(GetPrivateProfileIntA("CONFIG", "FullScreen", 3, ".\\Data\\Config\\config.ini"), 3);
  fs::create_directories("Data/Config/Config.ini");  // a folder where the file should be
  // The default of -1 must come back as it is; it is not treated as an error or forced to be
  // positive.
  EXPECT_EQ(GetPrivateProfileIntA("CONFIG", "FullScreen", -1, "Data\\Config\\Config.ini"), -1);
  EXPECT_TRUE(fs::is_directory("Data/Config/Config.ini"));  // reading wrote nothing
}

// One row of the string table. The buffer size counts the closing NUL as Windows does, so a size
// of 4 leaves room for three characters, and sizes 1 and 0 leave room for none.
struct StringCase {
  const char* name;
  const char* file;
  const char* key;
  const char* defaultValue;
  std::size_t bufferSize;
  const char* expected;
};

TEST(GetPrivateProfileStringTest, TrimsUnquotesAndCuts) {
  // Outer blanks go first, then one matching pair of quotes, so blanks inside the quotes survive.
  // An unmatched quote is kept as text. Unlike the integer read, an empty value stays empty here
  // and does not fall back to the default. The default is cut to the buffer as well: "xyz" in a
  // buffer of 3 becomes "xy".
  const StringCase cases[] = {
      {"trimmed", "[S]\r\nName=  Pelko the Bold \t\r\n", "name", "", 256, "Pelko the Bold"},
      {"double quotes", "[S]\r\nName=\" padded \"\r\n", "Name", "", 256, " padded "},
      {"single quotes", "[S]\r\nName='x'\r\n", "Name", "", 256, "x"},
      {"unmatched quote", "[S]\r\nName=\"x\r\n", "Name", "", 256, "\"x"},
      {"lone quote", "[S]\r\nName=\"\r\n", "Name", "", 256, "\""},
      {"cut", "[S]\r\nName=abcdef\r\n", "Name", "", 4, "abc"},
      {"buffer of one", "[S]\r\nName=abcdef\r\n", "Name", "", 1, ""},
      {"buffer of zero", "[S]\r\nName=abcdef\r\n", "Name", "dflt", 0, ""},
      {"default", "[S]\r\n", "Name", "0", 256, "0"},
      {"default cut, trailing spaces dropped", "[S]\r\n", "Name", "xyz  ", 3, "xy"},
      {"empty value is not the default", "[S]\r\nName=\r\n", "Name", "dflt", 256, ""},
      {"path with backslashes", "[S]\r\nRunStr=packs\\My Pack.lpk\r\n", "RunStr", "", 1024,
       "packs\\My Pack.lpk"},
  };
  TempDir dir;
  for (const StringCase& c : cases) {
    WriteBytes("t.ini", c.file);
    EXPECT_EQ(GetPrivateProfileStringA("S", c.key, c.defaultValue, c.bufferSize, "t.ini"),
              c.expected)
        << c.name;
  }
}

TEST(GetPrivateProfileStringTest, SurvivesJunkNulBytesAndHugeLines) {
  TempDir dir;
  std::string file = "\xFF\xFE\x00junk[\r\n=\r\n[\r\n]]]\r\n";
  file.push_back('\0');
  // Key and value are each 1 MiB long, so a fixed line buffer in the reader would not hold them.
  file += std::string(1 << 20, 'k') + "=" + std::string(1 << 20, '\x01') + "\r\n";
  // Every byte value occurs once, including line breaks, '[' and '=', so the junk also splits into
  // odd lines of its own.
  for (int i = 0; i < 256; ++i) file.push_back(static_cast<char>(i));
  // The leading line break closes the junk, so that the header starts a line and can be
  // recognised.
  file += "\r\n[Controls]\r\nUp=200\r\n";
  WriteBytes("t.ini", file);
  EXPECT_EQ(GetPrivateProfileIntA("Controls", "Up", 0, "t.ini"), 200);
  EXPECT_EQ(GetPrivateProfileStringA("Controls", "Down", "none", 16, "t.ini"), "none");
}

// Here before and after are the whole file, so a stray change anywhere in it fails the case.
struct WriteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

TEST(WritePrivateProfileStringTest, ChangesOnlyTheKeyLine) {
  // A replaced line is written anew as key=value in the caller's spelling, which drops its old
  // indent and the blanks around '='. A new key follows the section's last key, ahead of trailing
  // comments and blank lines. A last line without a break gets one first, or the new text would
  // run into it. Added lines use the file's own kind of line break, and an empty file gets CRLF.
  const WriteCase cases[] = {
      {"replace, keeping comments, blanks and other sections",
       "; settings\r\n[Controls]\r\nDepth=1\r\n\r\n[CONFIG]\r\n  Depth = 3 \r\nVsync=1\r\n\r\n",
       "CONFIG", "Depth", "32",
       "; settings\r\n[Controls]\r\nDepth=1\r\n\r\n[CONFIG]\r\nDepth=32\r\nVsync=1\r\n\r\n"},
      {"replace under the caller's spelling", "[CONFIG]\r\nVsync=1\r\n", "config", "VSync", "0",
       "[CONFIG]\r\nVSync=0\r\n"},
      {"first of duplicated keys", "[CONFIG]\r\nDepth=1\r\nDEPTH=2\r\n", "CONFIG", "Depth", "16",
       "[CONFIG]\r\nDepth=16\r\nDEPTH=2\r\n"},
      {"new key after the section's last key",
       "[CONFIG]\r\nDepth=16\r\n; next\r\n\r\n[Controls]\r\nUp=200\r\n", "CONFIG", "VSync", "1",
       "[CONFIG]\r\nDepth=16\r\nVSync=1\r\n; next\r\n\r\n[Controls]\r\nUp=200\r\n"},
      {"new key in an empty section", "[CONFIG]\r\n[Controls]\r\n", "CONFIG", "Depth", "16",
       "[CONFIG]\r\nDepth=16\r\n[Controls]\r\n"},
      {"new key, last line without a break", "[CONFIG]\r\nDepth=16", "CONFIG", "VSync", "1",
       "[CONFIG]\r\nDepth=16\r\nVSync=1\r\n"},
      {"new section at the end", "[Controls]\r\nUp=200", "CONFIG", "Depth", "16",
       "[Controls]\r\nUp=200\r\n[CONFIG]\r\nDepth=16\r\n"},
      {"LF file gets LF lines", "[Controls]\nUp=200\n", "CONFIG", "Depth", "16",
       "[Controls]\nUp=200\n[CONFIG]\nDepth=16\n"},
      {"byte order mark kept", "\xEF\xBB\xBF[CONFIG]\r\nDepth=3\r\n", "CONFIG", "Depth", "16",
       "\xEF\xBB\xBF[CONFIG]\r\nDepth=16\r\n"},
      {"empty file", "", "CONFIG", "Depth", "16", "[CONFIG]\r\nDepth=16\r\n"},
  };
  TempDir dir;
  for (const WriteCase& c : cases) {
    WriteBytes("t.ini", c.before);
    // The different case must lead to the existing file; creating a second one would leave t.ini
    // as it was and fail the comparison.
    EXPECT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, "T.ini")) << c.name;
    EXPECT_EQ(ReadBytes("t.ini"), c.after) << c.name;
  }
}

TEST(WritePrivateProfileStringTest, KeepsBytesOutsideTheKeyExactly) {
  TempDir dir;
  // Lone E9 bytes are not valid UTF-8, so passing the file through a text conversion would alter
  // them.
  std::string before = "[A]\r\nx=\xE9t\xE9\r\n";
  before.push_back('\0');
  // CR, LF and CRLF are mixed on purpose. The header is indented by a tab and ends in a lone CR,
  // and the Depth line must keep its own LF after the change.
  before += "\n\t[CONFIG]\rDepth=3\n\xFF\r\n";
  WriteBytes("t.ini", before);
  ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "t.ini"));
  std::string expected = before;
  // The 7 is the length of "Depth=3"; the line break behind it is not part of the replacement.
  expected.replace(expected.find("Depth=3"), 7, "Depth=16");
  EXPECT_EQ(ReadBytes("t.ini"), expected);
}

TEST(WritePrivateProfileStringTest, CreatesTheFileInTheExistingFolderSpelledDifferently) {
  TempDir dir;
  fs::create_directories("Data/Config");
  // The folders must be matched without regard to case, while the new file takes its name as the
  // caller spelled it.
  ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "data\\CONFIG\\new.ini"));
  EXPECT_EQ(ReadBytes("Data/Config/new.ini"), "[CONFIG]\r\nDepth=16\r\n");
  // Only the file itself: no temporary file is left beside it.
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("Data/Config")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"new.ini"});
  // On a file system that tells case apart, this shows that no second folder was made for the
  // caller's spelling.
  EXPECT_FALSE(fs::exists("data"));
}

TEST(WritePrivateProfileStringTest, DecimalValuesReadBackAsTheSameInteger) {
  TempDir dir;
  fs::create_directories("Data/Config");
  // The first value creates the file and the later ones replace its line. INT_MIN is the edge: its
  // digits alone, 2147483648, do not fit a positive int, so the sign and the wrapping must work
  // together.
  for (int value : {-1, 0, 16, 2147483647, INT_MIN}) {
    ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "Depth", std::to_string(value),
                                           ".\\Data\\Config\\Config.ini"));
    // Section, key and file name are all spelled differently from the write, so both directions
    // must agree on ignoring case.
    EXPECT_EQ(GetPrivateProfileIntA("config", "DEPTH", 3, "Data\\Config\\config.ini"), value);
  }
}

TEST(WritePrivateProfileStringTest, RefusesWhatItCannotWriteAndLeavesTheFile) {
  TempDir dir;
  // A missing folder is a failure and is not created along the way.
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "Missing\\Config.ini"));
  EXPECT_FALSE(fs::exists("Missing"));

  fs::create_directories("folder.ini");
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "folder.ini"));

  const std::string before = "[CONFIG]\r\nDepth=3\r\n";
  WriteBytes("t.ini", before);
  // A line break in the value would end the line early and make "[Evil]" a section of its own.
  // Breaks in a section name and a NUL in a key are refused too, as is a key that is only blanks.
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", "Depth", "16\r\n[Evil]", "t.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("CON\nFIG", "Depth", "16", "t.ini"));
  // The length of 6 carries the NUL and the letters after it into the key.
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", std::string("De\0pth", 6), "16", "t.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", "  ", "16", "t.ini"));
  EXPECT_EQ(ReadBytes("t.ini"), before);
}

TEST(WritePrivateProfileStringTest, ReadOnlyFolderLeavesTheOldFileWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  const std::string before = "[CONFIG]\r\nDepth=3\r\n";
  WriteBytes("Config/Config.ini", before);
  // Without write permission on the folder no file can be created in it, though the old file
  // itself stays writable. The call must then fail rather than overwrite that file in place.
  chmod("Config", 0555);
  // A fatal assertion would leave the test here and skip the chmod that makes the folder writable
  // again.
  EXPECT_FALSE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "config\\config.ini"));
  chmod("Config", 0755);
  EXPECT_EQ(ReadBytes("Config/Config.ini"), before);
}

TEST(WritePrivateProfileStringTest, KeepsTheFilePermissions) {
  TempDir dir;
  WriteBytes("t.ini", "[CONFIG]\r\n");
  // Owner-only access is narrower than new files usually get, so a replacement that did not copy
  // the old mode would show.
  fs::permissions("t.ini", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "Depth", "16", "t.ini"));
  EXPECT_EQ(fs::status("t.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace platform
