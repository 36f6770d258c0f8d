// Parsing of the picture and font recipe lists.
#include "assetgen/recipe_lists.h"

#include <charconv>
#include <sstream>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {

namespace {

// Reads the picture and font lists, one entry to a line. ForEachLine splits each line into words
// and puts the line number before any reason a callback gives; ParsePictureRecipes and
// ParseFontList supply the callbacks. Entries gather in a local vector that replaces the caller's
// only when every line was accepted, so a failed parse leaves the old list as it was. ParseColour
// wants exactly six hex digits and leaves the top byte 0; it may store a value even when it
// returns false.
bool ParseColour(std::string_view text, uint32_t& colour) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), colour, 16);
  return text.size() == 6 && ec == std::errc() && end == text.data() + text.size();
}

// Splits the text into the words of its non-comment lines, calling `line` for each.
template <typename Handle>
bool ForEachLine(std::string_view text, std::string& error, Handle line) {
  std::istringstream lines{std::string(text)};
  std::string raw;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // file.
  for (int number = 1; std::getline(lines, raw); ++number) {
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // A # starts a comment only at the front of the first word; further along it belongs to an
    // ordinary word.
    if (w.empty() || w[0][0] == '#') continue;
    std::string reason;
    if (!line(w, reason)) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
  }
  return true;
}

// Splits the word at its first equals sign; without one, the whole word is the name and the value
// is empty. A malformed cells or colour value falls through to the "unknown option" reason, while
// band and style give reasons of their own.
bool ParsePictureOption(const std::string& word, PictureRecipe& p, std::string& reason) {
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const std::string_view value =
      equals == std::string::npos ? std::string_view() : std::string_view(word).substr(equals + 1);
  if (name == "cells" && ParseSize(value, p.cellWidth, p.cellHeight) && p.cellWidth > 0 &&
      p.cellHeight > 0) {
    return true;
  }
  if (name == "colour" && ParseColour(value, p.colour)) {
    // The added alpha also keeps an explicit 000000 apart from the plain 0 that
    // ParsePictureRecipes replaces with a colour made from the path.
    p.colour |= 0xFF000000u;
    return true;
  }
  if (name == "band") {
    const std::size_t colon = value.find(':');
    if (colon != std::string_view::npos && ParseInt(value.substr(0, colon), p.bandTop) &&
        ParseInt(value.substr(colon + 1), p.bandBottom) && p.bandTop < p.bandBottom) {
      return true;
    }
    // The comma assigns the reason and then returns false; the callbacks below use the same form.
    return reason = "band is TOP:BOTTOM with TOP below BOTTOM", false;
  }
  if (name == "style") {
    if (value == "box")
      p.style = PlainStyle::kBox;
    else if (value == "solid")
      p.style = PlainStyle::kSolid;
    else if (value == "glow")
      p.style = PlainStyle::kGlow;
    else
      return reason = "style is box, solid or glow", false;
    return true;
  }
  reason = "unknown option " + word;
  return false;
}

}  // namespace

// Only the path's letters are lowered, so the extension must be passed in lower case with its dot:
// ".dds" matches Run.DDS.
bool HasExtension(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) return false;
  const std::string_view end = path.substr(path.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char a = end[i] >= 'A' && end[i] <= 'Z' ? end[i] + 32 : end[i];
    if (a != extension[i]) return false;
  }
  return true;
}

bool ParsePictureRecipes(std::string_view text, std::vector<PictureRecipe>& out,
                         std::string& error) {
  std::vector<PictureRecipe> pictures;
  const bool ok =
      ForEachLine(text, error, [&](const std::vector<std::string>& w, std::string& reason) {
        PictureRecipe p;
        p.path = w[0];
        if (!HasExtension(p.path, ".dds") && !HasExtension(p.path, ".tga")) {
          return reason = "a picture is a .dds or a .tga", false;
        }
        if (w.size() < 2 || !ParseSize(w[1], p.width, p.height) || p.width <= 0 || p.height <= 0) {
          return reason = "expected PATH WIDTHxHEIGHT", false;
        }
        for (std::size_t i = 2; i < w.size(); ++i) {
          if (!ParsePictureOption(w[i], p, reason)) return false;
        }
        // A cell size of 0 means none was given and is skipped, which also avoids dividing by
        // zero. With cells of 16x16, a 64x32 picture passes and a 64x30 one fails, as 30 leaves
        // 14.
        if ((p.cellWidth && p.width % p.cellWidth) || (p.cellHeight && p.height % p.cellHeight)) {
          return reason = "cells must divide the picture", false;
        }
        // ParsePictureOption accepts a band only with its top less than its bottom, so checking
        // the two outer ends is enough.
        if (p.bandBottom > p.height || p.bandTop < 0)
          return reason = "band outside the picture", false;
        if (p.colour == 0) p.colour = ColourForName(p.path);
        pictures.push_back(p);
        return true;
      });
  if (ok) out = std::move(pictures);
  return ok;
}

bool ParseFontList(std::string_view text, std::vector<FontListEntry>& out, std::string& error) {
  std::vector<FontListEntry> fonts;
  const bool ok =
      ForEachLine(text, error, [&](const std::vector<std::string>& w, std::string& reason) {
        // Four fixed words and at least one page.
        if (w.size() < 5)
          return reason = "expected TABLE FONT SIZE OUTLINE PAGE=TOP:BOTTOM:OUTLINE", false;
        FontListEntry f;
        f.glyphTable = w[0];
        f.recipe.fontFile = w[1];
        // An outline of 0 is allowed, but a size of 0 is not.
        if (!ParseInt(w[2], f.recipe.pixelSize) || !ParseInt(w[3], f.recipe.outline) ||
            f.recipe.pixelSize <= 0 || f.recipe.outline < 0) {
          return reason = "malformed size or outline", false;
        }
        for (std::size_t i = 4; i < w.size(); ++i) {
          const std::size_t equals = w[i].find('=');
          const std::string colours = equals == std::string::npos ? "" : w[i].substr(equals + 1);
          PageColours page;
          // Three colours of 6 digits and two colons make 20 characters. The length is tested
          // first, so the fixed positions after it exist; a word without an equals sign has empty
          // colours and fails here too.
          if (colours.size() != 20 || colours[6] != ':' || colours[13] != ':' ||
              !ParseColour(std::string_view(colours).substr(0, 6), page.top) ||
              !ParseColour(std::string_view(colours).substr(7, 6), page.bottom) ||
              !ParseColour(std::string_view(colours).substr(14, 6), page.outline)) {
            return reason = "a page is PATH=RRGGBB:RRGGBB:RRGGBB", false;
          }
          // Paths and colours are added together, so the same index in both lists means the same
          // page.
          f.pagePaths.push_back(w[i].substr(0, equals));
          f.recipe.pages.push_back(page);
        }
        fonts.push_back(std::move(f));
        return true;
      });
  if (ok) out = std::move(fonts);
  return ok;
}

}  // namespace vantrel::assetgen
