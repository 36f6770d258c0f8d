// What each generation step reads and writes.
#include "assetgen/generation_steps.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "assetgen/art/art_registry.h"
#include "assetgen/art/icon_art.h"
#include "assetgen/art/menu_art.h"
#include "assetgen/font_baker.h"
#include "assetgen/glyph_table_writer.h"
#include "assetgen/image_writers.h"
#include "assetgen/ini_merge.h"
#include "assetgen/pack_cards.h"
#include "assetgen/plain_art.h"
#include "assetgen/recipe_lists.h"
#include "assetgen/sound_assets.h"
#include "assetgen/sprite_declarations.h"
#include "assetgen/text_fields.h"
#include "assetgen/unicode_ini_writer.h"

namespace vantrel::assetgen {

namespace fs = std::filesystem;

namespace {

// Runs one named generation step, turning the source files under the data folder into the files
// the game loads. RunStep picks the function for the name. Steps that read sources do so through
// the context, parse or draw in memory and write through its output; the sound and music steps
// receive the output alone. A step stops at its first failure and returns false with a reason in
// error, while files written before that stay written. The config and sprites steps read the same
// sprites.txt, so animation keys and sheets come from one set of declarations.
constexpr char kConfigFolder[] = "Data\\Config\\";

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Reads through context.sources rather than opening the file directly, and puts the path in the
// error so that callers can pass it on unchanged.
bool ReadSource(const GenerationContext& context, const fs::path& file, std::string& text,
                std::string& error) {
  if (context.sources.Read(file, text)) return true;
  error = "cannot read " + file.string();
  return false;
}

// The files of a data folder with one extension, in name order so that runs are alike.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  // With an error code, a folder that is missing or cannot be opened gives an empty list instead
  // of an exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // Subfolders are not searched, and the extension is compared exactly, with its dot and its
    // case.
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Reads and parses one recipe list of data/, naming the file in a parse error.
template <typename Parse, typename List>
bool ReadList(const GenerationContext& context, const char* name, Parse parse, List& list,
              std::string& error) {
  const fs::path file = context.data / name;
  std::string text;
  if (!ReadSource(context, file, text, error)) return false;
  if (!parse(text, list, error)) {
    // The parser's own message does not know the file, so its path is put in front here.
    error = file.string() + " " + error;
    return false;
  }
  return true;
}

bool LoadSprites(const GenerationContext& context, std::vector<SpriteDeclaration>& sprites,
                 std::string& error) {
  return ReadList(context, "sprites.txt", ParseSpriteDeclarations, sprites, error);
}

bool WriteImage(const GenerationContext& context, const std::string& path, const Image& image,
                std::string& error) {
  // The path's extension decides the format: ".dds" gives a DDS file and anything else a TGA.
  const bool dds = HasExtension(path, ".dds");
  return context.output.Write(path, dds ? EncodeDds(image) : EncodeTga(image), error);
}

// The animation keys of every declaration, grouped by INI file (lower case) and section.
std::map<std::string, std::vector<GeneratedKeys>> KeysByFile(
    const std::vector<SpriteDeclaration>& sprites) {
  std::map<std::string, std::vector<GeneratedKeys>> files;
  for (const SpriteDeclaration& sprite : sprites) {
    // A sprite without an INI file adds no keys, though GenerateSheets still draws its images.
    if (sprite.iniFile.empty()) continue;
    std::vector<GeneratedKeys>& sections = files[Lower(sprite.iniFile)];
    // Sections match without regard to case, so several sprites can add to one section. The
    // spelling of the first sprite is the one kept.
    auto section = std::find_if(sections.begin(), sections.end(), [&](const GeneratedKeys& g) {
      return Lower(g.section) == Lower(sprite.section);
    });
    if (section == sections.end()) {
      sections.push_back({sprite.section, {}});
      // Adding to the vector may move its elements, so the iterator is taken afresh.
      section = sections.end() - 1;
    }
    for (auto& key : AnimationKeys(sprite)) section->keys.push_back(std::move(key));
  }
  return files;
}

// Merges the generated animation keys into each INI file of data/config and writes the results. A
// file that no sprite names goes through the same merge with an empty list.
bool GenerateConfig(const GenerationContext& context, std::string& error) {
  std::vector<SpriteDeclaration> sprites;
  if (!LoadSprites(context, sprites, error)) return false;
  std::map<std::string, std::vector<GeneratedKeys>> keys = KeysByFile(sprites);
  for (const fs::path& file : FilesOf(context.data / "config", ".ini")) {
    std::string source, merged;
    if (!ReadSource(context, file, source, error)) return false;
    const std::string name = file.filename().string();
    auto generated = keys.find(Lower(name));
    const std::vector<GeneratedKeys> none;
    if (!MergeIniFile(source, generated == keys.end() ? none : generated->second, merged, error)) {
      error = file.string() + ": " + error;
      return false;
    }
    // Removed once merged, so whatever remains after the loop belongs to INI files that were not
    // found. This has to follow the merge, which still reads the entry.
    if (generated != keys.end()) keys.erase(generated);
    if (!context.output.Write(kConfigFolder + name, Bytes(merged), error)) return false;
  }
  // Catches a misspelt iniFile in sprites.txt, whose keys would otherwise vanish silently. The
  // message shows the name in lower case, as the map stores it.
  if (!keys.empty()) {
    error = "sprites.txt names " + keys.begin()->first + ", which data/config does not hold";
    return false;
  }
  return true;
}

bool GenerateTexts(const GenerationContext& context, std::string& error) {
  for (const fs::path& file : FilesOf(context.data / "text", ".txt")) {
    std::string source;
    std::vector<uint8_t> bytes;
    if (!ReadSource(context, file, source, error)) return false;
    if (!EncodeUnicodeIni(source, bytes, error)) {
      error = file.string() + " " + error;
      return false;
    }
    // Texts land in the same folder as the config step's files, so a text and an INI file with the
    // same stem would be written to the same path.
    const std::string name = file.stem().string() + ".ini";
    if (!context.output.Write(kConfigFolder + name, bytes, error)) return false;
  }
  return true;
}

bool GenerateSheets(const GenerationContext& context, std::string& error) {
  std::vector<SpriteDeclaration> sprites;
  if (!LoadSprites(context, sprites, error)) return false;
  std::set<std::string> drawn;  // one image may serve several descriptors of the same layout
  for (const SpriteDeclaration& sprite : sprites) {
    for (const std::string& path : sprite.images) {
      // Paths are compared in lower case. The first declaration naming an image sets the layout it
      // is drawn with and the spelling of its path; later ones are skipped.
      if (!drawn.insert(Lower(path)).second) continue;
      const SheetDrawer art = FindSheetArt(path);
      // Without a registered drawer, a plain sheet stands in, with a colour derived from the path.
      const Image image = art ? art(sprite, path) : DrawPlainSheet(sprite, ColourForName(path));
      if (!WriteImage(context, path, image, error)) {
        return false;
      }
    }
  }
  return true;
}

Image DrawPicture(const PictureRecipe& p) {
  if (const PictureDrawer art = FindPictureArt(p.path)) return art(p);
  // A bandBottom of zero means that the plain picture fills the whole image.
  if (p.bandBottom == 0) {
    return DrawPlainPicture(p.width, p.height, p.cellWidth, p.cellHeight, p.style, p.colour);
  }
  const Image band =
      DrawPlainPicture(p.width, p.bandBottom - p.bandTop, p.cellWidth, 0, p.style, p.colour);
  Image image(p.width, p.height);
  // The band is as wide as the image and rows are stored one after another, so a single copy
  // places it. With a width of 640 and a band from 100 to 140, 40 rows go in at pixel 64000. The
  // band must end within the image's height.
  std::copy(band.pixels.begin(), band.pixels.end(),
            image.pixels.begin() + std::ptrdiff_t(p.bandTop) * p.width);
  return image;
}

bool GeneratePictures(const GenerationContext& context, std::string& error) {
  std::vector<PictureRecipe> pictures;
  if (!ReadList(context, "pictures.txt", ParsePictureRecipes, pictures, error)) return false;
  // Pictures are drawn and written one by one, so no more than one recipe's picture is held at a
  // time.
  for (const PictureRecipe& p : pictures) {
    if (!WriteImage(context, p.path, DrawPicture(p), error)) return false;
  }
  return true;
}

bool GenerateFonts(const GenerationContext& context, std::string& error) {
  std::vector<FontListEntry> fonts;
  if (!ReadList(context, "fonts.txt", ParseFontList, fonts, error)) return false;
  for (const FontListEntry& font : fonts) {
    // BakeFont lets FreeType open the font itself, so the file never passes through sources.Read
    // and is named to the sources here.
    context.sources.Note(font.recipe.fontFile);
    BakedFont baked;
    if (!BakeFont(font.recipe, baked, error)) return false;
    if (!context.output.Write(font.glyphTable, EncodeGlyphTable(baked.table), error)) return false;
    // Paths and baked pages are matched by index, so the list must not give more paths than the
    // recipe has page colours.
    for (std::size_t i = 0; i < font.pagePaths.size(); ++i) {
      if (!WriteImage(context, font.pagePaths[i], baked.pages[i], error)) return false;
    }
  }
  return true;
}

// The folders of a data folder, in name order: the order the game lists the packs in.
std::vector<fs::path> FoldersOf(const fs::path& folder) {
  std::vector<fs::path> folders;
  // As in FilesOf, a category folder that does not exist simply yields no packs.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// Each pack source folder with levels becomes packs\<category>\<folder>.lpk; its card goes
// beside it with the extension "dds", where the level selection looks for it, and the card's name
// as UTF-8 text with the extension "name".
bool GeneratePackCards(const GenerationContext& context, std::string& error) {
  for (const char* category : {"kids", "standard"}) {
    // Starts again at 0 in each category and counts just the packs that get a card. If the second
    // of three folders holds no levels, the first and third are numbered 0 and 1.
    int number = 0;
    for (const fs::path& pack : FoldersOf(context.data / "packs" / category)) {
      const std::vector<fs::path> levels = FilesOf(pack, ".lvl");
      if (levels.empty()) continue;  // no pack file is made from it either
      std::string readme, level;
      // The README is optional: without one the facts are read with an empty text, but one that
      // exists and cannot be read stops the step.
      if (fs::exists(pack / "README.md") &&
          !ReadSource(context, pack / "README.md", readme, error)) {
        return false;
      }
      // The first level in name order speaks for the whole pack when the facts are gathered.
      if (!ReadSource(context, levels.front(), level, error)) return false;
      const std::string folder = pack.filename().string();
      const PackCardFacts facts = ReadPackCardFacts(folder, readme, level);
      const Image card = DrawPackCard(facts.name, number, category[0] == 'k', facts.world,
                                      kPackCardWidth, kPackCardHeight);
      const std::string path = std::string("packs\\") + category + "\\" + folder + ".dds";
      if (!WriteImage(context, path, card, error)) return false;
      // The name on the card, as text for the editor's pack list.
      const std::string namePath = std::string("packs\\") + category + "\\" + folder + ".name";
      // The bytes of the name alone, with no line break or terminator added.
      const std::vector<uint8_t> name(facts.name.begin(), facts.name.end());
      if (!context.output.Write(namePath, name, error)) return false;
      ++number;
    }
  }
  return true;
}

// The desktop icon at every size of the icon theme, in the theme's own folder layout.
bool GenerateIcons(const GenerationContext& context, std::string& error) {
  for (const int size : kIconSizes) {
    const std::vector<uint8_t> png = IconPng(size);
    const std::string side = std::to_string(size);
    // A size of 48, for instance, goes to hicolor\48x48\apps\vantrel.png.
    const std::string path = "hicolor\\" + side + "x" + side + "\\apps\\vantrel.png";
    // An empty result is how IconPng reports failure, as it has no error text of its own.
    if (png.empty()) {
      error = "cannot encode " + path;
      return false;
    }
    if (!context.output.Write(path, png, error)) return false;
  }
  return true;
}

}  // namespace

// Text for the error message of RunStep. The list is kept by hand, so a step added there must be
// added here too.
const char* StepNames() {
  return "config, texts, sprites, pictures, fonts, sounds, music, packcards, icons";
}

// Names must match exactly, including case. An unknown one does no work and fails with the list of
// known steps.
bool RunStep(std::string_view step, const GenerationContext& context, std::string& error) {
  if (step == "config") return GenerateConfig(context, error);
  if (step == "texts") return GenerateTexts(context, error);
  if (step == "sprites") return GenerateSheets(context, error);
  if (step == "pictures") return GeneratePictures(context, error);
  if (step == "fonts") return GenerateFonts(context, error);
  if (step == "sounds") return GenerateSoundEffects(context.output, error);
  if (step == "music") return GenerateMusic(context.output, error);
  if (step == "packcards") return GeneratePackCards(context, error);
  if (step == "icons") return GenerateIcons(context, error);
  error = "unknown step " + std::string(step) + " (known: " + StepNames() + ")";
  return false;
}

}  // namespace vantrel::assetgen
