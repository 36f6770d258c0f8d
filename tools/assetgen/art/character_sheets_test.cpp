// The hero's and the monsters' sheets: every one the game loads is drawn, frames stay inside
// their cells, figures stand on the floor line the game puts their feet on, the dig strikes on
// the frame that opens the hole, the climb out of a hole springs on the frame the arc waits for,
// turns end on the picture the game mirrors next, and loops close without a jump.
#include "assetgen/art/character_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/character_hero.h"
#include "platform/ini_file.h"

namespace vantrel::assetgen {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VANTREL_SOURCE_DIR) / "data";

bool IsCharacterSheet(const std::string& path) {
  return path.rfind("Data\\Game\\Hero\\", 0) == 0 || path.rfind("Data\\Game\\Monsters\\", 0) == 0;
}

// Every hero and monster sheet declared in data/sprites.txt, with its declaration.
const std::map<std::string, SpriteDeclaration>& CharacterSheets() {
  static const std::map<std::string, SpriteDeclaration> sheets = [] {
    std::ifstream in(kData / "sprites.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<SpriteDeclaration> sprites;
    std::string error;
    EXPECT_TRUE(ParseSpriteDeclarations(text, sprites, error)) << error;
    std::map<std::string, SpriteDeclaration> found;
    for (const SpriteDeclaration& sprite : sprites) {
      for (const std::string& path : sprite.images) {
        if (IsCharacterSheet(path)) found.emplace(path, sprite);
      }
    }
    return found;
  }();
  return sheets;
}

const SpriteDeclaration& Sheet(const std::string& path) {
  const auto found = CharacterSheets().find(path);
  EXPECT_NE(found, CharacterSheets().end()) << path;
  static const SpriteDeclaration none;
  return found == CharacterSheets().end() ? none : found->second;
}

// The frames as the painter leaves them, before the sheet's rim clearing could hide a fault.
std::vector<Image> RawFrames(const std::string& path) {
  const SpriteDeclaration& sprite = Sheet(path);
  const characters::FramePainter painter = CharacterPainter(sprite, path);
  std::vector<Image> frames;
  if (!painter) return frames;
  for (int i = 0; i < sprite.frames; ++i) {
    frames.push_back(
        characters::PaintFrame(sprite.frameWidth, sprite.frameHeight, painter, i, sprite.frames));
  }
  return frames;
}

// The frames cut out of the finished sheet, as the game cuts them.
std::vector<Image> SheetFrames(const std::string& path) {
  const SpriteDeclaration& sprite = Sheet(path);
  const Image sheet = FindSheetArt(path)(sprite, path);
  std::vector<Image> frames;
  for (int i = 0; i < sprite.frames; ++i) {
    const FramePlace place = PlaceOfFrame(sprite, i);
    Image frame(sprite.frameWidth, sprite.frameHeight);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) frame.At(x, y) = sheet.At(place.x + x, place.y + y);
    }
    frames.push_back(frame);
  }
  return frames;
}

int Alpha(uint32_t pixel) {
  return static_cast<int>(pixel >> 24);
}

bool Solid(const Image& frame, int x, int y) {
  return Alpha(frame.At(x, y)) >= 128;
}

int SolidCount(const Image& frame, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Solid(frame, x, y);
  }
  return count;
}

// The lowest row with a solid pixel, or -1 for an empty frame.
int LowestRow(const Image& frame) {
  for (int y = frame.height - 1; y >= 0; --y) {
    if (SolidCount(frame, 0, y, frame.width, y + 1) > 0) return y;
  }
  return -1;
}

int TopRow(const Image& frame) {
  for (int y = 0; y < frame.height; ++y) {
    if (SolidCount(frame, 0, y, frame.width, y + 1) > 0) return y;
  }
  return frame.height;
}

// Pixels whose coverage changes by more than half between two frames.
int Changed(const Image& a, const Image& b) {
  int changed = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    changed += std::abs(Alpha(a.pixels[i]) - Alpha(b.pixels[i])) > 128;
  }
  return changed;
}

// Pixels that look different: coverage changed by more than half, or a clearly other colour.
int Differ(const Image& a, const Image& b) {
  int differ = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const uint32_t p = a.pixels[i], q = b.pixels[i];
    bool other = std::abs(Alpha(p) - Alpha(q)) > 128;
    if (!other && Alpha(p) >= 128 && Alpha(q) >= 128) {
      for (int shift : {0, 8, 16}) {
        other |= std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 60;
      }
    }
    differ += other;
  }
  return differ;
}

std::string Path(const std::string& folder, const std::string& name) {
  return "Data\\Game\\" + folder + "\\" + name + ".dds";
}

const std::vector<std::string> kChaserFolders = {"Monsters\\Mummy", "Monsters\\Cyclop",
                                                 "Monsters\\Troll"};
const std::vector<std::string> kWalkerFolders = {"Monsters\\Stoneman", "Monsters\\Stoneman2"};

TEST(CharacterSheetsTest, EverySheetTheGameLoadsIsDrawn) {
  // Eighteen hero sheets, fifteen for each chaser and three for each walker.
  ASSERT_EQ(CharacterSheets().size(), 18u + 3 * 15 + 2 * 3);
  for (const auto& [path, sprite] : CharacterSheets()) {
    ASSERT_NE(FindSheetArt(path), nullptr) << path;
    ASSERT_TRUE(CharacterPainter(sprite, path)) << path;
    // Appearing and vanishing fade in and out of nothing; everything else shows its figure
    // throughout.
    int drawn = 0;
    for (const Image& frame : SheetFrames(path)) drawn += SolidCount(frame, 0, 0, 64, 64) > 40;
    EXPECT_GE(drawn * 2, sprite.frames) << path;
  }
}

TEST(CharacterSheetsTest, FiguresStayInsideTheirCellsWithAClearRim) {
  for (const auto& [path, sprite] : CharacterSheets()) {
    const std::vector<Image> frames = RawFrames(path);
    for (int i = 0; i < sprite.frames; ++i) {
      const Image& f = frames[i];
      int rim = 0;
      for (int k = 0; k < f.width; ++k) rim += Alpha(f.At(k, 0)) + Alpha(f.At(k, f.height - 1));
      for (int k = 0; k < f.height; ++k) rim += Alpha(f.At(0, k)) + Alpha(f.At(f.width - 1, k));
      EXPECT_EQ(rim, 0) << path << " frame " << i << " reaches the edge of its cell";
    }
  }
}

TEST(CharacterSheetsTest, UnusedCellsOfTheLastPageAreClear) {
  // Twelve frames of four a line leave the last page's bottom row of cells unused.
  const std::string path = Path("Hero", "Run");
  const SpriteDeclaration& sprite = Sheet(path);
  const Image sheet = FindSheetArt(path)(sprite, path);
  const FramePlace last = PlaceOfFrame(sprite, sprite.frames - 1);
  ASSERT_LT(last.y + sprite.frameHeight, SheetWidth(sprite)) << "the layout leaves no spare cells";
  for (int y = last.y + sprite.frameHeight; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) ASSERT_EQ(Alpha(sheet.At(x, y)), 0) << x << "," << y;
  }
}

// The centre of the solid pixels in the bottom rows: where the figure stands.
double FeetCentre(const Image& f) {
  double sum = 0;
  int count = 0;
  for (int y = f.height - 5; y < f.height - 1; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (Solid(f, x, y)) sum += x + 0.5, ++count;
    }
  }
  return count > 0 ? sum / count : -1;
}

TEST(CharacterSheetsTest, GroundAnimationsStandOnTheFloorLine) {
  // The game draws these 32 pixels above the feet, so the soles belong on the row just above the
  // clear rim: no figure floats above the floor or sinks into it.
  std::vector<std::string> paths = {Path("Hero", "Run"), Path("Hero", "Stand_Ground"),
                                    Path("Hero", "Dig_Ground"), Path("Hero", "Exit")};
  for (const std::string& folder : kChaserFolders) {
    for (const char* name : {"Run", "Stand_Ground", "Trapped"}) paths.push_back(Path(folder, name));
  }
  for (const std::string& folder : kWalkerFolders) {
    paths.push_back(Path(folder, "Run"));
    paths.push_back(Path(folder, "Turn"));
  }
  for (const std::string& path : paths) {
    const std::vector<Image> frames = SheetFrames(path);
    // Leaving through the exit, the hero hops and then shrinks away into it.
    const std::size_t checked = characters::SheetKey(path) == "exit" ? 2 : frames.size();
    for (std::size_t i = 0; i < checked; ++i) {
      EXPECT_EQ(LowestRow(frames[i]), frames[i].height - 2) << path << " frame " << i;
    }
  }
}

TEST(CharacterSheetsTest, StandingFiguresMirrorInPlace) {
  // Turning round is drawn by mirroring about the frame's centre, so a figure standing off
  // centre would jump sideways when it turns.
  std::vector<std::string> paths = {Path("Hero", "Stand_Ground"), Path("Hero", "Appear")};
  for (const std::string& folder : kChaserFolders) paths.push_back(Path(folder, "Stand_Ground"));
  for (const std::string& folder : kWalkerFolders) paths.push_back(Path(folder, "Turn"));
  for (const std::string& path : paths) {
    const std::vector<Image> frames = SheetFrames(path);
    EXPECT_NEAR(FeetCentre(frames.back()), 32, 2.0) << path;
  }
}

TEST(CharacterSheetsTest, DigsStrikeTheGroundOnTheFrameThatOpensTheHole) {
  const int digFrame = platform::GetPrivateProfileIntA("HERO", "DigFrame", -1,
                                                       (kData / "config" / "Hero.ini").string());
  ASSERT_EQ(digFrame, characters::kHeroDigFrame) << "the dig art strikes on another frame";
  // The pick's head comes down into the corner of the next cell down, ahead and below the
  // hero, on the strike frame, and no earlier.
  for (const char* name : {"Dig_Ground", "Dig_Ladder", "Dig_HBar"}) {
    const std::vector<Image> frames = SheetFrames(Path("Hero", name));
    ASSERT_GT(static_cast<int>(frames.size()), digFrame + 1) << name;
    int first = -1;
    for (int i = 0; i < static_cast<int>(frames.size()) && first < 0; ++i) {
      if (SolidCount(frames[i], 50, 54, 63, 63) >= 4) first = i;
    }
    EXPECT_EQ(first, digFrame) << name;
    // The swing is a blow, not a slow lowering: the frame before is far from the ground.
    EXPECT_EQ(SolidCount(frames[digFrame - 1], 44, 46, 63, 63), 0) << name;
  }
}

TEST(CharacterSheetsTest, ClimbOutOfAHoleSpringsFromItsDeepestCrouchOnTheTakeOffFrame) {
  // The game's arc starts once the Jump animation passes its start frame (jump_frame): that frame
  // is the lowest crouch, and the next one is already in the air.
  for (const std::string& folder : kChaserFolders) {
    const std::string path = Path(folder, "Jump");
    const int takeOff = static_cast<int>(Sheet(path).startFrame);
    const std::vector<Image> frames = SheetFrames(path);
    int lowest = 0;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
      if (TopRow(frames[i]) > TopRow(frames[lowest])) lowest = i;
    }
    EXPECT_EQ(lowest, takeOff) << path;
    EXPECT_LT(TopRow(frames[takeOff + 1]), TopRow(frames[takeOff]) - 3) << path;
  }
}

TEST(CharacterSheetsTest, WalkerTurnsRunFromTheRunPictureToItsMirror) {
  for (const std::string& folder : kWalkerFolders) {
    const std::vector<Image> run = SheetFrames(Path(folder, "Run"));
    const std::vector<Image> turn = SheetFrames(Path(folder, "Turn"));
    Image mirrored(run[0].width, run[0].height);
    for (int y = 0; y < mirrored.height; ++y) {
      for (int x = 0; x < mirrored.width; ++x)
        mirrored.At(mirrored.width - 1 - x, y) = run[0].At(x, y);
    }
    EXPECT_EQ(Differ(turn.front(), run[0]), 0) << folder;
    EXPECT_EQ(Differ(turn.back(), mirrored), 0) << folder;
    EXPECT_GT(Differ(turn.front(), turn.back()), 50) << folder << " does not turn";
  }
}

TEST(CharacterSheetsTest, LoopsCloseWithoutAJump) {
  // The step from the last frame back to the first is no bigger than the other steps.
  std::vector<std::string> paths = {Path("Hero", "Run"),       Path("Hero", "ClimbUp"),
                                    Path("Hero", "Scramble"),  Path("Hero", "Fall"),
                                    Path("Hero", "ClimbSide"), Path("Hero", "Death")};
  for (const std::string& folder : kChaserFolders) paths.push_back(Path(folder, "Run"));
  for (const std::string& folder : kWalkerFolders) paths.push_back(Path(folder, "Run"));
  for (const std::string& path : paths) {
    const std::vector<Image> frames = SheetFrames(path);
    int largest = 0;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
      largest = std::max(largest, Changed(frames[i], frames[i + 1]));
    }
    EXPECT_GT(largest, 0) << path << " does not move";
    EXPECT_LE(Changed(frames.back(), frames.front()), largest * 1.25 + 4) << path;
  }
}

TEST(CharacterSheetsTest, TeleportsVanishCompletelyAndPlayBackFromNothing) {
  // The game plays the arrival backwards from the last frame, which must be empty, and the
  // departure starts from the figure as it stands.
  std::vector<std::string> folders = kChaserFolders;
  folders.push_back("Hero");
  for (const std::string& folder : folders) {
    const std::vector<Image> teleport = SheetFrames(Path(folder, "Teleport"));
    const std::vector<Image> stand = SheetFrames(Path(folder, "Stand_Ground"));
    EXPECT_EQ(SolidCount(teleport.back(), 0, 0, 64, 64), 0) << folder;
    EXPECT_LT(Changed(teleport.front(), stand.front()), 12) << folder;
  }
}

}  // namespace
}  // namespace vantrel::assetgen
