// Bitmap fonts: a shipped font (page picture and glyph table, loaded once from files as the game
// loads its fonts) takes a glyph table from the fuzzer's bytes, as it takes a table it has read,
// then a text of the bytes is measured, laid out and drawn.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/log.h"
#include "program_folder.h"
#include "render/bitmap_font.h"
#include "render/recording_backend.h"

namespace {

struct Fixture {
  Fixture() {
    vantrel::fuzz::LinkProgramFolder();
    font.LoadFont(renderer, "Data\\Menu\\Fonts\\Button_Font.dds",
                  "Data\\Menu\\Fonts\\Button_Font.ufpt");
  }
  platform::Log log;
  vantrel::RecordingRenderer renderer{log};
  vantrel::BitmapFont font;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  static Fixture fixture;
  fuzz::ByteCursor cursor(data, size);
  // The first byte says how many UTF-16 units of text follow the table.
  const std::size_t textUnits = cursor.Byte();
  const std::string_view table =
      cursor.Text(size > 1 + 2 * textUnits ? size - 1 - 2 * textUnits : 0);
  std::u16string text;
  while (!cursor.Empty()) text.push_back(static_cast<char16_t>(cursor.Word()));
  BitmapFont& font = fixture.font;
  font.LoadGlyphs(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(table.data()), table.size()));
  font.MeasureText(1.5, text);
  font.DrawText(text, 400, 300, 1.0, 1, 1, 0xFFFFFFFF);
  std::vector<GlyphPlacement> placements;
  font.LayoutText(text, 10, 10, 2.0, 0, 1, 0xFFFFFFFF, placements);
  RollingTextState state;
  state.speed = 0.5;
  for (int i = 0; i < 4; ++i) {
    font.DrawRollingText(i < 2 ? text : text.substr(0, text.size() / 2), 20, 20, state, 1.0, 0, 0,
                         0xFFFFFFFF);
  }
  fixture.renderer.Recording().ClearCommands();
  return 0;
}
