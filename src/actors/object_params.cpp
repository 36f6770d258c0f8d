// Reading the object INI files into their records.
#include "actors/object_params.h"

#include <cstdlib>
#include <string>

#include "platform/ini_file.h"

namespace vantrel {

namespace {

// Fills one plain record per object kind from a section of an INI file. Each reader function binds
// a SectionReader to its file and section, asks it for the keys one by one and returns the record
// by value. Keys that several actors share go through two templates, which accept any record with
// fields of those names. No state is kept between calls.
constexpr std::size_t kRealTextSize = 256;  // a real is read as at most 255 characters
// Given as text because reals are fetched as strings and then converted. It has to match
// kDefaultRealValue in the header, or a missing key would give a different value from an unread
// record.
constexpr char kDefaultRealText[] = "0.1";

// One section of one file, read key by key with the built-in defaults.
class SectionReader {
 public:
  // Keeps views, not copies, so the file and section text must outlive the reader. The functions
  // below meet this by using it as a local.
  SectionReader(std::string_view file, std::string_view section) : file_(file), section_(section) {}

  int Int(std::string_view key) const {
    return platform::GetPrivateProfileIntA(section_, key, kDefaultIntValue, file_);
  }
  double Real(std::string_view key) const {
    const std::string text =
        platform::GetPrivateProfileStringA(section_, key, kDefaultRealText, kRealTextSize, file_);
    // The default covers a missing key, not bad text: atof turns "fast" into 0, not 0.1, and reads
    // "0.25 px" as 0.25.
    return std::atof(text.c_str());
  }

 private:
  std::string_view file_;
  std::string_view section_;
};

// The keys every moving actor has: its size, and its running speeds.
template <class Params>
void ReadSizeAndRun(const SectionReader& ini, Params& p) {
  // Params can be any record with these five fields; one that lacks a field fails to compile.
  p.Height = ini.Int("Height");
  p.CollideRect_Width = ini.Int("CollideRect_Width");
  p.CollideRect_Height = ini.Int("CollideRect_Height");
  p.vx_run_ground = ini.Real("vx_run_ground");
  p.vx_run_ice = ini.Real("vx_run_ice");
}

// The keys of actors that climb ladders and fall: the hero and the chasers.
template <class Params>
void ReadClimbAndFall(const SectionReader& ini, Params& p) {
  p.vy_climbup = ini.Real("vy_climbup");
  p.vy_climbdown = ini.Real("vy_climbdown");
  p.vy_maxfall = ini.Real("vy_maxfall");
  p.vy_fall = ini.Real("vy_fall");
  p.vy_startfall = ini.Real("vy_startfall");
}

}  // namespace

// The section name is fixed, so a caller can choose another file but not another section.
HeroParams ReadHeroParams(std::string_view file) {
  const SectionReader ini(file, "HERO");
  HeroParams p;
  p.DigFrame = ini.Int("DigFrame");
  ReadSizeAndRun(ini, p);
  ReadClimbAndFall(ini, p);
  return p;
}

// The section is a parameter because several falling things share this record, each with a section
// of its own.
FallParams ReadFallParams(std::string_view file, std::string_view section) {
  const SectionReader ini(file, section);
  FallParams p;
  p.vy_maxfall = ini.Real("vy_maxfall");
  p.vy_fall = ini.Real("vy_fall");
  return p;
}

ChaserParams ReadChaserParams(std::string_view file, std::string_view section) {
  const SectionReader ini(file, section);
  ChaserParams p;
  ReadSizeAndRun(ini, p);
  ReadClimbAndFall(ini, p);
  p.jump_speed = ini.Real("jump_speed");
  // Read as a real although it is a frame position, so a fraction in the file is kept.
  p.jump_frame = ini.Real("jump_frame");
  return p;
}

WalkerParams ReadWalkerParams(std::string_view file, std::string_view section) {
  const SectionReader ini(file, section);
  WalkerParams p;
  ReadSizeAndRun(ini, p);
  return p;
}

ItemParams ReadItemParams(std::string_view file) {
  const SectionReader ini(file, "ITEM");
  ItemParams p;
  p.CollideRect_Width = ini.Int("CollideRect_Width");
  p.CollideRect_Height = ini.Int("CollideRect_Height");
  p.Key_Height = ini.Int("Key_Height");
  p.FakeHero_Height = ini.Int("FakeHero_Height");
  p.Trap_Height = ini.Int("Trap_Height");
  p.Bomb_Height = ini.Int("Bomb_Height");
  return p;
}

FakeHeroParams ReadFakeHeroParams(std::string_view file) {
  const SectionReader ini(file, "FAKEHERO");
  FakeHeroParams p;
  p.Height = ini.Int("Height");
  p.Life = ini.Int("Life");
  return p;
}

TrapParams ReadTrapParams(std::string_view file) {
  const SectionReader ini(file, "Trap");
  TrapParams p;
  p.Height = ini.Int("Height");
  p.AppearDelay = ini.Int("AppearDelay");
  return p;
}

BombParams ReadBombParams(std::string_view file) {
  const SectionReader ini(file, "Bomb");
  BombParams p;
  p.ExplodeDelay = ini.Int("ExplodeDelay");
  return p;
}

WorldHeights ReadWorldHeights(std::string_view file, std::string_view section) {
  const SectionReader ini(file, section);
  WorldHeights p;
  // Braced initialisers are evaluated and stored in order, so Height1 lands at index 0, which
  // ForWorld returns for world 0.
  p.Height = {ini.Int("Height1"), ini.Int("Height2"), ini.Int("Height3")};
  return p;
}

BonusParams ReadBonusParams(std::string_view file) {
  const SectionReader ini(file, "BONUS");
  BonusParams p;
  p.Life = ini.Int("Life");
  p.CollideRect_Width = ini.Int("CollideRect_Width");
  p.CollideRect_Height = ini.Int("CollideRect_Height");
  p.Life_Height = ini.Int("Life_Height");
  for (std::size_t i = 0; i < p.Score_Height.size(); ++i) {
    // Keys count from 1 and the array from 0: i = 0 reads Score1_Height and i = 8 reads
    // Score9_Height. The joined string lives until the call ends, long enough for the view passed
    // to Int.
    p.Score_Height[i] = ini.Int("Score" + std::to_string(i + 1) + "_Height");
  }
  return p;
}

GemParams ReadGemParams(std::string_view file) {
  const SectionReader ini(file, "GEMS");
  GemParams p;
  p.CollideRect_Width = ini.Int("CollideRect_Width");
  p.CollideRect_Height = ini.Int("CollideRect_Height");
  return p;
}

}  // namespace vantrel
