// Reading and writing the save file's layout, and keeping a damaged file instead of losing it.
#include "progress/save_file.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "progress/little_endian.h"

namespace vantrel {

namespace {

// Turns save data into bytes and back, and decides at load time what becomes of a file that does
// not parse. Reading goes field by field through a bounds-checked Reader into a copy of the
// caller's data, so damage that cannot be recovered leaves the original untouched. Load reads the
// file, recovers what it can, moves a damaged original aside and only then writes a replacement.
// The flag writesAllowed_ ties Load to Write: writing is refused after a file could not be read,
// or a damaged one could not be moved.
constexpr uint32_t kSaveMagic = 18000;  // "PF\0\0"
// The magic, the header word, four single bytes and two 4-byte volumes: 4 + 4 + 4 + 4 + 4 = 20.
constexpr std::size_t kHeaderBytes = 20;
// The four header values after the magic: written as the game always wrote them, never examined.
constexpr uint32_t kHeaderWord = 16;
constexpr uint8_t kHeaderBytesAfterWord[] = {10, 0, 1, 1};
// Counted in 16-bit words, so 302 * 2 = 604 bytes a player. This only sizes the buffer reserved in
// SerializeSaveFile; the record itself is laid out by WritePlayer.
constexpr std::size_t kPlayerWords = 302;
// A real save is under 100 KB; reading stops here, which only ever cuts off ignored trailing bytes.
constexpr std::size_t kMaxSaveBytes = 1 << 20;
constexpr std::string_view kBadSuffix = ".bad";
// Damaged files kept aside: "<file>.bad", then "<file>.bad.1" up to this many in all.
constexpr int kMaxKeptCopies = 1000;
// Tags the game speeds of the best-score rows after the last field ("VSPD").
constexpr uint32_t kSpeedMarksTag = 0x44505356;

// Reads fields in order; a read past the end fails and leaves `ok` false for good.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }

  uint32_t U32() {
    uint32_t value = 0;
    // Lowest byte first: 0x50 0x46 0 0 gives 0x4650, which is 18000.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
    return value;
  }
  uint16_t U16() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
  // At the end or after a failure this yields 0 without moving on, so a caller may read a group of
  // fields and check ok() once before keeping them.
  uint8_t Byte() {
    if (!ok_ || offset_ >= bytes_.size()) {
      ok_ = false;
      return 0;
    }
    return static_cast<uint8_t>(bytes_[offset_++]);
  }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

// Each row goes into the table only once it has been read whole.
SaveDamage ReadTable(Reader& in, HighScoreTable& table, SaveRecovery& got) {
  for (HighScoreRow& row : table) {
    // The length is a signed byte, so 200 reads as -56 and is refused below. The range check has
    // to come before the loop, where the length bounds the index into the name.
    const int length = static_cast<int8_t>(in.Byte());
    if (!in.ok()) return SaveDamage::kEndsEarly;
    if (length < 0 || length > kMaxNameLength) return SaveDamage::kBadNameLength;
    // A new row on each pass, so the speed and the characters past the name have a fresh row's
    // values, not those `table` held.
    HighScoreRow read;
    for (int i = 0; i < length; ++i) read.name[i] = static_cast<char16_t>(in.U16());
    read.score = static_cast<int32_t>(in.U32());
    if (!in.ok()) return SaveDamage::kEndsEarly;
    row = read;
    ++got.scoreRows;
  }
  return SaveDamage::kNone;
}

void ReadPlayer(Reader& in, PlayerRecord& player) {
  for (char16_t& c : player.name) c = static_cast<char16_t>(in.U16());
  for (auto& category : player.reachedLevel) {
    for (uint16_t& level : category) level = in.U16();
  }
  for (uint16_t& pack : player.lastPack) pack = in.U16();
}

void WritePlayer(std::string& out, const PlayerRecord& player) {
  for (char16_t c : player.name) AppendU16(out, static_cast<uint16_t>(c));
  for (const auto& category : player.reachedLevel) {
    for (uint16_t level : category) AppendU16(out, level);
  }
  for (uint16_t pack : player.lastPack) AppendU16(out, pack);
}

void WriteTable(std::string& out, const HighScoreTable& table) {
  for (const HighScoreRow& row : table) {
    const std::u16string name = NameText(row.name).substr(0, kMaxNameLength);
    out.push_back(static_cast<char>(name.size()));
    for (char16_t c : name) AppendU16(out, static_cast<uint16_t>(c));
    AppendU32(out, static_cast<uint32_t>(row.score));
  }
}

// "the volumes, both best-score tables and 2 of 3 players" for the log.
std::string DescribeRecovery(const SaveRecovery& got) {
  constexpr int kRows = kCategories * kHighScoreRows;
  std::string text = "the volumes, ";
  text += got.scoreRows == kRows
              ? std::string("both best-score tables")
              : std::to_string(got.scoreRows) + " of " + std::to_string(kRows) + " best-score rows";
  if (got.playersInFile < 0) return text + " and no player (the file ends before them)";
  return text + " and " + std::to_string(got.players) + " of " + std::to_string(got.playersInFile) +
         (got.playersInFile == 1 ? " player" : " players");
}

// The one player of a fresh start, and the current one.
void UseOnly(SaveData& data, const PlayerRecord& player) {
  data.players.assign(1, player);
  data.currentPlayer = 0;
}

enum class FileState { kMissing, kRead, kUnreadable };

FileState ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  const platform::FileRead read = platform::ReadFileBytes(path, bytes, kMaxSaveBytes);
  if (read.status == platform::ReadStatus::kMissing) return FileState::kMissing;
  return read.Ok() ? FileState::kRead : FileState::kUnreadable;
}

}  // namespace

std::string_view DescribeSaveDamage(SaveDamage damage) {
  switch (damage) {
    case SaveDamage::kNone:
      return "none";
    case SaveDamage::kTooShort:
      return "too short";
    case SaveDamage::kBadMagic:
      return "bad magic";
    case SaveDamage::kBadNameLength:
      return "bad name length";
    case SaveDamage::kBadPlayerCount:
      return "bad player count";
    case SaveDamage::kNoPlayers:
      return "no players";
    case SaveDamage::kBadCurrentPlayer:
      return "current player not in the list";
    case SaveDamage::kEndsEarly:
      return "ends early";
  }
  return "unknown";
}

namespace {

// After the last field, where earlier versions of the game read nothing: the game speed of every
// best-score row. A file without them (or with anything else there) has every row at 100 %.
void ReadSpeedMarks(Reader& in, SaveData& into) {
  if (in.U32() != kSpeedMarksTag) return;
  // Collected first and applied only when all are there, so a block cut short changes no row.
  std::array<uint8_t, kCategories * kHighScoreRows> speeds{};
  for (uint8_t& speed : speeds) speed = in.Byte();
  if (!in.ok()) return;
  std::size_t next = 0;
  for (HighScoreTable& table : into.highScores) {
    for (HighScoreRow& row : table) {
      const uint8_t speed = speeds[next++];
      row.speed = speed != 0 ? speed : HighScoreRow::kNormalSpeed;
    }
  }
}

// Reads the layout into `into` field by field, each field only once it has been read whole, and
// notes in `got` how far it came. Stops at the first damage, which it returns.
SaveDamage ReadLayout(std::string_view bytes, SaveData& into, SaveRecovery& got) {
  if (bytes.size() < kHeaderBytes) return SaveDamage::kTooShort;
  Reader in(bytes);
  if (in.U32() != kSaveMagic) return SaveDamage::kBadMagic;
  in.U32();
  for (std::size_t i = 0; i < sizeof kHeaderBytesAfterWord; ++i) in.Byte();
  into.musicVolume = in.U32();
  into.soundVolume = static_cast<int32_t>(in.U32());
  for (HighScoreTable& table : into.highScores) {
    const SaveDamage damage = ReadTable(in, table, got);
    if (damage != SaveDamage::kNone) return damage;
  }
  // Signed as well: a byte of 128 or more is a negative count, 255 being -1.
  const int count = static_cast<int8_t>(in.Byte());
  if (!in.ok()) return SaveDamage::kEndsEarly;
  if (count < 0) return SaveDamage::kBadPlayerCount;
  if (count == 0) return SaveDamage::kNoPlayers;
  got.playersInFile = count;
  into.players.clear();
  for (int i = 0; i < count; ++i) {
    PlayerRecord player;
    ReadPlayer(in, player);
    if (!in.ok()) return SaveDamage::kEndsEarly;
    into.players.push_back(player);
    got.players = into.players.size();
  }
  const uint32_t current = in.U32();
  if (!in.ok()) return SaveDamage::kEndsEarly;
  into.currentPlayer = current;
  // Noted before the last byte is read, so a file that ends right here still keeps a usable index.
  got.currentPlayer = current < into.players.size();
  const uint8_t reserved = in.Byte();
  if (!in.ok()) return SaveDamage::kEndsEarly;
  into.reserved = reserved;
  // Judged after the reserved byte: an index outside the list in a file that also ends there
  // counts as kEndsEarly, which RecoverSaveFile can still use.
  if (!got.currentPlayer) return SaveDamage::kBadCurrentPlayer;
  ReadSpeedMarks(in, into);
  return SaveDamage::kNone;
}

}  // namespace

SaveDamage ParseSaveFile(std::string_view bytes, SaveData& data) {
  // ReadLayout writes as it goes, so it gets a copy, which is moved over `data` only after a
  // complete read.
  SaveData parsed = data;
  SaveRecovery got;
  const SaveDamage damage = ReadLayout(bytes, parsed, got);
  if (damage == SaveDamage::kNone) data = std::move(parsed);
  return damage;
}

SaveRecovery RecoverSaveFile(std::string_view bytes, SaveData& data) {
  SaveData parsed = data;
  // A file that ends before its player count never reaches the clear in ReadLayout, so the list is
  // emptied here; old players must not pass for recovered ones.
  parsed.players.clear();
  parsed.currentPlayer = 0;
  parsed.reserved = 1;
  SaveRecovery got;
  got.damage = ReadLayout(bytes, parsed, got);
  if (got.damage != SaveDamage::kNone && got.damage != SaveDamage::kEndsEarly) return got;
  // An index can be read and still lie outside the list: with 3 players, 5 becomes 0 when the file
  // ends right after it.
  if (!got.currentPlayer) parsed.currentPlayer = 0;
  data = std::move(parsed);
  return got;
}

std::string SerializeSaveFile(const SaveData& data) {
  std::string out;
  out.reserve(kHeaderBytes + data.players.size() * kPlayerWords * 2 + 4096);
  AppendU32(out, kSaveMagic);
  AppendU32(out, kHeaderWord);
  for (uint8_t value : kHeaderBytesAfterWord) out.push_back(static_cast<char>(value));
  AppendU32(out, data.musicVolume);
  AppendU32(out, static_cast<uint32_t>(data.soundVolume));
  for (const HighScoreTable& table : data.highScores) WriteTable(out, table);
  const std::size_t count = std::min<std::size_t>(data.players.size(), kMaxPlayers);
  out.push_back(static_cast<char>(count));
  for (std::size_t i = 0; i < count; ++i) WritePlayer(out, data.players[i]);
  AppendU32(out, data.currentPlayer);
  out.push_back(1);
  // The speeds follow in the same table and row order as the scores, because ReadSpeedMarks
  // matches them to rows by position alone.
  AppendU32(out, kSpeedMarksTag);
  for (const HighScoreTable& table : data.highScores) {
    for (const HighScoreRow& row : table) out.push_back(static_cast<char>(row.speed));
  }
  return out;
}

SaveFile::SaveFile(std::string gamePath, SaveWriter writer)
    : gamePath_(std::move(gamePath)), writer_(std::move(writer)) {
  // Calling an empty std::function throws, so one is put in place here and Write can call writer_
  // without a test.
  if (!writer_) {
    writer_ = [](const std::filesystem::path& path, std::string_view bytes, std::string* error) {
      return platform::ReplaceFileContents(path, bytes, error);
    };
  }
}

void SaveFile::Load(SaveData& data, const PlayerRecord& freshPlayer,
                    std::vector<std::string>& notes) {
  // A repeated Load starts anew: a refusal from an earlier one does not carry over.
  writesAllowed_ = true;
  const std::filesystem::path path = platform::ResolvePath(gamePath_);
  std::string bytes;
  switch (ReadWholeFile(path, bytes)) {
    case FileState::kMissing:
      StartFresh(data, freshPlayer, notes);
      return;
    case FileState::kUnreadable:
      writesAllowed_ = false;
      UseOnly(data, freshPlayer);
      notes.push_back("Save file " + gamePath_ +
                      " could not be read - it is left alone and this run is not saved");
      return;
    case FileState::kRead:
      break;
  }
  const SaveRecovery got = RecoverSaveFile(bytes, data);
  if (got.damage == SaveDamage::kNone) return;
  const bool recovered = got.damage == SaveDamage::kEndsEarly;
  // Happens when the file ends before its first whole player record. Done before the move, so
  // `data` has a current player even if that fails.
  if (recovered && data.players.empty()) UseOnly(data, freshPlayer);
  std::string error;
  // The original has to be moved before anything is written, since the writer replaces the file at
  // this same path.
  const std::optional<std::string> keptAs = SetAside(path, error);
  if (!keptAs) {
    writesAllowed_ = false;
    // Without recovery `data` is still as the caller passed it, so its player is set here.
    // Recovered values stay in use for the run, though they are not saved.
    if (!recovered) UseOnly(data, freshPlayer);
    notes.push_back("Save file damaged (" + std::string(DescribeSaveDamage(got.damage)) +
                    ") and could not be set aside (" + error +
                    ") - it is left alone and this run is not saved");
    return;
  }
  if (!recovered) {
    notes.push_back("Save file damaged (" + std::string(DescribeSaveDamage(got.damage)) +
                    ") - kept as " + gamePath_ + *keptAs + ", starting fresh");
    StartFresh(data, freshPlayer, notes);
    return;
  }
  notes.push_back("Save file " + gamePath_ + " ends early - recovered " + DescribeRecovery(got) +
                  ", the rest takes its defaults; the original is kept as " + gamePath_ + *keptAs);
  if (!Write(data, error)) notes.push_back("Save file " + gamePath_ + " not written: " + error);
}

std::optional<std::string> SaveFile::SetAside(const std::filesystem::path& path,
                                              std::string& error) {
  for (int copy = 0; copy < kMaxKeptCopies; ++copy) {
    std::string suffix(kBadSuffix);
    if (copy > 0) suffix += "." + std::to_string(copy);
    std::filesystem::path keptPath = path;
    keptPath += suffix;
    // The move itself finds out whether a name is free. Only a taken name leads to the next one;
    // another failure ends the search.
    switch (platform::MoveWithoutReplacing(path, keptPath, &error)) {
      case platform::MoveResult::kMoved:
        return suffix;
      case platform::MoveResult::kTaken:
        continue;
      case platform::MoveResult::kFailed:
        return std::nullopt;
    }
  }
  error = "every name up to " + gamePath_ + std::string(kBadSuffix) + "." +
          std::to_string(kMaxKeptCopies - 1) + " is taken";
  return std::nullopt;
}

void SaveFile::StartFresh(SaveData& data, const PlayerRecord& freshPlayer,
                          std::vector<std::string>& notes) {
  UseOnly(data, freshPlayer);
  data.reserved = 1;
  std::string error;
  if (!Write(data, error)) notes.push_back("Save file " + gamePath_ + " not written: " + error);
}

bool SaveFile::Write(const SaveData& data, std::string& error) {
  // StartFresh and the write after a recovery pass through here too, so this one test guards the
  // file that Load left in place.
  if (!writesAllowed_) {
    error = "the file that is there could not be read, so it is not overwritten";
    return false;
  }
  return writer_(platform::ResolvePath(gamePath_), SerializeSaveFile(data), &error);
}

}  // namespace vantrel
