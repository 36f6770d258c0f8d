// assetgen: makes one group of the program folder's data from the sources in data/.
//
//   assetgen --data DATA-FOLDER --out PROGRAM-FOLDER --step STEP [--stamp FILE] [--depfile FILE]
//
// Files whose bytes would not change are left alone. The stamp file is rewritten after a
// successful run, and the depfile lists every source the step read, for the build to know when
// to run the step again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "assetgen/generation_steps.h"
#include "assetgen/output_folder.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message) {
  std::fprintf(stderr, "assetgen: %s\n", message.c_str());
  return 1;
}

bool WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path data, out, stamp, depfile;
  std::string step;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--data")
      data = argv[i + 1];
    else if (option == "--out")
      out = argv[i + 1];
    else if (option == "--step")
      step = argv[i + 1];
    else if (option == "--stamp")
      stamp = argv[i + 1];
    else if (option == "--depfile")
      depfile = argv[i + 1];
    else
      return Fail("unknown option " + std::string(option));
  }
  if (argc % 2 == 0 || data.empty() || out.empty() || step.empty()) {
    return Fail(
        "usage: assetgen --data DIR --out DIR --step STEP [--stamp FILE] [--depfile FILE]"
        " (steps: " +
        std::string(vantrel::assetgen::StepNames()) + ")");
  }
  vantrel::assetgen::OutputFolder output(out);
  vantrel::assetgen::SourceLog sources;
  std::string error;
  if (!vantrel::assetgen::RunStep(step, {data, output, sources}, error)) {
    return Fail(step + ": " + error);
  }
  if (!depfile.empty() && !WriteText(depfile, sources.Depfile(stamp.string()))) {
    return Fail("cannot write " + depfile.string());
  }
  if (!stamp.empty() &&
      !WriteText(stamp, step + ": " + std::to_string(output.WrittenCount()) + " written, " +
                            std::to_string(output.UnchangedCount()) + " unchanged\n")) {
    return Fail("cannot write " + stamp.string());
  }
  std::printf("assetgen %s: %d written, %d unchanged\n", step.c_str(), output.WrittenCount(),
              output.UnchangedCount());
  return 0;
}
