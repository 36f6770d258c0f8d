// The frames-per-second readout: its number format and the tiny digit font it is drawn in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

// The rate with 4 significant digits, the C runtime's general style with the decimal point kept:
// 60 -> "60.", 59.94 -> "59.94", 0 -> "0."; exponent notation from 10000 up.
std::string FormatFrameRate(double rate);

// A 5 x 7 pixel font of the characters a frame rate can show: digits, '.', 'e', '+' and '-'.
class FpsFont {
 public:
  static constexpr int kGlyphWidth = 5;   // pixels
  static constexpr int kGlyphHeight = 7;  // pixels
  static constexpr int kAdvance = 6;      // pixels from one character to the next
  static constexpr int kCellWidth = 8;    // pixels per glyph on the page
  static constexpr int kPageWidth = 128;  // pixels: 16 cells
  static constexpr int kPageHeight = 8;   // pixels

  // The page as ARGB words: white glyphs on transparent black, kPageWidth x kPageHeight.
  static std::vector<uint32_t> PagePixels();
  // The cell of a character on the page, or -1 when the font lacks it (it is skipped).
  static int CellOf(char c);
};

}  // namespace vantrel
