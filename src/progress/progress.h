// The library of level packs and where the player stands in it: the current category, pack and
// level, the players with the levels they reached, the best scores, the volumes and the music
// playlist, all kept in the save file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "progress/high_scores.h"
#include "progress/level_record.h"
#include "progress/player_record.h"
#include "progress/save_file.h"

namespace platform {
class Log;
}

namespace vantrel {

constexpr int kKidsCategory = 0;
constexpr int kStandardCategory = 1;
// The player's own packs (made in the editor, or dropped in): listed with the standard packs,
// after the shipped ones, so the shipped packs keep their places in the save file.
inline constexpr char kOwnPacksFolder[] = "Data\\MyPacks";

struct ProgressOptions {
  // A pack file (the command line's --pack) that replaces the configuration's RunStr for this
  // run: the game starts straight in it.
  std::string runStrOverride;
  // False: nothing is read from or written to the program folder; one default player and no
  // packs. For tests of the parts above.
  bool useFiles = true;
  // For tests: how the save file is replaced (a writer that fails part-way, say).
  SaveWriter saveWriter;
};

// How the typed name of a new player was taken.
enum class NewPlayerResult {
  kCancelled,  // empty or only spaces: the new record is gone
  kDuplicate,  // another player has this name: the record stays until CancelNewPlayer
  kAccepted,   // the new player is the current player
};

class Progress {
 public:
  // Run in the program folder. Reads the configuration's DefaultVolume and RunStr, finds and
  // reads every pack of both categories, builds the music playlist and loads the save file. It
  // writes no log: what went wrong waits in StartupNotes.
  explicit Progress(ProgressOptions options = {});
  // Writes the save file.
  virtual ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Lines for the log from construction (a pack or save file that did not read cleanly), to be
  // written once the log is open.
  std::vector<std::string> StartupNotes() const { return startupNotes_; }
  // Where later failures (a save that could not be written) are logged; may be null.
  void SetLog(platform::Log* log) { log_ = log; }

  // The level the game plays: the category (kKidsCategory or kStandardCategory), the pack in it
  // and the level in the pack.
  virtual int Category() const;
  // True when a RunStr pack is active: the game starts in it instead of the menu. Never true for
  // a RunStr naming a file that has no levels to play.
  virtual bool RunStrActive() const;
  // Why the RunStr pack is not played ("no such file", ...); empty when it is or none is named.
  const std::string& RunStrProblem() const { return runStrProblem_; }
  virtual int CurrentPack() const;
  // 1 selects the standard packs, any other value the kids packs. Keeps the pack and level.
  virtual void SetCategory(int category);
  // Sets both when they name an existing level of the current category; otherwise false and
  // nothing changes.
  virtual bool SelectLevel(int pack, int level);
  // Moves one level forwards or backwards within the pack when `apply`; always true.
  virtual bool StepLevel(bool apply, bool backwards);
  // At (or past) the pack's last level; false for a pack without levels.
  virtual bool IsLastLevel() const;
  // Pack 0 of a category teaches the game, unless a RunStr pack is being played.
  virtual bool IsIntroPack() const;
  // The file of the pack being played, as PackNames gives it; empty while playing alone.
  const std::string& CurrentPackPath() const;
  virtual int WorldIndex() const;
  virtual int LevelIndex() const;
  // The current level's layers; empty grids when the pack has no levels.
  virtual LayerGrid TileLayer() const;
  virtual LayerGrid GemLayer() const;
  // Raises the current player's reached level of the current pack to the current level (never
  // lowers it) and makes the pack the last one played in the category. Saves when it changed.
  virtual void RecordReachedLevel();
  // Every level of every pack opens for the current player. Saves.
  virtual void UnlockAllLevels();

  // The packs of the current category.
  int PackCount() const;
  // Levels of pack `pack` of the current category; 0 for a pack that does not exist.
  int LevelCount(int pack) const;
  // "packs\kids\name.lpk"-style relative paths (or the RunStr path) in pack order.
  const std::vector<std::string>& PackNames(int category) const;
  // True for a pack of the player's own folder (kOwnPacksFolder).
  bool IsOwnPack(int pack) const;
  // Why a pack of the current category has no levels to play ("not a level pack (bad magic)");
  // empty for a pack that read whole.
  std::string PackProblem(int pack) const;
  // Finds and reads the player's own packs again (after the editor saved one). The current pack
  // goes back to the first when it was one of them.
  void ReloadOwnPacks();

  // Test-play from the editor: until StopPlayingAlone the current level is `record`, alone in a
  // pack of its own; nothing is recorded as reached and no level follows it.
  void PlayAlone(const LevelRecord& record);
  void StopPlayingAlone();
  bool PlayingAlone() const { return playingAlone_; }

  // The menu's own moves of the current level (a new player starts at level 0). Out of range
  // levels are ignored.
  void SetLevelIndex(int level);

  // Players. The list always holds at least one player and at most kMaxPlayers.
  int PlayerCount() const { return static_cast<int>(save_.players.size()); }
  int CurrentPlayer() const { return static_cast<int>(save_.currentPlayer); }
  // An index outside the list gives the current player.
  const PlayerRecord& Player(int index) const;
  std::u16string PlayerName(int index) const;
  // The name a player gets who has not typed one (the first player of a new save).
  const std::u16string& AnonymousName() const { return anonymousName_; }
  // Reached level of the current player in a pack (kAllLevelsOpen once unlocked); 0 for packs
  // that have none kept (index 100 and above).
  int ReachedLevel(int category, int pack) const;
  int LastPack(int category) const;
  // Stored when a game starts from the menu.
  void SetLastPack(int category, int pack);
  // Appends a zeroed player whose name is typed next. False when the list is full.
  bool AddPlayer();
  // The name typed so far for the player being added (cut to kMaxNameLength characters).
  void SetNewPlayerName(std::u16string_view name);
  bool AddingPlayer() const { return addingPlayer_; }
  // Ends the name entry: see NewPlayerResult. An accepted player is saved at once.
  NewPlayerResult ConfirmNewPlayer();
  // Removes the player being added.
  void CancelNewPlayer();
  // Removes the current player and saves; refused (false) while only one player exists.
  bool DeletePlayer();
  // Indices outside the list are ignored.
  void SelectPlayer(int index);

  // Volumes 0..100 as the save file keeps them.
  int MusicVolume() const { return static_cast<int>(save_.musicVolume); }
  int SoundVolume() const { return save_.soundVolume; }
  // Call when the player settles the volumes (the options confirmed or cancelled), not for every
  // step of a slider: a change is saved at once.
  void SetVolumes(int music, int sound);

  // Table 0 kids, 1 standard.
  const HighScoreTable& HighScores(int table) const;
  const HighScoreEntry& HighScoreState() const { return highScoreEntry_; }
  // The high-score screen's input, on the table of the current category with the current
  // player's name (see HighScoreEntry::Input). A confirmed entry is saved.
  // `speed`: the game speed in percent the score was made at, marked on its row.
  HighScoreEvent HighScoreInput(int key, int32_t& score, const NameFont& font, double panelStep,
                                int speed = HighScoreRow::kNormalSpeed);

  // The worlds' three tracks, then any other "*.ogg" of "Data\Music".
  const std::vector<std::string>& MusicPlaylist() const { return playlist_; }

  // Writes the save file now; false (and a log line) when it could not be written.
  bool Save();
  // The last save of the run, called while the log is still open: a failure is written to the
  // log and to stderr, since the player will not see the game again to notice it. Later calls
  // (and the destructor) write nothing more.
  bool SaveAtExit();

 private:
  void ReadRunStr(const std::string& runStr);
  void FindPacks(int category, const char* folder);
  void ReadPacks(int category);
  // Reads the packs of `category` from index `first` on.
  void ReadPacksFrom(int category, std::size_t first);
  void LoadSave();
  const Pack* CurrentPackLevels() const;
  const LevelRecord* CurrentRecord() const;
  PlayerRecord& CurrentRecordOfPlayer();
  void Note(const std::string& line);
  // Save, also handing the failure's log line to `failure` when given.
  bool Save(std::string* failure);

  ProgressOptions options_;
  platform::Log* log_ = nullptr;
  std::vector<std::string> startupNotes_;
  bool constructed_ = false;
  bool savedAtExit_ = false;

  int category_ = kStandardCategory;
  bool runStr_ = false;
  std::string runStrProblem_;
  Pack runStrPack_;  // read while checking RunStr, until the packs are read
  int currentLevel_ = 0;
  int currentPack_ = 0;
  std::array<std::vector<Pack>, kCategories> packs_;
  std::array<std::vector<std::string>, kCategories> packNames_;
  std::array<std::vector<std::string>, kCategories> packProblems_;
  std::size_t firstOwnPack_ = 0;
  bool playingAlone_ = false;
  Pack alonePack_;  // standard packs from this index on are the player's own
  std::vector<std::string> playlist_;

  SaveFile saveFile_;
  SaveData save_;
  bool addingPlayer_ = false;
  HighScoreEntry highScoreEntry_;
  std::u16string anonymousName_;
};

}  // namespace vantrel
