// Reading, saving and exporting the packs the editor works on.
#include "editor/pack_document.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "level/tile_codes.h"
#include "levelsource/pack_source.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"

namespace vantrel::editor {

namespace fs = std::filesystem;

namespace {

// Moves packs between memory and disk in two forms: a single .lpk file with a proof folder beside
// it, and an exported folder that holds level sources and proofs together. LoadPack and
// ImportPackFolder build a new document and hand it over only when it is complete, so a failure
// leaves the caller's pack as it was. SavePack and ExportPack write the levels first and the
// proofs after them. A proof ties a replay to the hash of the level it was made for; Proven
// compares that hash with the level as it is now, so an edit makes a proof stale without removing
// it.
constexpr std::size_t kMaxStemBytes = 48;
constexpr std::size_t kMaxNameBytes = 60;
constexpr char kProofIndex[] = "proofs.txt";  // "NN HASH" per proven level
constexpr char kProofExtension[] = ".vrp";
// Start value and prime of the 64-bit FNV-1a hash. Hashes made with them are stored in proof
// indexes, so changing either would leave the proofs already on disk unmatched.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
constexpr std::size_t kMaxProofBytes = 64u << 20;  // a replay of hours of play is far smaller

// Turns a level's index, counted from 0, into the number used in file names: 0 gives "01" and 99
// gives "100". ReadProofs and WriteProofs both name files through it.
std::string ProofName(std::size_t index) {
  char name[24];
  std::snprintf(name, sizeof name, "%02zu", index + 1);
  return name;
}

std::string ProofIndexText(const PackDocument& pack) {
  std::string text;
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    // A stale proof is listed too, with the hash it was made for and not the level's present one,
    // so it still counts as stale when read back.
    if (!pack.levels[i].proof) continue;
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(pack.levels[i].proof->levelHash));
    text += ProofName(i) + " " + hash + "\n";
  }
  return text;
}

// Proofs from a folder of "NN.vrp" files and their index; a proof that is missing or does not
// read is simply not there (the level is then unproven), never an error.
void ReadProofs(const fs::path& folder, PackDocument& pack) {
  std::string index;
  if (!platform::ReadFileBytes(folder / kProofIndex, index, 1u << 20).Ok()) return;
  std::size_t at = 0;
  while (at < index.size()) {
    // A last line without a line break makes find return npos, which min brings back to the end of
    // the text.
    const std::size_t end = std::min(index.find('\n', at), index.size());
    const std::string_view line(index.data() + at, end - at);
    // Advanced before the line is parsed, so each continue below moves on to the next line instead
    // of reading this one for ever.
    at = end + 1;
    unsigned level = 0;
    uint64_t hash = 0;
    const auto space = line.find(' ');
    if (space == std::string_view::npos) continue;
    const auto [p1, e1] = std::from_chars(line.data(), line.data() + space, level);
    const auto [p2, e2] =
        std::from_chars(line.data() + space + 1, line.data() + line.size(), hash, 16);
    // Only the error codes are examined, so text after the digits, such as a carriage return, does
    // no harm. Level 0 must be refused because level - 1 is used as an index below.
    if (e1 != std::errc() || e2 != std::errc() || level == 0 || level > pack.levels.size())
      continue;
    Proof proof;
    // The file name is rebuilt from the parsed number, so index lines starting with "7" and "07"
    // both open 07.vrp.
    if (!platform::ReadFileBytes(folder / (ProofName(level - 1) + kProofExtension), proof.replay,
                                 kMaxProofBytes)
             .Ok()) {
      continue;
    }
    proof.levelHash = hash;
    // If the index names a level twice, the later line whose replay can be read wins.
    pack.levels[level - 1].proof = std::move(proof);
  }
}

bool WriteProofs(const fs::path& folder, const PackDocument& pack, std::string& error) {
  std::error_code ec;
  const bool any = std::any_of(pack.levels.begin(), pack.levels.end(),
                               [](const EditedLevel& level) { return level.proof.has_value(); });
  // A pack without proofs gets no folder. If one exists already, the work goes on, so that replays
  // of levels that no longer have a proof are removed.
  if (!any && !fs::exists(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    const fs::path file = folder / (ProofName(i) + kProofExtension);
    if (pack.levels[i].proof) {
      if (!platform::ReplaceFileContents(file, pack.levels[i].proof->replay, &error)) return false;
    } else {
      // A file that was not there is no error for remove, and a failed removal does not stop the
      // save; the new index will not name the file anyway.
      fs::remove(file, ec);
    }
  }
  // Written after the replays it names. Replay files numbered past the last level stay on disk,
  // but the index has no line for them and ReadProofs passes them over.
  return platform::ReplaceFileContents(folder / kProofIndex, ProofIndexText(pack), &error);
}

lpkc::PackSource SourceOf(const PackDocument& pack) {
  lpkc::PackSource source;
  source.reserved = pack.reserved;
  for (const EditedLevel& level : pack.levels) {
    source.levels.push_back(SourceFromDocument(level.level));
  }
  return source;
}

// Replaces the levels and starts them all without proofs. It has to run before ReadProofs, which
// checks level numbers against the size of this list.
void TakeLevels(const lpkc::PackSource& source, PackDocument& pack) {
  pack.reserved = source.reserved;
  pack.levels.clear();
  for (const lpkc::LevelSource& level : source.levels) {
    pack.levels.push_back(EditedLevel{DocumentFromSource(level), {}, std::nullopt});
  }
}

// Skips diagnostics that are not errors and gives an empty string if there is no error, so callers
// ask HasErrors first.
std::string FirstError(const std::vector<lpkc::Diagnostic>& diagnostics) {
  for (const lpkc::Diagnostic& diagnostic : diagnostics) {
    if (diagnostic.error) return lpkc::FormatDiagnostic(diagnostic);
  }
  return {};
}

}  // namespace

uint64_t LevelHash(const LevelDocument& level) {
  LevelDocument unnamed = level;
  // The name is left out of the hash, so renaming a level keeps its proof. World, reserved words,
  // tiles and gems all count.
  unnamed.name.clear();
  const lpkc::LevelSource source = SourceFromDocument(unnamed);
  uint64_t hash = kFnvOffset;
  for (const uint16_t word : source.record.words) {
    // Takes the low byte before the high one, whatever the machine's byte order: 0x1234 feeds in
    // 0x34, then 0x12. The product is meant to wrap at 64 bits.
    hash = (hash ^ (word & 0xFF)) * kFnvPrime;
    hash = (hash ^ (word >> 8)) * kFnvPrime;
  }
  return hash;
}

// Hashes the level anew on each call and keeps no stored result that edits would have to reset.
// ProvenCount does this for each level that has a proof.
bool Proven(const EditedLevel& level) {
  return level.proof.has_value() && level.proof->levelHash == LevelHash(level.level);
}

int PackDocument::ProvenCount() const {
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), Proven));
}

std::string SafePackStem(std::string_view typed) {
  std::string stem;
  for (const char c : typed) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_';
    // Works byte by byte: "a/b.c" becomes "a_b_c", and a letter stored as two UTF-8 bytes becomes
    // two underscores.
    stem += plain ? c : '_';
    // Checked after each added byte, so the stem stops at exactly the limit; the trimming below
    // can only shorten it.
    if (stem.size() == kMaxStemBytes) break;
  }
  const auto first = stem.find_first_not_of(' ');
  // Empty input or nothing but spaces would leave no file name at all.
  if (first == std::string::npos) return "pack";
  stem = stem.substr(first, stem.find_last_not_of(' ') - first + 1);
  return stem;
}

std::string FreePackStem(const fs::path& folder, std::string_view wanted) {
  const std::string base = SafePackStem(wanted);
  std::string stem = base;
  std::error_code ec;
  // With "Cave" taken, tries "Cave 2", then "Cave 3", up to 999. A path that cannot be examined
  // counts as free, since exists returns false on an error.
  for (int n = 2; fs::exists(folder / (stem + ".lpk"), ec) && n < 1000; ++n) {
    stem = base + " " + std::to_string(n);
  }
  return stem;
}

std::string PackName(const fs::path& packFile) {
  std::string name;
  fs::path nameFile = packFile;
  nameFile.replace_extension(".name");
  if (platform::ReadFileBytes(nameFile, name, kMaxNameBytes).Ok()) {
    // One line of plain letters: anything else in the file is not drawn.
    name = name.substr(0, name.find_first_of("\r\n"));
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there.
    // Letters outside ASCII are dropped, not replaced.
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) {
                                return static_cast<unsigned char>(c) < 0x20 ||
                                       static_cast<unsigned char>(c) >= 0x7F;
                              }),
               name.end());
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? ""
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
  }
  // The file's own stem stands in when the name file cannot be read or nothing is left of its
  // first line.
  return name.empty() ? packFile.stem().string() : name;
}

LevelDocument NewLevel(int world) {
  LevelDocument level;
  // Worlds outside 0 to 2 are moved to the nearest end: 7 becomes 2.
  level.world = std::clamp(world, 0, 2);
  // Two rows of floor, as the game's own levels have: the status panel covers the bottom row
  // and most of the one above, so a hero on a one-row floor would walk half hidden.
  for (int column = 0; column < kColumns; ++column) {
    for (int row = kRows - kFloorRows; row < kRows; ++row) {
      level.tiles[CellIndex(column, row)] = kTileBlock;
    }
  }
  return level;
}

PackDocument NewPack(std::string_view typed) {
  PackDocument pack;
  pack.fileStem = SafePackStem(typed);
  pack.levels.push_back(EditedLevel{NewLevel(0), {}, std::nullopt});
  pack.levels.back().level.name = "Level 1";
  // Nothing is on disk yet, so the pack counts as unsaved from the start.
  pack.modified = true;
  return pack;
}

std::string PackBytes(const PackDocument& pack) {
  return lpkc::BuildPackBytes(SourceOf(pack));
}

bool LoadPack(const fs::path& file, PackDocument& pack, std::string& error, bool withProofs) {
  std::string bytes;
  const platform::FileRead read = platform::ReadFileBytes(file, bytes);
  if (!read.Ok()) {
    // The caller always gets some text, even when the read fails without a message of its own.
    error = read.error.empty() ? "cannot be read" : read.error;
    return false;
  }
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource source =
      lpkc::ParsePackBytes(bytes, file.filename().string(), diagnostics);
  if (lpkc::HasErrors(diagnostics)) {
    error = FirstError(diagnostics);
    return false;
  }
  if (source.levels.empty()) {
    error = file.filename().string() + ": the pack has no levels";
    return false;
  }
  PackDocument loaded;
  // Kept as the file has it. SavePack runs the stem through SafePackStem, so a pack loaded from
  // "a.b.lpk" is saved as "a_b.lpk".
  loaded.fileStem = file.stem().string();
  TakeLevels(source, loaded);
  if (withProofs) ReadProofs(ProofFolder(file), loaded);
  pack = std::move(loaded);
  return true;
}

// Swaps the last extension: "Cave.lpk" gives "Cave.proofs" beside it. Loading and saving both come
// here, so they agree on the place.
fs::path ProofFolder(const fs::path& packFile) {
  fs::path folder = packFile;
  folder.replace_extension(".proofs");
  return folder;
}

bool SavePack(const fs::path& folder, PackDocument& pack, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  const fs::path file = folder / (SafePackStem(pack.fileStem) + ".lpk");
  if (!platform::ReplaceFileContents(file, PackBytes(pack), &error)) return false;
  if (!WriteProofs(ProofFolder(file), pack, error)) return false;
  // Reached only when both the pack and its proofs are written. If the proofs fail, the .lpk is
  // already replaced, but the pack still counts as modified.
  pack.modified = false;
  return true;
}

bool ExportPack(const PackDocument& pack, const fs::path& folder, std::string& error) {
  std::error_code ec;
  // Export writes only into a folder that it creates itself, so files from an earlier export are
  // not overwritten or mixed in.
  if (fs::exists(folder, ec)) {
    error = folder.string() + " already exists";
    return false;
  }
  // A folder lpkc would refuse is not written at all: the refusal names the level and the cell.
  const auto files = lpkc::PackFolderFiles(SourceOf(pack));
  // All level texts are parsed back in memory before the folder is made, so a refusal leaves
  // nothing on disk.
  for (const auto& [name, text] : files) {
    std::vector<lpkc::Diagnostic> diagnostics;
    lpkc::ParseLevelSource(text, name, diagnostics);
    if (lpkc::HasErrors(diagnostics)) {
      error = FirstError(diagnostics);
      return false;
    }
  }
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  for (const auto& [name, text] : files) {
    if (!platform::ReplaceFileContents(folder / name, text, &error)) return false;
  }
  std::string readme = "# " + pack.fileStem + "\n\nMade in the Pelko: Vantrel editor. " +
                       std::to_string(pack.levels.size()) + " level(s), " +
                       std::to_string(pack.ProvenCount()) +
                       " proven: NN.vrp is the replay that wins level NN.\n"
                       "Compile with `lpkc compile FOLDER OUT.lpk`.\n";
  if (!platform::ReplaceFileContents(folder / "README.md", readme, &error)) return false;
  // The proofs go straight into the exported folder, not into a .proofs folder, and
  // ImportPackFolder looks for them there.
  return WriteProofs(folder, pack, error);
}

bool ImportPackFolder(const fs::path& folder, PackDocument& pack, std::string& error) {
  std::vector<lpkc::Diagnostic> diagnostics;
  const lpkc::PackSource source = lpkc::ReadPackFolder(folder, diagnostics);
  if (lpkc::HasErrors(diagnostics)) {
    error = FirstError(diagnostics);
    return false;
  }
  PackDocument loaded;
  // A path that ends in a separator has an empty file name, which SafePackStem turns into "pack".
  loaded.fileStem = SafePackStem(folder.filename().string());
  TakeLevels(source, loaded);
  ReadProofs(folder, loaded);
  pack = std::move(loaded);
  return true;
}

std::vector<MyPackEntry> ListMyPacks(const fs::path& folder) {
  std::vector<MyPackEntry> entries;
  std::error_code ec;
  // If the folder is missing or cannot be opened, the error code leaves the iterator at its end
  // and the list is empty.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".lpk") continue;
    MyPackEntry item;
    item.file = entry.path();
    item.stem = entry.path().stem().string();
    PackDocument pack;
    // A pack that does not load stays in the list, with the reason in damage and its counts left
    // unset.
    if (LoadPack(entry.path(), pack, item.damage)) {
      item.levels = static_cast<int>(pack.levels.size());
      item.proven = pack.ProvenCount();
    }
    entries.push_back(std::move(item));
  }
  // Directory order is not specified, so the list is sorted. The comparison goes by bytes: "Zoo"
  // comes before "ant".
  std::sort(entries.begin(), entries.end(),
            [](const MyPackEntry& a, const MyPackEntry& b) { return a.stem < b.stem; });
  return entries;
}

}  // namespace vantrel::editor
