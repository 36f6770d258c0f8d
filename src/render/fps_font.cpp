// The frame-rate number format and the digit font's bitmaps.
#include "render/fps_font.h"

#include <cstdio>
#include <string_view>

namespace vantrel {

namespace {

// Formats a frame rate as text and supplies the tiny font to draw it with. PagePixels paints the
// patterns of kGlyphs onto one page row, and CellOf finds a character's cell there. Both take the
// cell number from the position in kCharacters, so that string and kGlyphs must keep the same
// order and length.
constexpr std::string_view kCharacters = "0123456789.e+-";

// Seven rows of five pixels per character, in the order of kCharacters.
constexpr const char* kGlyphs[][FpsFont::kGlyphHeight] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
    {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."},  // .
    {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."},  // e
    {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."},  // +
    {".....", ".....", ".....", "#####", ".....", ".....", "....."},  // -
};

}  // namespace

std::string FormatFrameRate(double rate) {
  char text[64];
  // '#' keeps the decimal point; the trailing zeros it also keeps are dropped below.
  std::snprintf(text, sizeof text, "%#.4g", rate);
  std::string out(text);
  // The exponent is split off so that its own zeros survive: 1e10 prints as "1.000e+10" and
  // becomes "1.e+10", not "1.000e+1".
  const size_t exponent = out.find_first_of("eE");
  std::string mantissa = out.substr(0, exponent);
  const std::string rest = exponent == std::string::npos ? "" : out.substr(exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
  }
  return mantissa + rest;
}

std::vector<uint32_t> FpsFont::PagePixels() {
  // Zero is transparent black, so only the '#' pixels need writing. The 14 cells take 112 of the
  // 128 columns.
  std::vector<uint32_t> pixels(static_cast<size_t>(kPageWidth) * kPageHeight, 0);
  for (size_t cell = 0; cell < kCharacters.size(); ++cell) {
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (kGlyphs[cell][row][column] != '#') continue;
        // Cells are 8 pixels apart while glyphs are 5 wide, leaving 3 clear columns between
        // neighbours; '.' is cell 10 and starts at x = 80.
        const size_t x = cell * kCellWidth + static_cast<size_t>(column);
        pixels[static_cast<size_t>(row) * kPageWidth + x] = 0xFFFFFFFF;
      }
    }
  }
  return pixels;
}

int FpsFont::CellOf(char c) {
  // The position is the cell number, so 'e' gives 11.
  const size_t at = kCharacters.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace vantrel
