// A level's proof as a replay: pointing a won run at the pack that holds its level, and playing it
// there with the game's fast replay checker to see that it still wins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "editor/level_document.h"
#include "editor/pack_document.h"

namespace vantrel::editor {

// A pack file as a replay's pack line names it: relative to the program folder (the current
// one) when it lies inside it, so that the proof plays in any copy of the game.
std::string ReplayPackPath(const std::filesystem::path& file);

// FNV-1a, 64 bits: the hash a replay's data line gives a file's bytes.
uint64_t HashBytes(std::string_view bytes);

// `replay` as if it had been recorded on level `level` (from 0) of the pack `packPath` (as the
// replay's pack line names it) whose bytes hash to `packHash`: its pack and start lines name
// that pack, its data lines list that pack in place of any other, and a run that began at a
// level entry begins with `extraLives` more lives. The frames are kept byte for byte. Empty,
// with `error`, when `replay` is not a replay that ends in a win.
std::string PointProofAt(std::string_view replay, const std::string& packPath, uint64_t packHash,
                         int level, int extraLives, std::string& error);

// Plays a replay file with the game's fast checker and returns the program's exit status (0: it
// ended as recorded).
using ReplayChecker = std::function<int(const std::string& replayFile)>;

// True when `proof` still wins `level`: the level is written alone into a pack in `scratch`,
// the proof pointed at it and played by `check`. False with `why` for the player otherwise.
bool ProofStillWins(const std::string& proof, const LevelDocument& level, uint32_t packReserved,
                    const std::filesystem::path& scratch, const ReplayChecker& check,
                    std::string& why);

// Each proven level's proof names `packFile` (the pack's bytes as `pack` gives them) and the
// level's place in it; an unproven one is left as it is.
void PointProofs(PackDocument& pack, const std::filesystem::path& packFile);

// A replay that ends in a win and lists a pack with these bytes' hash among its data.
bool RecordedOnPack(std::string_view replay, uint64_t packHash);

// The solutions that come with the game for the shipped pack `packFile`, as the proofs of the
// levels of `pack` (read from that file): a level whose solution was recorded on other bytes
// gets none.
void TakeShippedSolutions(const std::filesystem::path& packFile, PackDocument& pack);

}  // namespace vantrel::editor
