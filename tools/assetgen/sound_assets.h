// The game's sound files: every effect and track rendered, finished (levels, fades, no offset)
// and encoded as Ogg Vorbis, several at once, always to the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/output_folder.h"
#include "assetgen/sound_effects_recipes.h"
#include "assetgen/sound_synth.h"

namespace vantrel::assetgen {

struct SoundFile {
  std::string path;  // the game path
  SoundRole role;
  std::vector<uint8_t> bytes;   // the Ogg Vorbis file
  synth::Measurement measured;  // of the finished samples, before encoding
};

// Renders the effects (or the music tracks) on up to `threads` threads; the files come back in
// recipe order and do not depend on the number of threads. Fails with a reason naming the file.
bool MakeEffectFiles(int threads, std::vector<SoundFile>& files, std::string& error);
bool MakeMusicFiles(int threads, std::vector<SoundFile>& files, std::string& error);

// The threads a generation step uses: the machine's cores, at most 8.
int SoundThreads();

// The generation steps: every effect, and every track, written into the program folder.
bool GenerateSoundEffects(OutputFolder& output, std::string& error);
bool GenerateMusic(OutputFolder& output, std::string& error);

}  // namespace vantrel::assetgen
