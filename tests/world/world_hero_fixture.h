// What the hero tests share: a world whose controls come from a script, with the arrow keys, Z
// and X bound, and a hero given round numbers to move by.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "input/input_device.h"
#include "input/scripted_input_source.h"
#include "level/game_state.h"
#include "world/world_fixture.h"

namespace vantrel::testing {

// Scan codes of the keys the tests bind.
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyUp = 200;
constexpr int kKeyDown = 208;
constexpr int kKeyDigLeft = 44;   // Z
constexpr int kKeyDigRight = 45;  // X
constexpr int kKeyUseItem = 57;   // space

class HeroTest : public ::testing::Test {
 protected:
  HeroTest() {
    std::filesystem::create_directories("Data/Config");
    std::ofstream("Data/Config/Controls.ini")
        << "[CONTROLS]\nLeft=203\nRight=205\nUp=200\nDown=208\nDigLeft=44\nDigRight=45\n"
           "UseItem=57\nMap=-1\nAltUp=-1\nAltDown=-1\nAltLeft=-1\nAltRight=-1\nAltDigLeft=-1\n"
           "AltDigRight=-1\nAltUseItem=-1\nAltMap=-1\nJoyDigLeft=0\nJoyDigRight=1\nJoyUseItem=2\n";
    WorldParts parts;
    auto recording = std::make_unique<RecordingEffects>();
    effects = recording.get();
    parts.effects = std::move(recording);
    world = std::make_unique<World>(context, std::move(parts));
  }

  // Starts the level with the hero already appeared, standing where 'P' is.
  void Start(const std::vector<std::string>& tiles, const std::vector<std::string>& gems = {}) {
    LoadFixtureLevel(rec.grids, rec.random, tiles, gems);
    ASSERT_EQ(world->Init(), 0);
    Hero& h = hero();
    h.Appearing = false;
    h.InputLocked = false;
    h.Params.Height = h.Height = 20;
    h.Params.CollideRect_Width = 20;
    h.Params.CollideRect_Height = 36;
    h.Params.vx_run_ground = 2;
    h.Params.vx_run_ice = 4;
    h.Params.vy_climbup = 2;
    h.Params.vy_climbdown = 2;
    h.Params.vy_maxfall = 6;
    h.Params.vy_fall = 0.5;
    h.Params.vy_startfall = 0.5;
    h.SetPosition(h.x, h.posy_ground);
    // Digs of 7 frames at half a frame per tick: 14 ticks, the hole after frame 3.
    Animation dig;
    dig.frameCount = 7;
    dig.speed = 0.5;
    for (HeroDig which : {HeroDig::kGround, HeroDig::kLadder, HeroDig::kHBar}) {
      h.SetDigAnimation(which, dig);
    }
  }
  void Frame(double ticks) {
    rec.shell.FrameStep = ticks;
    world->Update();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Frame(1);
  }
  // Holds `key` alone for `count` ticks, then lets go.
  void Hold(int key, int count) {
    script.PressKey(key);
    Ticks(count);
    script.ReleaseKey(key);
  }
  // The hero standing centred in the cell, feet on its floor line.
  void HeroTo(int column, int row) { hero().SetPosition(column * 40 + 20, row * 40 + 40); }
  int LevelCode(int column, int row) const { return rec.grids.Level[CellIndex(column, row)]; }
  Hero& hero() { return *world->GetHero(); }
  WorldLists& lists() { return world->MutableLists(); }

  EmptyFolder folder;
  RecordingContext rec;
  ScriptedInputSource script;
  InputDevice input{script};
  WorldContext context{rec.shell, rec.game,   rec.grids, rec.renderer, input,
                       rec.sound, rec.random, rec.log,   rec.loading};
  RecordingEffects* effects = nullptr;
  std::unique_ptr<World> world;
};

}  // namespace vantrel::testing
