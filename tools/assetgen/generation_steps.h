// The generator's steps, one per group of outputs, each reading only the sources it needs so
// that the build reruns a step only when one of them changes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "assetgen/output_folder.h"

namespace vantrel::assetgen {

struct GenerationContext {
  std::filesystem::path data;  // the repository's data/ folder
  OutputFolder& output;
  SourceLog& sources;
};

// config:  data/config/*.ini with the animation keys of data/sprites.txt -> Data\Config\*.ini
// texts:   data/text/*.txt -> the UTF-16 Data\Config\<name>.ini
// sprites: the sheets of data/sprites.txt
// pictures: the plain pictures of data/pictures.txt
// fonts:   the fonts of data/fonts.txt
// sounds:  every sound effect, synthesised (the recipes are code, so no source is read)
// music:   every music track, composed the same way
// packcards: the card of each level pack of data/packs, beside the pack in packs\<category>
// icons:   the desktop icon, hicolor\<N>x<N>\apps\vantrel.png (for the icon theme, not the game)
// Each fails with a reason naming the source and line at fault.
bool RunStep(std::string_view step, const GenerationContext& context, std::string& error);

// The names RunStep knows, for the usage message.
const char* StepNames();

}  // namespace vantrel::assetgen
