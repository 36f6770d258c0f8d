// lpkc, the level pack compiler: level source folders to ".lpk" packs and back.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "levelsource/pack_source.h"
#include "platform/file_read.h"

namespace fs = std::filesystem;

namespace {

// Converts between a folder of level sources and a single pack file, and prints the grid
// characters. Both conversions read everything first, print the diagnostics and stop on an error
// before touching the output, so a bad input leaves the target as it was. The exit status is 0 on
// success, 1 when the work failed and 2 for a wrong command line.
constexpr char kUsage[] =
    "usage: lpkc compile FOLDER OUT.lpk    compile a pack's level sources\n"
    "       lpkc decompile IN.lpk FOLDER   write a pack's levels as sources (FOLDER is new)\n"
    "       lpkc legend                    list the grid characters\n";

void Print(const std::vector<lpkc::Diagnostic>& diagnostics) {
  for (const lpkc::Diagnostic& d : diagnostics) {
    std::fprintf(stderr, "%s\n", lpkc::FormatDiagnostic(d).c_str());
  }
}

// Written beside the target and renamed over it, so a failed build never leaves half a pack.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  fs::path temp = path;
  // Appended to the full name, as in "a.lpk.tmp", so the file stays in the target's folder and the
  // rename need not cross file systems.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a write error to light before the rename. A failed open ends here too, as
    // the stream is already in a failed state.
    if (!out.flush()) {
      std::fprintf(stderr, "lpkc: cannot write %s\n", temp.string().c_str());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    std::fprintf(stderr, "lpkc: cannot write %s: %s\n", path.string().c_str(),
                 ec.message().c_str());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

int Compile(const fs::path& folder, const fs::path& out) {
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource pack = lpkc::ReadPackFolder(folder, diagnostics);
  Print(diagnostics);
  if (lpkc::HasErrors(diagnostics)) return 1;
  if (out.has_parent_path()) {
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, WriteFile fails and reports
    // it.
    fs::create_directories(out.parent_path(), ec);
  }
  return WriteFile(out, lpkc::BuildPackBytes(pack)) ? 0 : 1;
}

int Decompile(const fs::path& in, const fs::path& folder) {
  std::string bytes;
  const platform::FileRead read = platform::ReadFileBytes(in, bytes);
  if (!read.Ok()) {
    std::fprintf(stderr, "lpkc: error: %s\n", read.error.c_str());
    return 1;
  }
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource pack = lpkc::ParsePackBytes(bytes, in.string(), diagnostics);
  Print(diagnostics);
  if (lpkc::HasErrors(diagnostics)) return 1;
  std::error_code ec;
  // An existing but empty folder is accepted. If its contents cannot be read, is_empty returns
  // false, so the folder is refused as well.
  if (fs::exists(folder, ec) && !fs::is_empty(folder, ec)) {
    std::fprintf(stderr, "lpkc: %s is not empty; decompiling needs a new folder\n",
                 folder.string().c_str());
    return 1;
  }
  fs::create_directories(folder, ec);
  for (const auto& [name, text] : lpkc::PackFolderFiles(pack)) {
    if (!WriteFile(folder / name, text)) return 1;
  }
  return 0;
}

int Legend() {
  for (const auto* legend : {&lpkc::TileLegend(), &lpkc::GemLegend()}) {
    // The heading is chosen by address, which needs TileLegend to return the same object on each
    // call.
    std::printf(legend == &lpkc::TileLegend() ? "tiles:\n" : "gems:\n");
    for (const lpkc::LegendEntry& entry : *legend) {
      std::printf("  %c  %5u  %s\n", entry.symbol, entry.code, entry.meaning);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 3 && args[0] == "decompile") return Decompile(args[1], args[2]);
  if (args.size() == 1 && args[0] == "legend") return Legend();
  std::fprintf(stderr, "%s", kUsage);
  return 2;
}
