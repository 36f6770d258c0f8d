// Pointing proofs at their pack and checking that they still win.
#include "editor/proof_replay.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "editor/pack_document.h"
#include "input/replay_file.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "progress/progress.h"
#include "progress/solution_path.h"

namespace vantrel::editor {

namespace fs = std::filesystem;

namespace {

// Ties a recorded win to the pack that holds its level, and tests whether the tie holds.
// PointProofAt rewrites a replay's header and keeps its frames; PointProofs does this for every
// proven level of a pack, and ProofStillWins for a throwaway pack of one level, which it then has
// played. In the other direction, RecordedOnPack tells whether a replay was won on given bytes, so
// that TakeShippedSolutions can turn matching solutions into proofs. Both directions rest on
// HashBytes being taken over exactly the bytes of the pack file.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
constexpr std::size_t kMaxSolutionBytes = 64u << 20;  // a replay of hours of play is far smaller

bool IsPackFile(const std::string& path) {
  // Setting bit 0x20 makes ASCII capitals small and leaves the dot alone, which already has that
  // bit, so ".LPK" matches as well.
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(c | 0x20); });
  return extension == ".lpk";
}

// Where the frames begin: just after the header's "begin" line; npos when there is none.
std::size_t AfterBegin(std::string_view replay) {
  std::size_t at = 0;
  while (at < replay.size()) {
    std::size_t end = replay.find('\n', at);
    if (end == std::string_view::npos) end = replay.size();
    std::string_view line = replay.substr(at, end - at);
    // The CR of a CR LF ending is dropped for the comparison only; the offsets still count it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // When "begin" is the last line and has no newline, end + 1 would lie past the end and make
    // the caller's substr throw.
    if (line == "begin") return std::min(end + 1, replay.size());
    at = end + 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::string ReplayPackPath(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec).lexically_normal();
  const fs::path inside = absolute.lexically_relative(fs::current_path(ec));
  // A file outside the program folder gives a path starting with "..", or an empty one when there
  // is no common root, such as another drive. Both get the absolute path instead. Run in C:\Games,
  // the file C:\Games\Data\a.lpk becomes "Data/a.lpk".
  if (!ec && !inside.empty() && *inside.begin() != "..") return inside.generic_string();
  return absolute.generic_string();
}

uint64_t HashBytes(std::string_view bytes) {
  uint64_t hash = kFnvOffset;
  // Where char is signed, byte 0x80 would widen with all its upper bits set and change the hash;
  // the cast prevents that.
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
  return hash;
}

std::string PointProofAt(std::string_view replay, const std::string& packPath, uint64_t packHash,
                         int level, int extraLives, std::string& error) {
  std::istringstream in{std::string(replay)};
  ReplayHeader header;
  ReplayOutcome outcome;
  if (!CheckReplay(in, header, outcome, error)) return {};
  if (!outcome.won) {
    error = "the run does not end in a win";
    return {};
  }
  const std::size_t frames = AfterBegin(replay);
  if (frames == std::string_view::npos) {
    error = "the run has no frames";
    return {};
  }
  header.pack = packPath;
  // A pack the game starts straight in stands first among the standard packs.
  header.category = kStandardCategory;
  header.packIndex = 0;
  header.level = level;
  // Drops every pack line, even one for this same path, so that no old hash stays beside the new
  // one. Other data files keep their lines.
  std::erase_if(header.data, [](const ReplayDataFile& file) { return IsPackFile(file.path); });
  header.data.push_back({packPath, packHash});
  // A run without an entry record gets no extra lives, and a negative count takes none away.
  if (header.entry) header.entry->lives += std::max(0, extraLives);
  return FormatReplayHeader(header) + std::string(replay.substr(frames));
}

bool ProofStillWins(const std::string& proof, const LevelDocument& level, uint32_t packReserved,
                    const fs::path& scratch, const ReplayChecker& check, std::string& why) {
  // An empty std::function throws when called, so a missing checker is caught before any file is
  // written.
  if (!check || scratch.empty()) {
    why = check ? "no folder to check it in" : "no replay checker";
    return false;
  }
  PackDocument alone;
  alone.fileStem = "proof";
  alone.reserved = packReserved;
  // The level stands alone here, so PointProofAt below names level 0, whatever its place in its
  // own pack.
  alone.levels.push_back(EditedLevel{level, {}, std::nullopt});
  const std::string bytes = PackBytes(alone);
  const fs::path packFile = scratch / "proof.lpk";
  const fs::path replayFile = scratch / "proof.vrp";
  std::string error;
  if (!platform::ReplaceFileContents(packFile, bytes, &error)) {
    why = "cannot write " + packFile.string() + ": " + error;
    return false;
  }
  const std::string pointed =
      PointProofAt(proof, packFile.generic_string(), HashBytes(bytes), 0, 0, error);
  if (pointed.empty()) {
    why = error;
    return false;
  }
  if (!platform::ReplaceFileContents(replayFile, pointed, &error)) {
    why = "cannot write " + replayFile.string() + ": " + error;
    return false;
  }
  const int status = check(replayFile.string());
  // The checker needs both files, so they go only after it returns. A failed removal is ignored:
  // the next check in this folder replaces them anyway.
  std::error_code ec;
  fs::remove(packFile, ec);
  fs::remove(replayFile, ec);
  if (status != 0) why = "the run no longer wins the level";
  return status == 0;
}

void PointProofs(PackDocument& pack, const fs::path& packFile) {
  const std::string path = ReplayPackPath(packFile);
  // Taken once, before the loop: proofs are kept beside the pack and not in it, so rewriting them
  // leaves this hash valid. Editing or reordering levels afterwards does not.
  const uint64_t hash = HashBytes(PackBytes(pack));
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    EditedLevel& edited = pack.levels[i];
    if (!Proven(edited)) continue;
    std::string error;
    std::string pointed =
        PointProofAt(edited.proof->replay, path, hash, static_cast<int>(i), 0, error);
    // When pointing fails, the old replay stays in place.
    if (!pointed.empty()) edited.proof->replay = std::move(pointed);
  }
}

bool RecordedOnPack(std::string_view replay, uint64_t packHash) {
  std::istringstream in{std::string(replay)};
  ReplayHeader header;
  ReplayOutcome outcome;
  std::string error;
  if (!CheckReplay(in, header, outcome, error) || !outcome.won) return false;
  return std::any_of(header.data.begin(), header.data.end(), [packHash](const ReplayDataFile& f) {
    // The path counts only for its extension, so a pack that was renamed since the recording still
    // matches by its hash.
    return IsPackFile(f.path) && f.hash == packHash;
  });
}

void TakeShippedSolutions(const fs::path& packFile, PackDocument& pack) {
  std::string bytes;
  if (!platform::ReadFileBytes(packFile, bytes).Ok()) return;
  const uint64_t hash = HashBytes(bytes);
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    const fs::path file =
        platform::ResolvePath(SolutionPath(packFile.generic_string(), static_cast<int>(i)));
    std::string replay;
    if (!platform::ReadFileBytes(file, replay, kMaxSolutionBytes).Ok()) continue;
    // Only a solution recorded on these very bytes proves the level.
    if (!RecordedOnPack(replay, hash)) continue;
    // The level hash comes from the loaded level, so pack must still be as it was read from
    // packFile when this runs.
    pack.levels[i].proof = Proof{std::move(replay), LevelHash(pack.levels[i].level)};
  }
}

}  // namespace vantrel::editor
