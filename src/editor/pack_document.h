// A pack being edited: its levels with their undo histories and proofs, read from and saved to
// ".lpk" files in the player's own packs folder, and exported as a level-source folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit_history.h"
#include "editor/level_document.h"

namespace vantrel::editor {

// The player's own packs, as a game path: the path resolver places it (the program folder, or
// the player's data folder when the game is installed).
inline constexpr char kMyPacksFolder[] = "Data\\MyPacks";

// A won run of a level (a replay file's bytes) and the level it was won on.
struct Proof {
  std::string replay;
  uint64_t levelHash = 0;
};

struct EditedLevel {
  LevelDocument level;
  EditHistory history;
  std::optional<Proof> proof;
};

// The fingerprint of everything in a level that play depends on (grids, world, reserved words;
// not the name).
uint64_t LevelHash(const LevelDocument& level);
// A proof that was won on exactly this level.
bool Proven(const EditedLevel& level);

struct PackDocument {
  std::string fileStem;  // the pack's file name without ".lpk"; also the name the menus show
  uint32_t reserved = 0;
  std::vector<EditedLevel> levels;
  bool modified = false;

  int ProvenCount() const;
};

// A file stem made from what the player typed: letters, digits, spaces, '-' and '_' kept, any
// other byte (a slash, a dot, a control byte, UTF-8) becomes '_'; cut to 48 bytes, blanks
// trimmed; "pack" when nothing is left. It can never name another folder.
std::string SafePackStem(std::string_view typed);

// SafePackStem(wanted), or with " 2", " 3" ... added, so that no pack in `folder` is written over.
std::string FreePackStem(const std::filesystem::path& folder, std::string_view wanted);

// The name a pack that comes with the game goes by (the one on its card): the "<stem>.name" file
// beside it, one line; the file's stem when there is none.
std::string PackName(const std::filesystem::path& packFile);

// A new pack with one empty level (a floor along the bottom so a hero has ground).
inline constexpr int kFloorRows = 2;
PackDocument NewPack(std::string_view typed);
LevelDocument NewLevel(int world);

// The pack's ".lpk" bytes (the same as lpkc builds from the exported folder).
std::string PackBytes(const PackDocument& pack);

// Reads an ".lpk" file and, when `withProofs`, the proofs beside it ("<stem>.proofs/"). False,
// with a reason for the player, when the file is not a pack that can be edited.
bool LoadPack(const std::filesystem::path& file, PackDocument& pack, std::string& error,
              bool withProofs = true);
// Writes "<stem>.lpk" and its proofs into `folder` (made when missing), each file replaced whole.
bool SavePack(const std::filesystem::path& folder, PackDocument& pack, std::string& error);
// The level-source folder: one ".lvl" per level, README.md, and "NN.vrp" for each proven level.
// `folder` must not exist yet. A level lpkc would refuse (no hero start, an unpaired teleport
// entrance) refuses the export before anything is written.
bool ExportPack(const PackDocument& pack, const std::filesystem::path& folder, std::string& error);
// Reads a level-source folder (as lpkc compiles it) with its "NN.vrp" proofs.
bool ImportPackFolder(const std::filesystem::path& folder, PackDocument& pack, std::string& error);

// One pack of the player's folder for the editor's pack list.
struct MyPackEntry {
  std::filesystem::path file;
  std::string stem;
  int levels = 0;
  int proven = 0;
  std::string damage;  // empty for a pack that reads; otherwise why it does not
};
std::vector<MyPackEntry> ListMyPacks(const std::filesystem::path& folder);

// The folder beside a pack file that holds its proofs.
std::filesystem::path ProofFolder(const std::filesystem::path& packFile);

}  // namespace vantrel::editor
