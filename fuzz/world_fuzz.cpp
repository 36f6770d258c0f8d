// The world controller on hostile levels: a level record of any tile and gem codes (also codes no
// level uses), any world, any number of monsters, stepped for thousands of ticks with any input,
// drawn through the recording renderer with the game's own pictures and settings.
//
// The input: the world word, a monster count, a seed; then edits of the level (two words each:
// a cell of either layer and its code, a known code or, with the top bit, any code at all); a
// zero word ends the edits, and the remaining bytes are the controls held, one byte per 8 ticks.
#include <array>
#include <memory>

#include "audio/sound_system.h"
#include "fuzz_support.h"
#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/tile_codes.h"
#include "level/world_context.h"
#include "platform/log.h"
#include "platform/random.h"
#include "program_folder.h"
#include "progress/level_record.h"
#include "render/recording_backend.h"
#include "world/world.h"

namespace vantrel {
namespace {

constexpr int kTicks = 2000;         // per input
constexpr int kTicksPerControl = 8;  // one control byte is held this long
// The scan codes of the shipped controls: up, down, left, right, dig left, dig right, item, map.
constexpr std::array<int, 8> kKeys = {200, 208, 203, 205, 44, 45, 57, 50};

// The codes a level holds, so that most edits make something the world knows.
constexpr std::array<uint16_t, 32> kKnownCodes = {kTileEmpty,
                                                  kTileBlock,
                                                  kTileBlock2,
                                                  kTileConcrete,
                                                  kTileIce,
                                                  kTileFalseBlock,
                                                  kTileLadder,
                                                  kTileHiddenLadder,
                                                  kTileHBar,
                                                  kTileExit,
                                                  kTileLockedExit,
                                                  kTileHeroStart,
                                                  kTileTeleportInFirst,
                                                  kTileTeleportOutFirst,
                                                  13,
                                                  28,
                                                  kTileHoleOpen,
                                                  kTileHoleClosing,
                                                  kTileLadderAppearing,
                                                  kSpawnWalkerLeft,
                                                  kSpawnWalkerRight,
                                                  kSpawnSeekerLeft,
                                                  kSpawnSeekerRight,
                                                  kSpawnChaserFirst,
                                                  kSpawnChaserLast,
                                                  kRespawnPointFirst,
                                                  kRespawnPointLast,
                                                  kPickupKey,
                                                  kPickupTrap,
                                                  kPickupBomb,
                                                  kPickupFakeHero,
                                                  kBonusDropMarker};

class NoLoadingScreen : public LoadingStages {
 public:
  void ShowLoadingStage(int) override {}
};

struct Game {
  Game() {
    fuzz::LinkProgramFolder();
    log.Open("Vantrel.log");
    world = std::make_unique<World>(context);
  }
  platform::Log log;
  RecordingRenderer renderer{log};
  ShellState shell;
  GameState game;
  LevelGrids grids;
  ScriptedInputSource script;
  InputDevice input{script};
  SoundSystem sound;
  platform::GameRandom random{1};
  NoLoadingScreen loading;
  WorldContext context{shell, game, grids, renderer, input, sound, random, log, loading};
  std::unique_ptr<World> world;
  bool started = false;
};

// A walled floor with the hero on it, under the edits.
LevelRecord BaseLevel() {
  LevelRecord record;
  auto tile = [&record](int column, int row, uint16_t code) {
    record.words[StoredCellWord(kTileLayerWord, column, row)] = code;
  };
  for (int column = 0; column < 20; ++column) tile(column, 10, kTileBlock);
  tile(2, 9, kTileHeroStart);
  tile(10, 9, kTileExit);
  record.words[StoredCellWord(kGemLayerWord, 5, 9)] = kGemFirst;
  return record;
}

}  // namespace
}  // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  static Game g;
  fuzz::ByteCursor cursor(data, size);

  LevelRecord record = BaseLevel();
  record.words[kWorldWord] = cursor.Word();
  const int monsters = cursor.Byte();
  g.random.Seed(cursor.Word());
  for (int i = 0; i < monsters; ++i) {
    const int column = static_cast<int>(g.random.Next() % kColumns);
    const int row = static_cast<int>(g.random.Next() % kRows);
    const uint16_t code = static_cast<uint16_t>(i % 3 == 0 ? kSpawnWalkerLeft + g.random.Next() % 4
                                                           : kSpawnChaserFirst + i % 10);
    record.words[StoredCellWord(kTileLayerWord, column, row)] = code;
  }
  for (uint16_t cell = cursor.Word(); cell != 0 && !cursor.Empty(); cell = cursor.Word()) {
    const uint16_t value = cursor.Word();
    const uint16_t code = (value & 0x8000) ? static_cast<uint16_t>(value & 0x7FFF)
                                           : kKnownCodes[value % kKnownCodes.size()];
    const std::size_t index = cell % (2 * kCells);
    const bool gemLayer = index >= kCells;
    const int column = static_cast<int>(index % kCells) / kRows;
    const int row = static_cast<int>(index % kCells) % kRows;
    const uint16_t stored =
        gemLayer && !(value & 0x8000) ? static_cast<uint16_t>(kGemFirst + value % kGemKinds) : code;
    record.words[StoredCellWord(gemLayer ? kGemLayerWord : kTileLayerWord, column, row)] = stored;
  }

  // What the shell does at a level start, from the pack record on.
  const int world = WorldOf(record);
  g.game = GameState{};
  g.shell.KidsMode = (monsters & 1) != 0;
  LoadLevelGrids(g.grids, TileLayer(record), GemLayer(record));
  PrepareLevel(g.grids, g.random);
  if (!g.started) {
    g.shell.CurrentWorld = world;
    g.world->Init();
    g.started = true;
  } else {
    if (world != g.shell.CurrentWorld) {
      g.shell.CurrentWorld = world;
      g.world->Assets().ReleaseWorldSprites();
      g.world->Assets().LoadWorldSprites();
    }
    g.world->Restart();
  }

  const std::string_view controls = cursor.Rest();
  for (int tick = 0; tick < kTicks && !g.game.GameOver; ++tick) {
    const uint8_t held =
        controls.empty()
            ? 0
            : static_cast<uint8_t>(controls[(tick / kTicksPerControl) % controls.size()]);
    g.script.ReleaseAllKeys();
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      if (held & (1u << k)) g.script.PressKey(kKeys[k]);
    }
    // Now and then a long frame, cut into steps as the game cuts a slow frame.
    g.shell.FrameStep = (held == 0xFF) ? 3.5 : 1.0;
    g.world->Update();
    if (tick % 64 == 0) {
      for (int layer = 0; layer < 3; ++layer) g.world->RenderLayer(layer);
      g.renderer.Recording().ClearCommands();
    }
    if (g.game.LevelWon) break;
  }
  return 0;
}
