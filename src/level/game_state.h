// The running game's level-wide state, shared by the world, its objects, the level map and the
// in-game interface.
#pragma once

#include "level/hole_record.h"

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
  int ChaseTargetColumn = 0;
  int ChaseTargetRow = 0;      // the target's body row
  bool TargetIsDecoy = false;  // the target is the first fake hero, not the hero
  bool HeroDying = false;      // monsters stand still while the hero dies ...
  bool HeroInExit = false;     // ... and once it has reached the exit
  bool HeroNotMoved = false;   // ... and from its placing until its first move

  HoleList Holes;  // every hole of the level, in the order they were made

  bool GemPulse = false;  // set whenever a gem is taken: the status panel's gem count pulses

  // Bonus drops: a life bonus comes after LevelsBeforeLife level starts and DropsBeforeLife
  // more drops; ForceLife (a cheat) makes the next eligible drop a life.
  int LevelsBeforeLife = 0;
  int DropsBeforeLife = 0;
  int LevelsSinceLife = 0;
  bool ForceLife = false;

  double StepTicks = 0;      // length of the world step being run, at most one tick
  bool DrawingPass = false;  // Render draws (true) or only advances animations (false)
};

}  // namespace vantrel
