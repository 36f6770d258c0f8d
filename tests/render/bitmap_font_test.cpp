// Bitmap fonts load their page and glyph table, then measure, draw, roll and lay out text by the
// advances of their glyphs.
#include "render/bitmap_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/temp_dir.h"
#include "render/glyph_table_fixture.h"
#include "render/recording_backend.h"
#include "render/resource_archive.h"
#include "render/resource_archive_writer.h"

namespace vantrel {
namespace {

using platform::test_util::ReadBytes;
using platform::test_util::TempDir;
using platform::test_util::WriteBytes;
using test_util::TableLayout;
using test_util::TwoLetters;
using test_util::Ufpt;

constexpr char kPagePath[] = "Data\\Game\\Interface\\Font_Num.tga";
constexpr char kPageFile[] = "Data/Game/Interface/Font_Num.tga";
constexpr char kTablePath[] = "data\\game\\interface\\num.ufpt";
constexpr char kTableFile[] = "Data/Game/Interface/num.ufpt";
constexpr int kPageWidth = 256;  // eight 32-pixel cells to a row
constexpr int kPageHeight = 64;  // two rows
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A, B, e-acute and the digits, in 32 x 32 cells: what the interface's number fonts hold.
TableLayout Digits() {
  TableLayout layout{32, 32, 8, {{0, u'A', 10}, {1, u'B', 12}, {2, 0x00E9, 8}}, std::nullopt};
  for (uint16_t d = 0; d < 10; ++d) {
    layout.glyphs.push_back({static_cast<uint16_t>(3 + d), static_cast<char16_t>(u'0' + d), 20});
  }
  return layout;
}

// An uncompressed 32-bit Targa picture, top row first, every pixel opaque white.
std::string TgaPage(int width, int height) {
  std::string bytes(18, '\0');
  bytes[2] = 2;  // true colour
  bytes[12] = static_cast<char>(width & 0xFF);
  bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 0xFF);
  bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;  // 8 alpha bits, top-left origin
  bytes.append(static_cast<std::size_t>(width) * height * 4, '\xFF');
  return bytes;
}

std::string AsString(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// What a recorded quad shows: its edges on screen and the page cell it samples.
struct DrawnGlyph {
  float left, right, top, bottom;  // of the unrotated quad; top and bottom of its left edge
  float topRight, bottomRight;     // the right edge may differ only when squeezed, never here
  CellRect cell;
  uint32_t colour;
  TextureFilter filter;
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
};

class BitmapFontTest : public ::testing::Test {
 protected:
  BitmapFontTest() : boxesWereOn_(platform::MessageBoxesEnabled()) {
    platform::SetMessageBoxesEnabled(false);
    UseResourceArchives(&archives_);
    renderer_.SetBatching(false);  // every glyph reaches the recording as it is drawn
  }
  ~BitmapFontTest() override {
    UseResourceArchives(nullptr);
    platform::SetMessageBoxesEnabled(boxesWereOn_);
  }

  void WritePage(int width = kPageWidth, int height = kPageHeight) {
    WriteBytes(kPageFile, TgaPage(width, height));
  }
  void WriteTable(const TableLayout& layout) { WriteBytes(kTableFile, AsString(Ufpt(layout))); }
  // The page and table files written and loaded into `font`.
  void Load(BitmapFont& font, const TableLayout& layout = Digits()) {
    WritePage();
    WriteTable(layout);
    font.LoadFont(renderer_, kPagePath, kTablePath);
    ASSERT_NE(font.Page().texture, 0u);
  }

  // The glyphs drawn since the last call.
  std::vector<DrawnGlyph> Drawn() {
    std::vector<DrawnGlyph> glyphs;
    for (const RecordedCommand& command : renderer_.Recording().Quads()) {
      const Vertex* v = command.quad.corners;
      // Texture coordinates back to the page's pixels, by the sides of the page's texture.
      const RecordedTexture* page = renderer_.Recording().FindTexture(command.state.texture);
      const float across = page != nullptr ? static_cast<float>(page->width) : 0.0f;
      const float down = page != nullptr ? static_cast<float>(page->height) : 0.0f;
      auto texelU = [across](float u) { return static_cast<int32_t>(std::lround(u * across)); };
      auto texelV = [down](float v) { return static_cast<int32_t>(std::lround(v * down)); };
      glyphs.push_back({v[0].x,
                        v[1].x,
                        v[0].y,
                        v[3].y,
                        v[1].y,
                        v[2].y,
                        {texelU(v[0].u), texelV(v[0].v), texelU(v[2].u), texelV(v[2].v)},
                        v[0].colour,
                        command.state.filter});
    }
    renderer_.Recording().ClearCommands();
    return glyphs;
  }

  std::string LogText() { return ReadBytes("Vantrel.log"); }

  TempDir dir_;
  bool boxesWereOn_;
  ResourceArchives archives_;
  platform::Log log_{"Vantrel.log"};
  RecordingRenderer renderer_{log_};
};

TEST_F(BitmapFontTest, FindGlyphTakesTheFirstRecordOfACharacter) {
  BitmapFont font;
  ASSERT_EQ(font.LoadGlyphs(Ufpt({32,
                                  32,
                                  8,
                                  {{5, u'A', 10}, {6, u'A', 99}, {1000, u'R', 4}, {7, u'R', 5}},
                                  std::nullopt})),
            GlyphTableError::kNone);
  EXPECT_EQ(font.FindGlyph(u'A'), 5);
  EXPECT_EQ(font.MeasureText(1, u"A"), 10);
  EXPECT_EQ(font.FindGlyph(u'q'), kNoGlyph);
  // Cell 1000 means "no glyph", so a record naming it is left out and the next one serves.
  EXPECT_EQ(font.FindGlyph(u'R'), 7);
  EXPECT_EQ(font.MeasureText(1, u"R"), 5);
  EXPECT_EQ(BitmapFont().FindGlyph(u'A'), kNoGlyph);
}

TEST_F(BitmapFontTest, MeasureTextSumsTheScaledAdvancesOfKnownCharacters) {
  BitmapFont font;
  ASSERT_EQ(font.LoadGlyphs(Ufpt(Digits())), GlyphTableError::kNone);
  EXPECT_EQ(font.MeasureText(2, u"AB"), 44);
  EXPECT_EQ(font.MeasureText(2, u"A?B\r\n"), 44);  // values read from text files end in CR LF
  EXPECT_EQ(font.MeasureText(0.5, u"BB"), 12);
  EXPECT_EQ(font.MeasureText(1, u""), 0);
  EXPECT_EQ(font.MeasureText(1, u"??"), 0);
  // 8-bit texts are Windows-1252: 0xE9 is e-acute, 0x80 the euro sign (not in this font).
  EXPECT_EQ(font.MeasureText(1, std::string_view("\xE9\x80"
                                                 "A")),
            18);
  EXPECT_EQ(font.MeasureText(1, std::string_view("A\0B", 3)), 10);  // a C string ends at NUL
  EXPECT_EQ(BitmapFont().MeasureText(1, u"AB"), 0);
}

TEST_F(BitmapFontTest, LoadsThePageAndTheTableByGamePath) {
  BitmapFont font;
  WritePage();
  WriteTable(Digits());
  font.LoadFont(renderer_, "data\\GAME\\interface\\font_num.TGA",
                "Data\\Game\\Interface\\NUM.ufpt");
  EXPECT_EQ(font.Page().width, kPageWidth);
  EXPECT_EQ(font.Page().height, kPageHeight);
  EXPECT_NE(font.Page().texture, 0u);
  EXPECT_EQ(font.FindGlyph(u'7'), 10);
  EXPECT_EQ(font.Glyphs().extraValue, 0x1234);
  EXPECT_TRUE(renderer_.ErrorBoxes().empty());
}

TEST_F(BitmapFontTest, TheArchiveServesTheTableBeforeTheLooseFile) {
  std::vector<uint8_t> archive;
  std::string error;
  ASSERT_TRUE(BuildArchive(
      {{"Data\\Game\\Interface\\num.ufpt", Ufpt({32, 32, 8, {{4, u'Q', 6}}, std::nullopt})}}, 7,
      archive, error))
      << error;
  WriteBytes("Data/data.arf", AsString(archive));
  BitmapFont font;
  Load(font, TwoLetters());  // the loose file holds A and B
  EXPECT_EQ(font.FindGlyph(u'Q'), 4);
  EXPECT_EQ(font.FindGlyph(u'A'), kNoGlyph);
}

TEST_F(BitmapFontTest, AMissingOrCorruptTableIsLoggedAndTheGlyphsStay) {
  std::vector<uint8_t> truncated = Ufpt(Digits());
  truncated.resize(truncated.size() - 3);
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "Can't load glyph table - data\\game\\interface\\num.ufpt"},
      {"0 bytes", "", "Glyph table refused - data\\game\\interface\\num.ufpt: shorter"},
      {"truncated", AsString(truncated), "fewer glyphs than its header counts"},
      {"other magic", std::string(64, 'x'), "not a glyph table"},
  };
  for (const Case& c : cases) {
    BitmapFont font;
    Load(font);
    std::filesystem::remove(kTableFile);
    if (c.file) WriteBytes(kTableFile, *c.file);
    font.LoadFont(renderer_, kPagePath, kTablePath);
    EXPECT_EQ(font.FindGlyph(u'A'), 0) << c.name;
    EXPECT_NE(font.Page().texture, 0u) << c.name;
    EXPECT_NE(LogText().find(c.logged), std::string::npos) << c.name << "\n" << LogText();
    font.Release();
  }
}

TEST_F(BitmapFontTest, GlyphsWhoseCellsLieOutsideThePageAreLeftOut) {
  BitmapFont font;
  // Cell 16 would be the first of a third row; the page has two.
  Load(font, {32, 32, 8, {{15, u'a', 5}, {16, u'b', 5}, {9000, u'c', 5}}, std::nullopt});
  EXPECT_EQ(font.FindGlyph(u'a'), 15);
  EXPECT_EQ(font.FindGlyph(u'b'), kNoGlyph);
  EXPECT_EQ(font.FindGlyph(u'c'), kNoGlyph);
  EXPECT_EQ(font.MeasureText(1, u"abc"), 5);
  EXPECT_NE(LogText().find("2 glyphs left out"), std::string::npos) << LogText();
  EXPECT_EQ(font.DrawText(u"abc", 100, 100, 1, 0, 0, kWhite), 3);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(BitmapFontTest, AMissingPageShowsItsBoxAndDrawsNothing) {
  BitmapFont font;
  WriteTable(Digits());
  font.LoadFont(renderer_, "Data\\Game\\Interface\\Nothing.dds", kTablePath);
  ASSERT_EQ(renderer_.ErrorBoxes().size(), 1u);
  EXPECT_EQ(renderer_.ErrorBoxes()[0], "Can't load - Data\\Game\\Interface\\Nothing.dds");
  EXPECT_EQ(font.Page().texture, 0u);
  EXPECT_EQ(font.MeasureText(1, u"12"), 40);  // the table still measures
  EXPECT_EQ(font.DrawText(u"12", 100, 100, 1, 0, 0, kWhite), 2);
  RollingTextState state{0.5, 0, {}};
  font.DrawRollingText(u"12", 100, 100, state, 1, 0, 0, kWhite);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(state.snapshots.size(), 2u);  // the counter keeps counting unseen
}

TEST_F(BitmapFontTest, LoadingAgainAndReleasingGiveThePageBack) {
  const std::size_t before = renderer_.Recording().LiveTextures();  // the renderer's own
  BitmapFont font;
  Load(font);
  Load(font);
  EXPECT_EQ(renderer_.Recording().LiveTextures(), before + 1);
  font.Release();
  EXPECT_EQ(renderer_.Recording().LiveTextures(), before);
  EXPECT_EQ(font.Page().texture, 0u);
  EXPECT_EQ(font.DrawText(u"AB", 0, 0, 1, 0, 0, kWhite), 2);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(BitmapFont().DrawText(u"AB", 0, 0, 1, 0, 0, kWhite), 2);  // never loaded
}

TEST_F(BitmapFontTest, DrawTextCentresEachCellOnTheMiddleOfItsAdvance) {
  struct Case {
    const char* name;
    std::u16string_view text;
    double x;
    double scale;
    int centred;
    std::vector<double> centres;
  };
  const Case cases[] = {
      {"advances 10 and 12 at scale 2", u"AB", 100, 2, 0, {110, 132}},
      {"centred: starts 22 further left", u"AB", 100, 2, 1, {88, 110}},
      {"scale 1", u"AB", 100, 1, 0, {105, 116}},
      {"missing character takes no room", u"A?B", 100, 1, 0, {105, 116}},
      {"centred ignores missing characters", u"A\r\nB", 100, 1, 1, {94, 105}},
      {"digits", u"19", 80, 1, 1, {70, 90}},
      {"half scale", u"BA", 0, 0.5, 0, {3, 8.5}},
  };
  BitmapFont font;
  Load(font);
  for (const Case& c : cases) {
    EXPECT_EQ(font.DrawText(c.text, c.x, 300, c.scale, 0, c.centred, kWhite),
              static_cast<int>(c.text.size()))
        << c.name;
    std::vector<DrawnGlyph> drawn = Drawn();
    ASSERT_EQ(drawn.size(), c.centres.size()) << c.name;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_DOUBLE_EQ(drawn[i].CentreX(), c.centres[i]) << c.name << " glyph " << i;
      EXPECT_DOUBLE_EQ(drawn[i].CentreY(), 300) << c.name << " glyph " << i;
      EXPECT_FLOAT_EQ(drawn[i].right - drawn[i].left, 32 * c.scale) << c.name;
      EXPECT_FLOAT_EQ(drawn[i].bottom - drawn[i].top, 32 * c.scale) << c.name;
    }
  }
}

TEST_F(BitmapFontTest, DrawTextSamplesTheGlyphCellWithTheColourAndFilter) {
  BitmapFont font;
  Load(font);
  font.DrawText(u"B9", 100, 100, 1, 1, 0, 0x80FF8040);
  // Windows-1252 e-acute; the 8-bit text ends at its NUL.
  EXPECT_EQ(font.DrawText(std::string_view("\xE9\0A", 3), 100, 100, 1, 0, 0, kWhite), 1);
  std::vector<DrawnGlyph> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].cell, (CellRect{32, 0, 64, 32}));
  EXPECT_EQ(drawn[1].cell, (CellRect{128, 32, 160, 64}));  // '9' is cell 12: row 1, column 4
  EXPECT_EQ(drawn[2].cell, (CellRect{64, 0, 96, 32}));
  EXPECT_EQ(drawn[0].colour, 0x80FF8040u);
  EXPECT_EQ(drawn[0].filter, TextureFilter::kBilinear);
  EXPECT_EQ(drawn[2].filter, TextureFilter::kPoint);
}

// What a rolling counter shows in one frame: for each glyph drawn, its cell, and how far its top
// and bottom edges are squeezed into the cell (0 = not at all).
struct RollFrame {
  std::u16string_view text;
  std::vector<std::u16string> snapshotsAfter;
  double progressAfter;
  std::vector<int> cells;  // in drawing order
};

TEST_F(BitmapFontTest, RollingTextSamplesOncePerRoll) {
  // Speed 0.25 with a FrameStep of 1: each roll takes four frames, the fifth drops the oldest
  // snapshot, and the sixth samples the text again.
  const int one = 4, nine = 12, two = 5, zero = 3;
  const RollFrame frames[] = {
      {u"19", {u"19", u"19"}, 0.25, {one, nine}},
      {u"19", {u"19", u"19"}, 0.5, {one, nine}},
      {u"20", {u"19", u"19"}, 0.75, {one, nine}},  // not sampled: still shows 19
      {u"20", {u"19", u"19"}, 1, {one, nine}},
      {u"20", {u"19"}, 0, {one, nine}},
      // Sampled: the first position is drawn from the text as it is taken, the second rolls.
      {u"20", {u"19", u"20"}, 0.25, {two, zero, nine}},
      {u"20", {u"19", u"20"}, 0.5, {two, one, zero, nine}},
      {u"21", {u"19", u"20"}, 0.75, {two, one, zero, nine}},
      {u"21", {u"19", u"20"}, 1, {two, one, zero, nine}},
      {u"21", {u"20"}, 0, {two, one, zero, nine}},
      {u"21", {u"20", u"21"}, 0.25, {two, one, zero}},
  };
  BitmapFont font;
  Load(font);
  renderer_.SetFrameStep(1);
  RollingTextState state{0.25, 0, {}};
  int frameNumber = 0;
  for (const RollFrame& frame : frames) {
    ++frameNumber;
    font.DrawRollingText(frame.text, 80, 570, state, 1, 0, 1, kWhite);
    EXPECT_EQ(state.snapshots, frame.snapshotsAfter) << "frame " << frameNumber;
    EXPECT_DOUBLE_EQ(state.progress, frame.progressAfter) << "frame " << frameNumber;
    std::vector<int> cells;
    for (const DrawnGlyph& glyph : Drawn())
      cells.push_back(glyph.cell[0] / 32 + glyph.cell[1] / 32 * 8);
    EXPECT_EQ(cells, frame.cells) << "frame " << frameNumber;
  }
}

TEST_F(BitmapFontTest, RollingGlyphsSqueezeWithinTheirCell) {
  BitmapFont font;
  Load(font);
  renderer_.SetFrameStep(1);
  RollingTextState state{0.25, 0.25, {u"19", u"20"}};
  font.DrawRollingText(u"20", 80, 570, state, 1, 0, 1, kWhite);
  std::vector<DrawnGlyph> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  // The cell spans 554..586. A quarter of the way, the new glyph has risen 8 pixels from the
  // bottom and the old one's bottom edge has risen 8 pixels: they meet at 578.
  const double centres[] = {70, 70, 90, 90};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(drawn[i].CentreX(), centres[i]) << i;
    bool growing = i % 2 == 0;
    EXPECT_FLOAT_EQ(drawn[i].top, growing ? 578 : 554) << i;
    EXPECT_FLOAT_EQ(drawn[i].topRight, drawn[i].top) << i;
    EXPECT_FLOAT_EQ(drawn[i].bottom, growing ? 586 : 578) << i;
    EXPECT_FLOAT_EQ(drawn[i].bottomRight, drawn[i].bottom) << i;
  }
  // At scale 2 the squeeze scales with the glyph: the cell spans 538..602.
  state = {0.25, 0.5, {u"1", u"2"}};
  font.DrawRollingText(u"2", 80, 570, state, 2, 0, 1, kWhite);
  drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0].top, 570);
  EXPECT_FLOAT_EQ(drawn[0].bottom, 602);
  EXPECT_FLOAT_EQ(drawn[1].top, 538);
  EXPECT_FLOAT_EQ(drawn[1].bottom, 570);
}

TEST_F(BitmapFontTest, RollingTextPositionsFollowTheSnapshots) {
  struct Case {
    const char* name;
    std::vector<std::u16string> snapshots;
    std::u16string_view text;
    int centred;
    std::vector<double> centres;
  };
  const Case cases[] = {
      {"unchanged stays still", {u"12", u"12"}, u"12", 0, {110, 130}},
      {"the text's length bounds the positions", {u"123", u"123"}, u"1", 0, {110}},
      {"positions past the newest are empty", {u"12", u"1"}, u"12", 0, {110}},
      {"a character gone from the old one grows alone", {u"1", u"12"}, u"12", 0, {110, 130}},
      {"a glyph missing from the newest is skipped", {u"12", u"?2"}, u"12", 0, {110}},
      {"centred on the text argument", {u"12", u"12"}, u"1", 1, {100}},
  };
  BitmapFont font;
  Load(font);
  for (const Case& c : cases) {
    RollingTextState state{0, 0.5, c.snapshots};
    font.DrawRollingText(c.text, 100, 100, state, 1, 0, c.centred, kWhite);
    std::vector<double> centres;
    for (const DrawnGlyph& glyph : Drawn()) {
      if (centres.empty() || centres.back() != glyph.CentreX()) centres.push_back(glyph.CentreX());
    }
    EXPECT_EQ(centres, c.centres) << c.name;
  }
}

TEST_F(BitmapFontTest, RollingTextStartsAndMovesByTheFrameStep) {
  BitmapFont font;
  Load(font);
  renderer_.SetFrameStep(2);
  RollingTextState state{0.1, 0, {}};
  font.DrawRollingText(u"7", 0, 0, state, 1, 0, 0, kWhite);
  EXPECT_EQ(state.snapshots.size(), 1u);  // one character: one snapshot, nothing rolls yet
  EXPECT_EQ(state.progress, 0);
  font.DrawRollingText(u"7", 0, 0, state, 1, 0, 0, kWhite);
  EXPECT_EQ(state.snapshots.size(), 2u);
  EXPECT_DOUBLE_EQ(state.progress, 0.2);

  RollingTextState gems{100, 0, {u"5", u"4"}};  // the gem counter rolls within one frame
  font.DrawRollingText(u"4", 0, 0, gems, 1, 0, 0, kWhite);
  EXPECT_EQ(gems.progress, 1);

  RollingTextState unknown{0.1, 0, {}};
  font.DrawRollingText(u"??", 0, 0, unknown, 1, 0, 0, kWhite);
  EXPECT_TRUE(unknown.snapshots.empty());
  font.DrawRollingText(std::string_view("\xE9"), 0, 0, unknown, 1, 0, 0, kWhite);
  EXPECT_EQ(unknown.snapshots, std::vector<std::u16string>{u"\u00E9"});
  Drawn();
}

// Each letter where DrawText would centre it, so that a laid-out text looks like a drawn one.
TEST_F(BitmapFontTest, LayoutTextPlacesEachLetterOnTheMiddleOfItsAdvance) {
  struct Case {
    const char* name;
    std::u16string_view text;
    double scale;
    int centred;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"plain", u"AB", 2, 0, {110, 132}},
      {"centred", u"AB", 2, 1, {88, 110}},
      {"centred on a whole-pixel width", u"AB", 1.5, 1, {91.5, 108}},  // 33 wide: 16 to the left
      {"negative width halves toward zero", u"AB", -0.5, 1, {102.5, 97}},  // -11 / 2 = -5
      {"missing letters skipped", u"A-B", 1, 0, {105, 116}},
      {"nothing known", u"--", 1, 1, {}},
  };
  BitmapFont font;
  ASSERT_EQ(font.LoadGlyphs(Ufpt(TwoLetters())), GlyphTableError::kNone);
  for (const Case& c : cases) {
    std::vector<GlyphPlacement> out = {{1, 2, {3, 4, 5, 6}}};  // appended to, never cleared
    font.LayoutText(c.text, 100, 50, c.scale, 1, c.centred, kWhite, out);
    ASSERT_EQ(out.size(), c.xs.size() + 1) << c.name;
    EXPECT_EQ(out[0].x, 1) << c.name;
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_DOUBLE_EQ(out[i + 1].x, c.xs[i]) << c.name << " letter " << i;
      EXPECT_EQ(out[i + 1].y, 50) << c.name;
    }
  }
  std::vector<GlyphPlacement> out;
  font.LayoutText(u"BA", 0, 0, 1, 0, 0, 0, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(std::vector<int32_t>(out[0].cell, out[0].cell + 4),
            (std::vector<int32_t>{32, 0, 64, 32}));
  EXPECT_EQ(std::vector<int32_t>(out[1].cell, out[1].cell + 4),
            (std::vector<int32_t>{0, 0, 32, 32}));
}

}  // namespace
}  // namespace vantrel
