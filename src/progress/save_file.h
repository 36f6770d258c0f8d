// The save file "Data\data.prf": the players with their progress, the best scores and the
// volumes, in the byte layout every earlier save of the game has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// What a read of a save file that ends early got back.
struct SaveRecovery {
  SaveDamage damage = SaveDamage::kNone;
  int scoreRows = 0;           // best-score rows read whole, of kCategories * kHighScoreRows
  int playersInFile = -1;      // the player count the file gives; -1 when it ends before it
  std::size_t players = 0;     // player records read whole
  bool currentPlayer = false;  // the current player's index was read (and is in the list)
};

// As ParseSaveFile, but a file that ends early (kEndsEarly) is read as far as it goes: the
// volumes, every best-score row and every player record read whole go into `data`, in order; the
// rest keeps what `data` held (its defaults) and the current player is the first unless its index
// was read. `data.players` may come back empty. For any other damage `data` is left as it was.
SaveRecovery RecoverSaveFile(std::string_view bytes, SaveData& data);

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
  // A damaged or foreign file is kept beside the new one as "<file>.bad", or "<file>.bad.1",
  // "<file>.bad.2" ... when that is taken (an earlier copy is never replaced). A file that ends
  // early gives back what it holds in full (RecoverSaveFile; `freshPlayer` when no player record
  // survives) and that is written as the new file; any other damage starts fresh. Lines for the
  // log are appended to `notes`.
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
  // Moves the damaged file to the first free "<file>.bad..." name; the game-path suffix it took,
  // or nothing with `error` set.
  std::optional<std::string> SetAside(const std::filesystem::path& path, std::string& error);

  std::string gamePath_;
  SaveWriter writer_;
  bool writesAllowed_ = true;
};

}  // namespace vantrel
