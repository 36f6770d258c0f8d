// The running game's level-wide state, shared by the world, its objects, the level map and the
// in-game interface.
#pragma once

namespace vantrel {

struct GameState {
  int Score = 0;  // kept across levels and restarts; the menu zeroes it when a game starts
  int GemsLeft = 0;
  int HeldItem = 0;  // item code the hero carries (269, 271 or 272), 0 for none
  bool LevelWon = false;
  bool GameOver = false;
  bool GiveUpRequest = false;  // the interface asks the hero to die at once
  bool Invulnerable = false;   // a cheat: monsters do not kill the hero

  double CameraX = 0;  // world pixels: top-left corner of the view
  double CameraY = 0;
  int CameraTargetX = 0;
  int CameraTargetY = 0;
  double HeroScreenOffsetX = 0;  // the hero's offset from the view centre (400, 300)
  double HeroScreenOffsetY = 0;
  double FadePercent = 100;  // 0..100: world layer 2 ends with a veil of 255 - 2.55 * this

  double ChaseTargetX = 0;  // world pixels: the point the chasing monsters head for
  double ChaseTargetY = 0;

  double StepTicks = 0;  // length of the world step being run, at most one tick
  bool DrawingPass = false;  // Render draws (true) or only advances animations (false)
};

}  // namespace vantrel
