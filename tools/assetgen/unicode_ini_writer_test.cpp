// Text sources become UTF-16 files that the game's text reader answers from exactly as written.
#include "assetgen/unicode_ini_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "render/unicode_ini.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

// Runs the encoder and the game's reader back to back, so that the two must agree on the file
// format. The fixture encodes a source, writes it to a temporary file and looks values up through
// ReadUnicodeIni; it also keeps the raw bytes for the test of the exact layout. The tests outside
// the fixture need no file, because they look only at the encoder's result and its error text.
class UnicodeIniWriterTest : public testing::Test {
 protected:
  // Writes the encoded source into a file and returns its path for the reader.
  std::string Encode(std::string_view source) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(EncodeUnicodeIni(source, bytes, error)) << error;
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before a reader opens it.
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes_ = bytes;
    return file_.string();
  }
  std::u16string Read(std::string_view section, std::string_view key, const std::string& file) {
    // The fallback text is one that no source here holds, so a missing key cannot pass for a found
    // value.
    return ReadUnicodeIni(section, key, u"DEFAULT", 256, file);
  }
  void TearDown() override { fs::remove(file_); }

  // The process id keeps test processes that run at the same time from sharing a file.
  fs::path file_ = fs::temp_directory_path() /
                   ("unicode_ini_writer_test_" + std::to_string(::getpid()) + ".ini");
  std::vector<uint8_t> bytes_;
};

TEST_F(UnicodeIniWriterTest, ReaderFindsEachValueWithItsLineEnd) {
  // LF and CR LF endings are mixed on purpose: both must come out as a single CR LF.
  // "DIK_EQUALS==" splits at its first "=", which leaves "=" as the value.
  const std::string file = Encode(
      "# a note for us\n[Buttons]\nMainPlay=Play\n\nMainExit=Quit\n[MenuTexts]\r\n"
      "Level=Level \r\nLevelOf=of \n[KeyName]\nDIK_EQUALS==\nDIK_A=\xC3\x84\xC5\x81\n");
  EXPECT_EQ(Read("Buttons", "MainPlay", file), u"Play\r\n");
  EXPECT_EQ(Read("Buttons", "MainExit", file), u"Quit\r\n");
  EXPECT_EQ(Read("MenuTexts", "Level", file), u"Level \r\n");  // the trailing space stays
  EXPECT_EQ(Read("MenuTexts", "LevelOf", file), u"of \r\n");
  EXPECT_EQ(Read("KeyName", "DIK_EQUALS", file), u"=\r\n");
  EXPECT_EQ(Read("KeyName", "DIK_A", file), u"\u00C4\u0141\r\n");
  EXPECT_EQ(Read("Buttons", "#", file), u"DEFAULT");  // notes are not written
}

TEST_F(UnicodeIniWriterTest, FileIsLittleEndianWithByteOrderMarkAndCrLf) {
  Encode("[A]\nk=v\n");
  const std::vector<uint8_t> expected = {0xFF, 0xFE, '[', 0, 'A', 0, ']',  0, '\r', 0, '\n', 0,
                                         'k',  0,    '=', 0, 'v', 0, '\r', 0, '\n', 0};
  EXPECT_EQ(bytes_, expected);
}

TEST(UnicodeIniWriterErrors, RefusesWhatTheReaderWouldMisread) {
  // The first check that fails gives the reason: "no equals sign" also holds spaces, but the
  // missing "=" is found before the key is looked at.
  const struct {
    const char* source;
    const char* reason;
  } cases[] = {
      {"[A]\nno equals sign\n", "key=value"},
      {"[A]\nkey= value\n", "start with a space"},
      {"[A]\nhas space=value\n", "must not hold a space"},
      {"[A]\nk=1\nk=2\n", "line 3: key k given twice"},
      {"[A]\n[A]\n", "section given twice"},
      {"[B]\n[A\n", "end with ']'"},
      {"[A]\nk=\xFF\xFE\n", "invalid UTF-8"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(EncodeUnicodeIni(c.source, bytes, error)) << c.source;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the start, so the message must open
    // with the line number.
    EXPECT_TRUE(error.rfind("line 2", 0) == 0 || error.rfind("line 3", 0) == 0) << error;
  }
}

TEST(UnicodeIniWriterErrors, LineLengthLimitIsTheReaders) {
  std::vector<uint8_t> bytes;
  std::string error;
  // 253 units fit ("k=" plus 251); one more would be cut by the reader.
  EXPECT_TRUE(EncodeUnicodeIni("[A]\nk=" + std::string(251, 'x') + "\n", bytes, error)) << error;
  EXPECT_FALSE(EncodeUnicodeIni("[A]\nk=" + std::string(252, 'x') + "\n", bytes, error));
  EXPECT_NE(error.find("253"), std::string::npos) << error;
}

}  // namespace
}  // namespace vantrel::assetgen
