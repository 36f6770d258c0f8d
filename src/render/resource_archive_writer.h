// Building resource archives in the format ResourceArchive reads, for the archive packer tool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {

struct ArchiveFile {
  std::string name;  // the path the game asks for, with backslashes ("Data\Menu\progress.dds")
  std::vector<uint8_t> bytes;
};

// The archive holding `files` in the given order, its scrambling keys drawn from a generator
// seeded with `seed`, so that equal seeds and files give byte-identical archives. Fails with a
// reason in `error` for an empty or over-long name (past 255 bytes), two names that differ only
// by letter case (the game could not tell them apart), or an archive past 4 GiB.
bool BuildArchive(const std::vector<ArchiveFile>& files, uint32_t seed, std::vector<uint8_t>& out,
                  std::string& error);

// Every regular file under `folder`, recursively, named by its path relative to `root` with
// backslashes and the letter case it has on disk, sorted by name. Archives (".arf" files) are
// skipped, so an archive is never packed into another. Fails with a reason in `error` when the
// folder cannot be listed, a file cannot be read, or `folder` is not inside `root`.
bool CollectArchiveFiles(const std::filesystem::path& folder, const std::filesystem::path& root,
                         std::vector<ArchiveFile>& files, std::string& error);

}  // namespace vantrel
