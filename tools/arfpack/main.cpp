// arfpack: packs every file under a folder into a resource archive that the game reads, then reads
// the archive back to prove that every file comes out as it went in.
//
//   arfpack [--seed N] [--root DIR] [--max-files N] OUTPUT.arf FOLDER
//
// Names are the files' paths relative to the program folder DIR (by default FOLDER's parent, so
// that packing game/Data gives names such as "Data\Menu\progress.dds"). --seed makes the
// scrambling keys, and so the archive, the same at every build; without it they are random.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "render/resource_archive.h"
#include "render/resource_archive_writer.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::optional<uint32_t> seed;
  std::optional<fs::path> root;
  std::size_t maxFiles = vantrel::kMainArchiveNames;  // what the game's main archive serves
  fs::path output;
  fs::path folder;
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "arfpack: %s\n", message.c_str());
  return 1;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  std::vector<std::string_view> positional;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      uint32_t seed = 0;
      if (!ParseNumber(argv[++i], seed)) return error = "--seed needs a number below 2^32", false;
      options.seed = seed;
    } else if (arg == "--root" && hasValue) {
      options.root = argv[++i];
    } else if (arg == "--max-files" && hasValue) {
      if (!ParseNumber(argv[++i], options.maxFiles))
        return error = "--max-files needs a number", false;
    } else if (arg.starts_with("--")) {
      return error = "unknown or incomplete option " + std::string(arg), false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) {
    error = "usage: arfpack [--seed N] [--root DIR] [--max-files N] OUTPUT.arf FOLDER";
    return false;
  }
  options.output = positional[0];
  options.folder = positional[1];
  return true;
}

// Writes beside the target first, so that a failed run never leaves half an archive behind.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  fs::path temporary = path;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return error = "cannot write " + temporary.string(), false;
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) return error = "cannot rename to " + path.string() + ": " + ec.message(), false;
  return true;
}

// Reads every file back through the game's own reader.
bool Verify(const fs::path& archivePath, const std::vector<vantrel::ArchiveFile>& files,
            std::string& error) {
  vantrel::ResourceArchive archive(fs::absolute(archivePath).string(), files.size());
  if (!archive.Open()) return error = "the archive written cannot be opened again", false;
  for (const vantrel::ArchiveFile& file : files) {
    std::vector<uint8_t> bytes;
    std::optional<std::size_t> index = archive.Find(file.name);
    if (!index || !archive.Read(*index, bytes) || bytes != file.bytes) {
      return error = "reading back " + file.name + " does not give the packed bytes", false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Fail(error);
  const fs::path root = options.root ? *options.root : fs::absolute(options.folder).parent_path();

  std::vector<vantrel::ArchiveFile> files;
  if (!vantrel::CollectArchiveFiles(options.folder, root, files, error)) return Fail(error);
  if (files.size() > options.maxFiles) {
    return Fail(std::to_string(files.size()) + " files found, but the game serves only " +
                std::to_string(options.maxFiles) + " from one archive (see --max-files)");
  }
  const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  std::vector<uint8_t> archive;
  if (!vantrel::BuildArchive(files, seed, archive, error)) return Fail(error);
  if (!WriteFile(options.output, archive, error)) return Fail(error);
  if (!Verify(options.output, files, error)) return Fail(error);
  std::printf("arfpack: %zu files, %zu bytes, in %s\n", files.size(), archive.size(),
              options.output.string().c_str());
  return 0;
}
