// The program folder against data/manifest.txt, the list of every file the game loads: each one
// is there and loads with the game's own loaders, so a missing or unreadable file shows here and
// not as an error box in the middle of a game. Each file is found as the game finds it, in an
// archive first and loose on disk otherwise, so the same test also checks a folder that holds only
// the archive: VANTREL_MANIFEST_GAME_DIR names another program folder to check than the build's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "input/replay_file.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "progress/solution_path.h"
#include "render/animation.h"
#include "render/bitmap_font.h"
#include "render/glyph_table.h"
#include "render/image_decoder.h"
#include "render/recording_backend.h"
#include "render/resource_archive.h"
#include "render/texture.h"
#include "render/unicode_ini.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string kind;
  std::string path;
  std::vector<std::string> details;
  int line = 0;
};

std::vector<Entry> ReadManifest() {
  std::ifstream in(fs::path(VANTREL_SOURCE_DIR) / "data" / "manifest.txt");
  std::vector<Entry> entries;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream words(text);
    Entry e;
    e.line = line;
    if (!(words >> e.kind) || e.kind[0] == '#') continue;
    words >> e.path;
    for (std::string word; words >> word;) e.details.push_back(word);
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string Where(const Entry& e) {
  return "manifest line " + std::to_string(e.line) + ": " + e.path;
}

// "SECTION:KEY,KEY" into the section and its keys.
std::pair<std::string, std::vector<std::string>> SectionKeys(const std::string& detail) {
  const std::size_t colon = detail.find(':');
  std::vector<std::string> keys;
  std::istringstream list(detail.substr(colon + 1));
  for (std::string key; std::getline(list, key, ',');) keys.push_back(key);
  return {detail.substr(0, colon), keys};
}

class ManifestTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    entries_ = new std::vector<Entry>(ReadManifest());
    ASSERT_FALSE(entries_->empty()) << "data/manifest.txt is missing or empty";
  }
  static void TearDownTestSuite() {
    delete entries_;
    entries_ = nullptr;
  }
  void SetUp() override {
    previous_ = fs::current_path();
    // The game resolves its paths, and finds its archives, from its own folder.
    const char* other = std::getenv("VANTREL_MANIFEST_GAME_DIR");
    fs::current_path(other != nullptr && *other != '\0' ? other : VANTREL_GAME_DIR);
    archives_.Open();
    UseResourceArchives(&archives_);
  }
  void TearDown() override {
    UseResourceArchives(nullptr);
    fs::current_path(previous_);
  }

  std::vector<const Entry*> Of(const std::string& kind) const {
    std::vector<const Entry*> out;
    for (const Entry& e : *entries_) {
      if (e.kind == kind) out.push_back(&e);
    }
    return out;
  }
  // Fails with the entry's line unless the game finds the file: in an archive under the spelling
  // the game asks for, or on disk under some letter case.
  static bool Present(const Entry& e) {
    const bool present = ResourceExists(e.path);
    EXPECT_TRUE(present) << Where(e) << " is not in the program folder";
    return present;
  }
  // The file's bytes as the game's loaders read them: from an archive, else the loose file.
  static std::vector<uint8_t> Bytes(const Entry& e) {
    std::vector<uint8_t> bytes;
    if (ReadResource(e.path, bytes)) return bytes;
    std::ifstream in(platform::ResolvePath(e.path), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
  }
  void ExpectNoErrorBoxes(const Entry& e) {
    for (const std::string& box : renderer_.ErrorBoxes()) ADD_FAILURE() << Where(e) << ": " << box;
    renderer_.ClearErrorBoxes();
  }

  static std::vector<Entry>* entries_;
  fs::path previous_;
  platform::Log log_;
  ResourceArchives archives_{&log_};
  RecordingRenderer renderer_{log_};
};
std::vector<Entry>* ManifestTest::entries_ = nullptr;

TEST_F(ManifestTest, KnowsEveryKindOfLine) {
  for (const Entry& e : *entries_) {
    EXPECT_TRUE(e.kind == "texture" || e.kind == "sheet" || e.kind == "font" || e.kind == "ini" ||
                e.kind == "text" || e.kind == "sound" || e.kind == "music")
        << Where(e) << ": unknown kind " << e.kind;
  }
}

TEST_F(ManifestTest, PicturesLoadAtTheirSizes) {
  for (const Entry* e : Of("texture")) {
    if (!Present(*e)) continue;
    Texture texture;
    EXPECT_EQ(LoadTexture(renderer_, texture, e->path), kOk) << Where(*e);
    ExpectNoErrorBoxes(*e);
    for (const std::string& detail : e->details) {
      int width = 0, height = 0;
      ASSERT_EQ(std::sscanf(detail.c_str(), "min=%dx%d", &width, &height), 2) << Where(*e);
      EXPECT_GE(texture.width, width) << Where(*e) << " is too narrow for what the game cuts";
      EXPECT_GE(texture.height, height) << Where(*e) << " is too low for what the game cuts";
    }
    ReleaseTexture(renderer_, texture);
  }
}

TEST_F(ManifestTest, SheetsHoldEveryFrameTheirAnimationsName) {
  for (const Entry* e : Of("sheet")) {
    if (!Present(*e)) continue;
    SpriteSheet sheet;
    EXPECT_EQ(LoadSpriteSheet(renderer_, sheet, e->path), kOk) << Where(*e);
    ExpectNoErrorBoxes(*e);
    if (e->details.size() == 3) {
      DecodedImage image;
      std::string error;
      ASSERT_TRUE(ReadImage(e->path, image, error)) << Where(*e) << ": " << error;
      Animation animation;
      const std::string& ini = e->details[0];
      ASSERT_EQ(LoadAnimation(renderer_, animation, e->details[1], e->details[2], ini), kOk)
          << Where(*e);
      EXPECT_EQ(animation.framesInLine * animation.frameWidth, sheet.pageWidth)
          << Where(*e) << ": the rows of frames must fill the sheet's width";
      for (int frame = 0; frame <= animation.frameCount; ++frame) {
        animation.currentFrame = frame;
        const FrameCell cell = FrameCellOf(sheet, animation);
        ASSERT_TRUE(cell.valid) << Where(*e);
        EXPECT_LT(cell.page, static_cast<int>(sheet.pages.size()))
            << Where(*e) << " frame " << frame;
        EXPECT_LE(cell.rect[2], sheet.pageWidth) << Where(*e) << " frame " << frame;
        EXPECT_LE(cell.page * sheet.pageHeight + cell.rect[3], image.height)
            << Where(*e) << " frame " << frame << " lies below the picture";
      }
    }
    ReleaseSpriteSheet(renderer_, sheet);
  }
}

TEST_F(ManifestTest, FontsHaveTheirGlyphsOnEveryPage) {
  for (const Entry* e : Of("font")) {
    if (!Present(*e)) continue;
    const std::vector<uint8_t> bytes = Bytes(*e);
    GlyphTable table;
    ASSERT_EQ(ParseGlyphTable(bytes, table), GlyphTableError::kNone) << Where(*e);
    ASSERT_FALSE(e->details.empty()) << Where(*e) << ": a font needs a page";
    for (const std::string& page : e->details) {
      BitmapFont font;
      font.LoadFont(renderer_, page, e->path);
      ExpectNoErrorBoxes(*e);
      // Every cell lies on the page: none was dropped as lying outside it.
      EXPECT_EQ(font.Glyphs().glyphs.size(), table.glyphs.size()) << Where(*e) << " with " << page;
      for (char16_t c : {u'A', u'z', u'0', u' ', u'\u00E9', u'\u00DF', u'\u0141', u'\u0161'}) {
        EXPECT_NE(font.FindGlyph(c), kNoGlyph) << Where(*e) << " lacks U+" << std::hex << int(c);
      }
      EXPECT_GT(font.MeasureText(1.0, std::u16string_view(u"Pelko")), 0) << Where(*e);
    }
  }
}

TEST_F(ManifestTest, IniFilesHoldEveryKeyTheGameReads) {
  for (const Entry* e : Of("ini")) {
    if (!Present(*e)) continue;
    for (const std::string& detail : e->details) {
      const auto [section, keys] = SectionKeys(detail);
      for (const std::string& key : keys) {
        EXPECT_NE(platform::GetPrivateProfileStringA(section, key, "\x01", 256, e->path), "\x01")
            << Where(*e) << " lacks [" << section << "] " << key;
      }
    }
  }
}

TEST_F(ManifestTest, TextFilesHoldEveryTextTheGameShows) {
  for (const Entry* e : Of("text")) {
    if (!Present(*e)) continue;
    for (const std::string& detail : e->details) {
      const auto [section, keys] = SectionKeys(detail);
      for (const std::string& key : keys) {
        const std::u16string text = ReadUnicodeIni(section, key, u"\x01", 256, e->path);
        EXPECT_TRUE(text.size() > 2 && text.substr(text.size() - 2) == u"\r\n")
            << Where(*e) << " lacks [" << section << "] " << key;
      }
    }
  }
}

TEST_F(ManifestTest, SoundsAndMusicOpen) {
  std::vector<const Entry*> audio = Of("sound");
  for (const Entry* e : Of("music")) audio.push_back(e);
  const auto present = std::count_if(audio.begin(), audio.end(),
                                     [](const Entry* e) { return ResourceExists(e->path); });
  if (present == 0) {
    GTEST_SKIP() << "none of the " << audio.size()
                 << " sounds and music tracks is made yet; they come with the game's audio";
  }
  AudioContext context;
  for (const Entry* e : audio) {
    if (!Present(*e)) continue;
    Sound sound(context, e->path, e->kind == "music" ? 1 : 4, e->kind == "music");
    EXPECT_TRUE(sound.Loaded()) << Where(*e) << " does not open";
  }
}

// The level selection shows each pack's card, loaded from the pack file's path with its last
// three letters made "dds".
TEST_F(ManifestTest, EveryPackHasItsCard) {
  int packs = 0;
  for (const char* category : {"kids", "standard"}) {
    for (const auto& entry : fs::directory_iterator(fs::path("packs") / category)) {
      const std::string name = entry.path().filename().string();
      if (name.size() < 4 || name.substr(name.size() - 4) != ".lpk") continue;
      ++packs;
      const std::string card =
          std::string("packs\\") + category + "\\" + name.substr(0, name.size() - 3) + "dds";
      Texture texture;
      EXPECT_EQ(LoadTexture(renderer_, texture, card), kOk) << card;
      for (const std::string& box : renderer_.ErrorBoxes()) ADD_FAILURE() << card << ": " << box;
      renderer_.ClearErrorBoxes();
      ReleaseTexture(renderer_, texture);
    }
  }
  EXPECT_GE(packs, 4);
}

// "Show me how" finds a level's proven solution by the pack's file name and the level: every
// level of every shipped pack has one in the program folder, and it is a replay of that level.
TEST_F(ManifestTest, EveryShippedLevelHasItsSolution) {
  int solutions = 0;
  for (const char* category : {"kids", "standard"}) {
    for (const auto& entry : fs::directory_iterator(fs::path("packs") / category)) {
      if (entry.path().extension() != ".lpk") continue;
      std::ifstream pack(entry.path(), std::ios::binary);
      unsigned char header[12] = {};
      pack.read(reinterpret_cast<char*>(header), sizeof header);
      ASSERT_TRUE(pack) << entry.path() << " has no header";
      const int levels = header[8] | header[9] << 8 | header[10] << 16 | header[11] << 24;
      const std::string packPath =
          std::string("packs\\") + category + "\\" + entry.path().filename().string();
      for (int level = 0; level < levels; ++level) {
        const std::string solution = SolutionPath(packPath, level);
        std::ifstream in(platform::ResolvePath(solution), std::ios::binary);
        ReplayHeader replay;
        ReplayOutcome outcome;
        std::string why;
        ASSERT_TRUE(in) << solution << " is missing";
        ASSERT_TRUE(CheckReplay(in, replay, outcome, why)) << solution << ": " << why;
        EXPECT_EQ(replay.level, level) << solution;
        EXPECT_TRUE(outcome.won) << solution;
        ++solutions;
      }
    }
  }
  EXPECT_GE(solutions, 40);
}

// Two folders or files whose names differ only by letter case would leave it to chance which
// one the game's case-blind lookup finds.
TEST_F(ManifestTest, NoTwoNamesDifferOnlyByCase) {
  std::map<std::string, std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator("Data")) {
    std::string lower = entry.path().string();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto [it, added] = seen.emplace(lower, entry.path().string());
    EXPECT_TRUE(added) << it->second << " and " << entry.path().string();
  }
}

}  // namespace
}  // namespace vantrel
