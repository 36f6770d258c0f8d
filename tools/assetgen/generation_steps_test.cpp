// The real data/ folder generates cleanly, the same sources always give the same bytes, and a
// second run over an unchanged program folder rewrites nothing.
#include "assetgen/generation_steps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSteps[] = {"config", "texts", "sprites", "pictures", "fonts"};

std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class GenerationStepsTest : public testing::Test {
 protected:
  void TearDown() override {
    fs::remove_all(first_);
    fs::remove_all(second_);
  }
  // Runs every step into `root`; returns how many files were written.
  int Generate(const fs::path& root) {
    OutputFolder output(root);
    for (const char* step : kSteps) {
      SourceLog sources;
      std::string error;
      EXPECT_TRUE(RunStep(step, {fs::path(VANTREL_SOURCE_DIR) / "data", output, sources}, error))
          << step << ": " << error;
      EXPECT_NE(sources.Depfile("stamp").find("data"), std::string::npos) << step;
    }
    return output.WrittenCount();
  }
  const std::string suffix_ = std::to_string(::getpid());
  const fs::path first_ = fs::temp_directory_path() / ("assetgen_first_" + suffix_);
  const fs::path second_ = fs::temp_directory_path() / ("assetgen_second_" + suffix_);
};

TEST_F(GenerationStepsTest, SameSourcesGiveSameBytesAndRerunsWriteNothing) {
  const int written = Generate(first_);
  EXPECT_GT(written, 300);
  EXPECT_EQ(Generate(second_), written);
  EXPECT_EQ(ReadTree(first_), ReadTree(second_));
  EXPECT_EQ(Generate(first_), 0);  // incremental: unchanged outputs are left alone
}

TEST_F(GenerationStepsTest, UnknownStepIsRefused) {
  OutputFolder output(first_);
  SourceLog sources;
  std::string error;
  EXPECT_FALSE(RunStep("sounds2", {VANTREL_SOURCE_DIR, output, sources}, error));
  EXPECT_NE(error.find("unknown step"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::assetgen
