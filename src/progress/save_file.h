// The save file "Data\data.prf": the players with their progress, the best scores and the
// volumes, in the byte layout every earlier save of the game has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/player_record.h"

namespace vantrel {

// Everything the save file holds, in its order.
struct SaveData {
  uint32_t musicVolume = 50;
  int32_t soundVolume = 100;
  std::array<HighScoreTable, kCategories> highScores{};
  std::vector<PlayerRecord> players;
  uint32_t currentPlayer = 0;
  uint8_t reserved = 1;  // read and kept, written as 1

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

// What is wrong with a save file that cannot be loaded.
enum class SaveDamage {
  kNone,
  kTooShort,          // shorter than the 20-byte header
  kBadMagic,          // not a save file of this game
  kBadNameLength,     // a best-score name longer than 99 characters or negative
  kBadPlayerCount,    // a negative player count
  kNoPlayers,         // the menus always need a current player
  kBadCurrentPlayer,  // the current player is not in the list
  kEndsEarly,         // the file stops inside a field
};

// A few words for the log ("bad magic").
std::string_view DescribeSaveDamage(SaveDamage damage);

// Reads the layout from `bytes` into `data`. Bytes after the last field are ignored. On damage
// `data` is left as it was.
SaveDamage ParseSaveFile(std::string_view bytes, SaveData& data);

// The file's bytes for `data`. Names are written up to their first zero, at most 99 characters;
// at most kMaxPlayers players are written.
std::string SerializeSaveFile(const SaveData& data);

// Replaces a file whole with the given bytes; false with `error` set when it could not.
using SaveWriter = std::function<bool(const std::filesystem::path& path, std::string_view bytes,
                                      std::string* error)>;

class SaveFile {
 public:
  static constexpr char kDefaultPath[] = "Data\\data.prf";

  // `gamePath` names the file (backslashes, any letter case). The writer replaces the file whole
  // through a temporary file unless a test hands in another.
  explicit SaveFile(std::string gamePath = kDefaultPath, SaveWriter writer = {});

  // Loads the file into `data`, which holds the fresh-start values (default best scores and
  // volumes) on entry. A missing file is created at once with `freshPlayer` as the only player.
  // A damaged or foreign file is kept beside the new one as "<file>.bad" (replacing an older bad
  // copy) and a fresh file is written. Lines for the log are appended to `notes`.
  void Load(SaveData& data, const PlayerRecord& freshPlayer, std::vector<std::string>& notes);

  // Writes `data`. False, with `error` set, when the file could not be replaced (the old file
  // then stays as it was) or when writing is off because the file could not be read.
  bool Write(const SaveData& data, std::string& error);

  const std::string& GamePath() const { return gamePath_; }
  // False after a load that could neither read nor set aside the existing file: writing over it
  // would destroy what it holds.
  bool WritesAllowed() const { return writesAllowed_; }

 private:
  void StartFresh(SaveData& data, const PlayerRecord& freshPlayer, std::vector<std::string>& notes);

  std::string gamePath_;
  SaveWriter writer_;
  bool writesAllowed_ = true;
};

}  // namespace vantrel
