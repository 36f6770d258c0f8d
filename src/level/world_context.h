// Everything the world and its objects work with, handed to each by reference when it is built.
#pragma once

namespace platform {
class GameRandom;
class Log;
}  // namespace platform

namespace vantrel {

class InputDevice;
class LoadingStages;
class Renderer;
class SoundSystem;
struct GameState;
struct LevelGrids;
struct ShellState;

struct WorldContext {
  ShellState& shell;
  GameState& game;
  LevelGrids& grids;
  Renderer& renderer;
  InputDevice& input;
  SoundSystem& sound;
  platform::GameRandom& random;  // the one generator of every game-logic choice
  platform::Log& log;
  LoadingStages& loading;
};

}  // namespace vantrel
