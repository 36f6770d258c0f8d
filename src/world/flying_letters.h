// The flying-letter hint messages: a text whose letters drop into the middle of the screen,
// bounce, rest, drift upward and then burst apart and fly off, one message at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/game_object.h"
#include "render/trail_state.h"
#include "world/world_messages.h"

namespace vantrel {

class BitmapFont;
struct GlyphPlacement;
struct WorldContext;

// The state of one letter is its flags: arriving (falling onto its line and bouncing), resting
// until the world releases it, rising while its hold clock runs, and flying off once the hold
// time is up. Update moves it by the world step; the world draws it through FlyingLetters.
class MessageLetter : public GameObject {
 public:
  // How a letter starts: where its glyph was laid out and how it will fly off.
  struct Launch {
    double startY = 0;            // screen pixels: where the drop starts
    int direction = 0;            // degrees 0..359: the flight direction
    double speed = 0;             // pixels per tick along it
    double spin = 0;              // radians per tick
    double growth = 0;            // scale per tick
    int holdTime = 0;             // ticks from release to flying off
    bool firstOfMessage = false;  // only the first letter sounds when the message bursts
  };

  MessageLetter(WorldContext& context, const BitmapFont& font, const GlyphPlacement& glyph,
                const Launch& launch);

  // One world step of StepTicks; a step of length 0 changes nothing.
  void Update() override;
  // The world draws letters itself, through Draw.
  void Render() override {}
  // Flying: the glyph turned and scaled, smoothly sampled. Otherwise with its fading trail,
  // which ages by `frameStep` ticks.
  void Draw(double frameStep);

  bool Arriving() const { return arrivingX || arrivingY; }

  const BitmapFont* font;
  int32_t glyph[4];  // the glyph's cell on the font page
  double targetX;
  double targetY;
  double x;
  double y;
  double vy = 15;  // pixels per tick, downward
  bool arrivingX = true;
  bool arrivingY = true;
  bool released = false;
  bool flying = false;
  bool soundPlayed;
  double holdClock = 0;  // ticks since release
  int holdTime;
  int direction;
  double flightVx;
  double flightVy;
  double gravity = 0.25;  // added to flightVy per tick
  double angle = 0;       // radians
  double spin;
  double scale = 1;
  double growth;
  double opacity = 255;
  TrailState trail;

 private:
  void Fly(double dt);
  void Arrive(double dt);

  WorldContext& context_;
};

// A message waiting for the letters on screen to fly off.
struct PendingMessage {
  std::u16string text;
  double x = 0;
  double y = 0;
};

// Owns the letters on screen and the messages waiting (the world's lists 14 and 15).
class FlyingLetters : public WorldMessages {
 public:
  static constexpr int kHoldTime = 210;  // ticks every message rests before it bursts

  // `font` is the message font: its page holds the glyphs. Both must outlive the letters.
  FlyingLetters(WorldContext& context, const BitmapFont& font);

  // Nothing while the level is won or the game is over; queued while letters are on screen;
  // otherwise one letter per glyph of the text laid out centred on (x, y), and the appear sound
  // while a life is left.
  void ShowMessage(const std::u16string& text, double x, double y, int holdTime) override;
  // Once per world step: drops the finished letters, moves the others, releases them all once
  // every letter rests (not after the level is won or the game is over), and shows the next
  // waiting message when the screen is clear.
  void UpdateMessages() override;
  // In the drawing pass, in creation order.
  void DrawLetters() override;
  void Clear() override;

  const ObjectList<MessageLetter>& Letters() const { return letters_; }
  const std::vector<PendingMessage>& Pending() const { return pending_; }

 private:
  bool Frozen() const;

  WorldContext& context_;
  const BitmapFont& font_;
  ObjectList<MessageLetter> letters_;
  std::vector<PendingMessage> pending_;
};

}  // namespace vantrel
