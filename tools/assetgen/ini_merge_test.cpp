// Generated animation keys land in the sections the game reads them from, beside the hand-written
// values, and never shadow or hide one of them.
#include "assetgen/ini_merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/ini_file.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

// Merges small INI texts held in the tests and checks the result two ways: through the game's own
// profile reader, from a temporary file, and as exact bytes. The refusal tests check that a clash
// or a malformed line fails, in two cases with a reason that names the key or line.
TEST(IniMergeTest, GameReadsHandWrittenAndGeneratedValues) {
  const std::string source = "; the hero\n[HERO]\nHeight=32\n\n[RIP]\nvy_fall=0.2\n";
  // "hero" must find [HERO] despite its case, while LEVEL is absent from the source and has to be
  // created at the end.
  const std::vector<GeneratedKeys> generated = {
      {"hero", {{"Run_NumFrames", "11"}, {"Run_AnimSpeed", "0.3"}}},
      {"LEVEL", {{"Ice_NumFrames", "15"}}}};
  std::string merged, error;
  ASSERT_TRUE(MergeIniFile(source, generated, merged, error)) << error;
  const fs::path file =
      fs::temp_directory_path() / ("ini_merge_test_" + std::to_string(::getpid()) + ".ini");
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
  // reader opens the file.
  std::ofstream(file, std::ios::binary) << merged;
  const std::string path = file.string();
  // The default of -1 appears nowhere in the source, so a missing key cannot pass for a read
  // value.
  EXPECT_EQ(platform::GetPrivateProfileIntA("HERO", "Height", -1, path), 32);
  EXPECT_EQ(platform::GetPrivateProfileIntA("HERO", "Run_NumFrames", -1, path), 11);
  EXPECT_EQ(platform::GetPrivateProfileStringA("HERO", "Run_AnimSpeed", "-1", 256, path), "0.3");
  EXPECT_EQ(platform::GetPrivateProfileStringA("RIP", "vy_fall", "-1", 256, path), "0.2");
  EXPECT_EQ(platform::GetPrivateProfileIntA("LEVEL", "Ice_NumFrames", -1, path), 15);
  fs::remove(file);
  EXPECT_EQ(merged,
            "; the hero\r\n\r\n[HERO]\r\nHeight=32\r\nRun_NumFrames=11\r\nRun_AnimSpeed=0.3\r\n\r\n"
            "[RIP]\r\nvy_fall=0.2\r\n\r\n[LEVEL]\r\nIce_NumFrames=15\r\n");
}

TEST(IniMergeTest, RefusesAHandWrittenKeyThatIsAlsoGenerated) {
  // The monsters' jump_frame and the Jump animation's Jump_Frame are one key to the game.
  std::string merged, error;
  // Section and key both differ in case from the generated ones, so an exact comparison would miss
  // the clash.
  EXPECT_FALSE(
      MergeIniFile("[TROLL]\njump_frame=6\n", {{"troll", {{"Jump_Frame", "0"}}}}, merged, error));
  EXPECT_NE(error.find("Jump_Frame"), std::string::npos) << error;
}

TEST(IniMergeTest, RefusesLinesTheGameCouldNotRead) {
  std::string merged, error;
  EXPECT_FALSE(MergeIniFile("[A]\njust words\n", {}, merged, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  // A section line without its closing bracket is refused, not taken as a key.
  EXPECT_FALSE(MergeIniFile("[A\nk=1\n", {}, merged, error));
}

}  // namespace
}  // namespace vantrel::assetgen
