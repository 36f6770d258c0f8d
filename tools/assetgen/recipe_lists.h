// The recipe lists of data/: plain pictures (images.txt) and bitmap fonts (fonts.txt).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assetgen/font_baker.h"
#include "assetgen/plain_art.h"

namespace vantrel::assetgen {

struct PictureRecipe {
  std::string path;  // game path; ".dds" or ".tga" chooses the format
  int width = 0;
  int height = 0;
  int cellWidth = 0;  // 0: one cell
  int cellHeight = 0;
  PlainStyle style = PlainStyle::kBox;
  uint32_t colour = 0;  // 0xFFRRGGBB; from the name unless given
  int bandTop = 0;      // rows drawn; the rest stays transparent (a key cap at the foot of its
  int bandBottom = 0;   // picture); both 0 for the whole picture
};

// Lines "PATH WIDTHxHEIGHT [cells=WxH] [style=box|solid|glow] [colour=RRGGBB] [band=TOP:BOTTOM]";
// "#" starts a comment line. Fails with a reason naming the line for anything else, for a format
// other than DDS or TGA, or for cells that do not divide the picture.
bool ParsePictureRecipes(std::string_view text, std::vector<PictureRecipe>& out,
                         std::string& error);

struct FontListEntry {
  std::string glyphTable;              // game path of the ".ufpt" file
  std::vector<std::string> pagePaths;  // game paths of the page images, one per colouring
  FontRecipe recipe;
};

// Lines "TABLE FONT-FILE PIXEL-SIZE OUTLINE PAGE=TOP:BOTTOM:OUTLINE...", colours as RRGGBB.
bool ParseFontList(std::string_view text, std::vector<FontListEntry>& out, std::string& error);

// True when the game path ends in the extension, compared without regard to case (".dds").
bool HasExtension(std::string_view path, std::string_view extension);

}  // namespace vantrel::assetgen
