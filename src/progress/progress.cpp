// Pack discovery, the current level, and the players' progress with its saving.
#include "progress/progress.h"

#include <algorithm>
#include <cstdio>

#include "audio/music_playlist.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

// Keeps one set of state for the whole library: pack paths, loaded packs and their problems in
// parallel vectors per category, plus the category, pack and level indices into them. Construction
// fixes the order of the packs, reads them and then loads the save; after that the menu moves the
// indices and the level getters go through CurrentRecord. Player, score and volume changes are
// made in save_ and reach the disk through Save, which leaves out a player still being typed. Test
// play sets playingAlone_, which diverts the level getters to a one-level pack and leaves the
// stored position untouched.
constexpr char kConfigFile[] = ".\\Data\\Config\\Config.ini";
constexpr char kConfigSection[] = "CONFIG";
constexpr int kDefaultMusicVolume = 50;
constexpr int kDefaultSoundVolume = 100;
constexpr std::size_t kRunStrBuffer = 1024;  // characters the configuration's RunStr can hold
constexpr char kKidsFolder[] = "packs\\kids";
constexpr char kStandardFolder[] = "packs\\standard";
constexpr char kTextsFile[] = "data\\config\\unistring.ini";
constexpr char16_t kDefaultName[] = u"PLAY";

// The text file's values end with their line end; a name that kept it would carry two invisible
// characters into the save, the best-score rows and the name being typed (the first two
// Backspaces would seem to do nothing).
std::u16string PlayerNameText(std::string_view key) {
  // The default comes back through the same trimming as a value from the file. A value made of
  // line ends alone leaves an empty name.
  std::u16string name =
      ReadUnicodeIni("PlayerName", key, kDefaultName, kNameBufferChars, kTextsFile);
  while (!name.empty() && (name.back() == u'\r' || name.back() == u'\n')) name.pop_back();
  return name;
}

// Turns any number into a valid index for the per-category arrays: 1 stays 1, while 0, 7 or -1 all
// give 0. Public methods that take a category or table pass it through here before indexing.
int CategoryOf(int category) {
  return category == kStandardCategory ? kStandardCategory : kKidsCategory;
}

}  // namespace

// options_ is declared before saveFile_, so it is already filled when saveFile_ takes the writer
// from it. The argument itself has been moved from by then and must not be used.
Progress::Progress(ProgressOptions options)
    : options_(std::move(options)), saveFile_(SaveFile::kDefaultPath, options_.saveWriter) {
  anonymousName_ = kDefaultName;
  if (options_.useFiles) {
    save_.musicVolume = static_cast<uint32_t>(platform::GetPrivateProfileIntA(
        kConfigSection, "DefaultVolume", kDefaultMusicVolume, kConfigFile));
    std::string runStr = platform::GetPrivateProfileStringA(kConfigSection, "RunStr", "",
                                                            kRunStrBuffer, kConfigFile);
    // The override replaces the configured value before anything is read, so a bad override starts
    // the menu and does not fall back to the configuration's pack.
    if (!options_.runStrOverride.empty()) runStr = options_.runStrOverride;
    // Must run before FindPacks: the RunStr pack has to be entry 0 of the standard list, where
    // currentPack_ starts and where ReadPacks expects it.
    ReadRunStr(runStr);
    FindPacks(kKidsCategory, kKidsFolder);
    FindPacks(kStandardCategory, kStandardFolder);
    // Taken between the two searches, so it counts the RunStr pack and the shipped packs. With a
    // RunStr pack and three shipped ones it is 4, and the player's own packs begin at index 4.
    firstOwnPack_ = packNames_[kStandardCategory].size();
    FindPacks(kStandardCategory, kOwnPacksFolder);
    playlist_ = BuildPlaylist();
    ReadPacks(kKidsCategory);
    ReadPacks(kStandardCategory);
  } else {
    save_.musicVolume = kDefaultMusicVolume;
  }
  save_.soundVolume = kDefaultSoundVolume;
  currentPack_ = 0;
  currentLevel_ = 0;
  category_ = kStandardCategory;
  // The volumes set above are defaults, so the save is loaded after them; the other way round they
  // would overwrite what it holds.
  LoadSave();
  // From here on Note writes to the log instead of collecting startup lines.
  constructed_ = true;
}

Progress::~Progress() {
  SaveAtExit();
}

// A RunStr pack is read at once: one that can't be played is dropped, so the game starts in the
// menu rather than in a level start with nothing to load.
void Progress::ReadRunStr(const std::string& runStr) {
  if (runStr.empty()) return;
  Pack pack;
  const PackStatus status = ReadPack(runStr, pack);
  // Tests the levels, not the status: a truncated file with at least one whole record is still
  // playable, while a well-formed file with a level count of 0 is not.
  if (pack.empty()) {
    runStrProblem_ = status == PackStatus::kOk || status == PackStatus::kTruncated
                         ? "it has no levels"
                         : std::string(DescribePackStatus(status));
    Note("RunStr pack '" + runStr + "' could not be read: " + runStrProblem_ +
         " - starting the menu");
    return;
  }
  if (status == PackStatus::kTruncated) {
    Note("RunStr pack '" + runStr + "' is cut short: playing its " + std::to_string(pack.size()) +
         " whole levels");
  }
  runStr_ = true;
  packNames_[kStandardCategory].push_back(runStr);
  // Kept aside because packs_ has no slots yet; ReadPacks moves it into slot 0.
  runStrPack_ = std::move(pack);
}

// Appends to the category's list and sorts just the part it added. Each folder thus stays a block
// of its own, and a later search can't shift the index of a pack found earlier, which the save
// file relies on.
void Progress::FindPacks(int category, const char* folder) {
  std::vector<std::string>& names = packNames_[category];
  const std::size_t first = names.size();
  for (const std::string& file : platform::FindFiles(folder, "*.lpk")) {
    names.push_back(std::string(folder) + "\\" + file);
  }
  // Byte order of the whole relative path, so "Zebra" comes before "apple"; a RunStr pack keeps
  // its place in front.
  std::sort(names.begin() + static_cast<std::ptrdiff_t>(first), names.end());
}

void Progress::ReadPacks(int category) {
  const std::vector<std::string>& names = packNames_[category];
  std::vector<Pack>& packs = packs_[category];
  // packs_, packProblems_ and packNames_ share one index per category, so all three must have the
  // same length before any pack is read.
  packs.assign(names.size(), Pack{});
  packProblems_[category].assign(names.size(), std::string());
  std::size_t first = 0;
  if (category == kStandardCategory && runStr_) {
    // ReadRunStr has already read this file, so its levels are moved in and reading starts at 1.
    // Moving empties runStrPack_, so this step works once per run.
    packs[0] = std::move(runStrPack_);
    first = 1;
  }
  ReadPacksFrom(category, first);
}

// Expects the slots from `first` on to be empty, since ReadPack appends to the pack it is given. A
// pack that fails keeps its slot without levels, so the packs after it keep their indices.
void Progress::ReadPacksFrom(int category, std::size_t first) {
  const std::vector<std::string>& names = packNames_[category];
  std::vector<Pack>& packs = packs_[category];
  for (std::size_t i = first; i < names.size(); ++i) {
    const PackStatus status = ReadPack(names[i], packs[i]);
    if (status == PackStatus::kTruncated) {
      Note("Pack '" + names[i] + "' is cut short: keeping its " + std::to_string(packs[i].size()) +
           " whole levels");
    } else if (status != PackStatus::kOk) {
      packProblems_[category][i] = std::string(DescribePackStatus(status));
      Note("Pack '" + names[i] + "' " + packProblems_[category][i] + " - listed without levels");
    } else if (packs[i].empty()) {
      packProblems_[category][i] = "it has no levels";
    }
  }
}

bool Progress::IsOwnPack(int pack) const {
  return category_ == kStandardCategory && pack >= 0 &&
         static_cast<std::size_t>(pack) >= firstOwnPack_ && pack < PackCount();
}

std::string Progress::PackProblem(int pack) const {
  if (pack < 0 || pack >= PackCount()) return {};
  return packProblems_[category_][static_cast<std::size_t>(pack)];
}

void Progress::PlayAlone(const LevelRecord& record) {
  // Filled before the flag is set: CurrentRecord takes the front of this pack without checking
  // while playingAlone_ is true.
  alonePack_.assign(1, record);
  playingAlone_ = true;
}

void Progress::StopPlayingAlone() {
  playingAlone_ = false;
  alonePack_.clear();
}

// Redoes the tail of the standard lists from firstOwnPack_ on; the RunStr and shipped packs before
// it are neither searched for nor read again.
void Progress::ReloadOwnPacks() {
  if (!options_.useFiles) return;
  std::vector<std::string>& names = packNames_[kStandardCategory];
  names.resize(firstOwnPack_);
  FindPacks(kStandardCategory, kOwnPacksFolder);
  // Cutting back first destroys the old own packs, so growing again gives empty ones even when the
  // number of files is unchanged.
  packs_[kStandardCategory].resize(firstOwnPack_);
  packs_[kStandardCategory].resize(names.size());
  packProblems_[kStandardCategory].resize(names.size());
  for (std::size_t i = firstOwnPack_; i < names.size(); ++i) {
    packs_[kStandardCategory][i].clear();
    // The problem list was not cut back first, so an old message would otherwise stay on a pack
    // that now reads well.
    packProblems_[kStandardCategory][i].clear();
  }
  ReadPacksFrom(kStandardCategory, firstOwnPack_);
  // The files may have been added, removed or sorted differently, so an old index into the own
  // packs could now mean another pack. An index below firstOwnPack_ still means the same one.
  if (category_ == kStandardCategory && static_cast<std::size_t>(currentPack_) >= firstOwnPack_) {
    currentPack_ = 0;
    currentLevel_ = 0;
  }
}

// Fills the score tables and a first player with defaults, then hands both to the save file's
// Load. Without files the defaults are the final state, with one player so that currentPlayer 0 is
// valid.
void Progress::LoadSave() {
  std::u16string noname = kDefaultName;
  if (options_.useFiles) {
    noname = PlayerNameText("Noname");
    anonymousName_ = PlayerNameText("Anonymous");
  }
  for (HighScoreTable& table : save_.highScores) {
    for (HighScoreRow& row : table) {
      SetNameText(row.name, noname);
      row.score = 0;
    }
  }
  PlayerRecord fresh;
  SetNameText(fresh.name, anonymousName_);
  if (!options_.useFiles) {
    save_.players.assign(1, fresh);
    save_.currentPlayer = 0;
    return;
  }
  saveFile_.Load(save_, fresh, startupNotes_);
}

void Progress::Note(const std::string& line) {
  if (constructed_ && log_ != nullptr) {
    // The line goes in as an argument, not as the format, because it can contain a file name with
    // a percent sign.
    log_->Write("%s\n", line.c_str());
  } else if (!constructed_) {
    startupNotes_.push_back(line);
  }
}

bool Progress::Save() {
  return Save(nullptr);
}

bool Progress::Save(std::string* failure) {
  if (!options_.useFiles) return true;
  // Works on a copy, so dropping the unfinished player doesn't disturb the name entry.
  // currentPlayer stays valid in the copy, since it can't point at the last record until
  // ConfirmNewPlayer accepts it.
  SaveData data = save_;
  // A player whose name is still being typed is not one yet.
  if (addingPlayer_ && !data.players.empty()) data.players.pop_back();
  std::string error;
  if (saveFile_.Write(data, error)) return true;
  const std::string line = "Save file " + saveFile_.GamePath() + " not written: " + error;
  Note(line);
  if (failure != nullptr) *failure = line;
  return false;
}

bool Progress::SaveAtExit() {
  if (savedAtExit_) return true;
  // Set before the write, so a failed attempt is not repeated by the destructor.
  savedAtExit_ = true;
  std::string failure;
  if (Save(&failure)) return true;
  std::fprintf(stderr, "vantrel: %s\n", failure.c_str());
  return false;
}

int Progress::Category() const {
  return category_;
}
bool Progress::RunStrActive() const {
  return runStr_;
}
int Progress::CurrentPack() const {
  return currentPack_;
}

void Progress::SetCategory(int category) {
  // The pack and level indices may not exist in the new category; CurrentPackLevels and
  // CurrentRecord check them on each use.
  category_ = CategoryOf(category);
}

int Progress::PackCount() const {
  return static_cast<int>(packs_[category_].size());
}

int Progress::LevelCount(int pack) const {
  if (pack < 0 || pack >= PackCount()) return 0;
  return static_cast<int>(packs_[category_][static_cast<std::size_t>(pack)].size());
}

const std::vector<std::string>& Progress::PackNames(int category) const {
  return packNames_[CategoryOf(category)];
}

bool Progress::SelectLevel(int pack, int level) {
  if (playingAlone_) return false;
  if (pack < 0 || pack >= PackCount() || level < 0 || level >= LevelCount(pack)) return false;
  currentPack_ = pack;
  currentLevel_ = level;
  return true;
}

bool Progress::StepLevel(bool apply, bool backwards) {
  if (!apply || playingAlone_) return true;
  if (backwards) {
    // Stops at both ends without wrapping. In a pack without levels the upper limit is -1, so
    // level 0 stays put.
    if (currentLevel_ > 0) --currentLevel_;
  } else if (currentLevel_ < LevelCount(currentPack_) - 1) {
    ++currentLevel_;
  }
  return true;
}

void Progress::SetLevelIndex(int level) {
  // Level 0 is accepted even when the pack has no levels, so the menu can always go back to the
  // start.
  if (level >= 0 && (level == 0 || level < LevelCount(currentPack_))) currentLevel_ = level;
}

bool Progress::IsLastLevel() const {
  if (playingAlone_) return true;
  const int count = LevelCount(currentPack_);
  return count > 0 && currentLevel_ >= count - 1;
}

bool Progress::IsIntroPack() const {
  return !runStr_ && !playingAlone_ && currentPack_ == 0;
}

const std::string& Progress::CurrentPackPath() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  const std::vector<std::string>& names = PackNames(category_);
  if (playingAlone_ || currentPack_ < 0 || static_cast<std::size_t>(currentPack_) >= names.size()) {
    return kNone;
  }
  return names[static_cast<std::size_t>(currentPack_)];
}

const Pack* Progress::CurrentPackLevels() const {
  if (playingAlone_) return &alonePack_;
  if (currentPack_ < 0 || currentPack_ >= PackCount()) return nullptr;
  return &packs_[category_][static_cast<std::size_t>(currentPack_)];
}

// The single place that turns the indices into a level. Null means there is none, and the callers
// then answer world 0 or zeroed grids.
const LevelRecord* Progress::CurrentRecord() const {
  const Pack* pack = CurrentPackLevels();
  if (playingAlone_) return &alonePack_.front();
  if (pack == nullptr || currentLevel_ < 0 || currentLevel_ >= static_cast<int>(pack->size())) {
    return nullptr;
  }
  return &(*pack)[static_cast<std::size_t>(currentLevel_)];
}

int Progress::WorldIndex() const {
  const LevelRecord* record = CurrentRecord();
  return record ? WorldOf(*record) : 0;
}

int Progress::LevelIndex() const {
  return playingAlone_ ? 0 : currentLevel_;
}

LayerGrid Progress::TileLayer() const {
  const LevelRecord* record = CurrentRecord();
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function that converts a record.
  return record ? vantrel::TileLayer(*record) : LayerGrid{};
}

LayerGrid Progress::GemLayer() const {
  const LevelRecord* record = CurrentRecord();
  return record ? vantrel::GemLayer(*record) : LayerGrid{};
}

PlayerRecord& Progress::CurrentRecordOfPlayer() {
  return save_.players[save_.currentPlayer];
}

const PlayerRecord& Progress::Player(int index) const {
  // An index outside the list answers the current player rather than reading past the list.
  if (index < 0 || index >= PlayerCount()) index = CurrentPlayer();
  return save_.players[static_cast<std::size_t>(index)];
}

std::u16string Progress::PlayerName(int index) const {
  return NameText(Player(index).name);
}

void Progress::RecordReachedLevel() {
  if (playingAlone_) return;  // a level being made is no progress in any pack
  PlayerRecord& player = CurrentRecordOfPlayer();
  bool changed = false;
  // Only the first kTrackedPacks packs of a category have a reached level in the save file.
  if (currentPack_ >= 0 && currentPack_ < kTrackedPacks) {
    uint16_t& reached = player.reachedLevel[category_][static_cast<std::size_t>(currentPack_)];
    // With 4 stored, playing level 6 stores 6 and playing level 3 changes nothing. An unlocked
    // pack holds 65535, which ordinary level numbers don't exceed.
    if (currentLevel_ > reached) {
      reached = static_cast<uint16_t>(currentLevel_);
      changed = true;
    }
  }
  uint16_t& last = player.lastPack[category_];
  if (last != currentPack_) {
    last = static_cast<uint16_t>(currentPack_);
    changed = true;
  }
  // Replaying a level already reached in the same pack changes neither value, so the save file
  // isn't rewritten.
  if (changed) Save();
}

void Progress::UnlockAllLevels() {
  PlayerRecord& player = CurrentRecordOfPlayer();
  for (int category = 0; category < kCategories; ++category) {
    const int packs = std::min<int>(static_cast<int>(packs_[category].size()), kTrackedPacks);
    for (int pack = 0; pack < packs; ++pack) {
      player.reachedLevel[category][static_cast<std::size_t>(pack)] = kAllLevelsOpen;
    }
  }
  Save();
}

int Progress::ReachedLevel(int category, int pack) const {
  if (pack < 0 || pack >= kTrackedPacks) return 0;
  return save_.players[save_.currentPlayer]
      .reachedLevel[CategoryOf(category)][static_cast<std::size_t>(pack)];
}

int Progress::LastPack(int category) const {
  return save_.players[save_.currentPlayer].lastPack[CategoryOf(category)];
}

void Progress::SetLastPack(int category, int pack) {
  if (pack < 0 || pack > 0xFFFF) return;
  // Changes memory alone; the value reaches the disk with the next Save.
  CurrentRecordOfPlayer().lastPack[CategoryOf(category)] = static_cast<uint16_t>(pack);
}

bool Progress::AddPlayer() {
  if (addingPlayer_ || PlayerCount() >= kMaxPlayers) return false;
  // Growing the list may move the records, so a reference obtained from Player must not be kept
  // across this call.
  save_.players.emplace_back();
  addingPlayer_ = true;
  return true;
}

void Progress::SetNewPlayerName(std::u16string_view name) {
  if (addingPlayer_) SetNameText(save_.players.back().name, name);
}

NewPlayerResult Progress::ConfirmNewPlayer() {
  if (!addingPlayer_) return NewPlayerResult::kCancelled;
  const std::u16string name = NameText(save_.players.back().name);
  // Also true for an empty name, where no character is found at all.
  if (name.find_first_not_of(u' ') == std::u16string::npos) {
    CancelNewPlayer();
    return NewPlayerResult::kCancelled;
  }
  // The new record is the last one and is left out of the comparison, or each name would count as
  // its own duplicate. Names must match exactly, so a trailing space makes a different name.
  const auto others = save_.players.end() - 1;
  const bool taken = std::any_of(save_.players.begin(), others, [&](const PlayerRecord& player) {
    return NameText(player.name) == name;
  });
  if (taken) return NewPlayerResult::kDuplicate;
  addingPlayer_ = false;
  // The new record is last: with three earlier players the size is 4 and the index 3.
  save_.currentPlayer = static_cast<uint32_t>(save_.players.size() - 1);
  currentLevel_ = 0;
  Save();
  return NewPlayerResult::kAccepted;
}

void Progress::CancelNewPlayer() {
  if (!addingPlayer_) return;
  save_.players.pop_back();
  addingPlayer_ = false;
}

bool Progress::DeletePlayer() {
  if (addingPlayer_ || save_.players.size() < 2) return false;
  save_.players.erase(save_.players.begin() + static_cast<std::ptrdiff_t>(save_.currentPlayer));
  // After the erase the same index names the next player. If the last one was removed, the index
  // steps back: deleting index 2 of 3 leaves two players and selects 1.
  if (save_.currentPlayer >= save_.players.size()) {
    save_.currentPlayer = static_cast<uint32_t>(save_.players.size() - 1);
  }
  Save();
  return true;
}

void Progress::SelectPlayer(int index) {
  // The record being typed is last in the list and can't be selected before ConfirmNewPlayer
  // accepts it.
  const int selectable = PlayerCount() - (addingPlayer_ ? 1 : 0);
  if (index >= 0 && index < selectable) save_.currentPlayer = static_cast<uint32_t>(index);
}

void Progress::SetVolumes(int music, int sound) {
  const uint32_t musicValue = static_cast<uint32_t>(music);
  if (musicValue == save_.musicVolume && sound == save_.soundVolume) return;
  save_.musicVolume = musicValue;
  save_.soundVolume = sound;
  Save();
}

const HighScoreTable& Progress::HighScores(int table) const {
  return save_.highScores[CategoryOf(table)];
}

HighScoreEvent Progress::HighScoreInput(int key, int32_t& score, const NameFont& font,
                                        double panelStep, int speed) {
  // A copy of the name, taken before Input is given the score table to change.
  const std::u16string player = NameText(CurrentRecordOfPlayer().name);
  const HighScoreEvent event = highScoreEntry_.Input(
      key, save_.highScores[category_], score, player, anonymousName_, font, panelStep, speed);
  if (event == HighScoreEvent::kConfirmed) Save();
  return event;
}

}  // namespace vantrel
