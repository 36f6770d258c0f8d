// The letters' motion, the message queue and the letters' drawing.
#include "world/flying_letters.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_system.h"
#include "effects/trig_tables.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"

namespace vantrel {

namespace {

constexpr double kDropSpeed = 15;       // pixels per tick: a letter's fastest fall
constexpr double kDropGravity = 0.6;    // per tick, while falling onto the line
constexpr double kBounce = 2.0 / 3.0;   // of the speed kept by a bounce
constexpr double kRestSpeed = -3;       // a bounce slower than this ends the arrival
constexpr double kRiseSpeed = 0.4;      // pixels per tick while the hold clock runs
constexpr double kMaxFlightFall = 40;   // pixels per tick
constexpr double kGravityGrowth = 0.8;  // per tick, once a flying letter falls
constexpr double kFlightDrag = 0.005;   // pixels per tick per tick off the sideways speed
constexpr double kFlightSink = 0.1;     // per tick
constexpr double kFlightSinkLimit = 6;  // pixels per tick
constexpr double kLeftEdge = -50;       // screen pixels: past these a letter is gone
constexpr double kRightEdge = 850;
constexpr double kTopEdge = -50;
constexpr double kBottomEdge = 650;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// Moves `value` toward 0 by `amount` without passing it.
double TowardZero(double value, double amount) {
  if (value > 0) return std::max(0.0, value - amount);
  if (value < 0) return std::min(0.0, value + amount);
  return value;
}

// How the i-th of `count` characters starts: the directions fan out over half a circle from
// straight left, so the message bursts upward and to both sides.
MessageLetter::Launch NextLaunch(platform::GameRandom& random, int index, int count, int holdTime) {
  MessageLetter::Launch launch;
  launch.startY = 200 - random.Next() % 400;
  int direction = 180 + index * (180 / count) + random.Next() % 30 - 15;
  if (direction > 359) direction %= 359;
  launch.direction = direction;
  launch.speed = (random.Next() % 21 + 140) * 0.1;
  launch.spin = (random.Next() % 30 - 15) * 0.002;
  if (random.Next() % 2 == 0) launch.spin = -launch.spin;
  launch.growth = (random.Next() % 3 + 1) / 150.0;
  launch.holdTime = holdTime;
  launch.firstOfMessage = index == 0;
  return launch;
}

}  // namespace

MessageLetter::MessageLetter(WorldContext& context, const BitmapFont& font,
                             const GlyphPlacement& placement, const Launch& launch)
    : font(&font),
      glyph{placement.cell[0], placement.cell[1], placement.cell[2], placement.cell[3]},
      targetX(placement.x),
      targetY(placement.y),
      x(placement.x),
      y(launch.startY),
      soundPlayed(!launch.firstOfMessage),
      holdTime(launch.holdTime),
      direction(launch.direction),
      flightVx(launch.speed * CosTable()[launch.direction]),
      flightVy(launch.speed * SinTable()[launch.direction]),
      spin(launch.spin),
      growth(launch.growth),
      context_(context) {}

void MessageLetter::Update() {
  const double dt = context_.game.StepTicks;
  if (dt == 0) return;
  if (holdClock >= holdTime) {
    Fly(dt);
  } else {
    Arrive(dt);
  }
}

void MessageLetter::Fly(double dt) {
  flying = true;
  x += flightVx * dt;
  if (flightVy < kMaxFlightFall) {
    flightVy += gravity * dt;
    if (flightVy > 0) gravity += kGravityGrowth * dt;
  }
  flightVy = std::min(flightVy, kMaxFlightFall);
  y += flightVy * dt;
  angle += spin * dt;
  scale = std::max(0.0, scale + growth * dt);
  flightVx = TowardZero(flightVx, kFlightDrag * dt);
  flightVy = std::min(flightVy + kFlightSink * dt, kFlightSinkLimit);
  if (x > kRightEdge || x < kLeftEdge || y > kBottomEdge || y < kTopEdge || scale <= 0 ||
      opacity <= 0) {
    MarkDead();
  }
  if (!soundPlayed) {
    context_.sound.PlayEffect(SoundEffect::kHintsExplode, false, 0, kCentredPanDivisor, true);
    soundPlayed = true;
  }
}

void MessageLetter::Arrive(double dt) {
  if (arrivingX) {
    // Letters fall straight down onto their place, so this ends at once.
    x = targetX;
    arrivingX = false;
  }
  if (arrivingY) {
    if (vy < kDropSpeed) vy = std::min(vy + kDropGravity * dt, kDropSpeed);
    y += vy * dt;
    if (y >= targetY) {
      y = targetY;
      vy = -kBounce * vy;
      if (vy > kRestSpeed) arrivingY = false;
    }
  }
  if (!Arriving() && released) {
    holdClock += dt;
    y -= kRiseSpeed * dt;
  }
}

void MessageLetter::Draw(double frameStep) {
  Renderer& renderer = context_.renderer;
  const Texture& page = font->Page();
  const float scales[2] = {static_cast<float>(scale), static_cast<float>(scale)};
  const auto rotation = static_cast<float>(angle);
  if (flying) {
    renderer.DrawSprite(page, x, y, 0, 1, kOpaqueWhite, nullptr, glyph, scales, nullptr, rotation,
                        1);
    return;
  }
  renderer.DrawTrailSprite(page, x, y, 0, 1, kOpaqueWhite, nullptr, glyph, scales, nullptr,
                           rotation, 0, nullptr, trail, frameStep);
}

FlyingLetters::FlyingLetters(WorldContext& context, const BitmapFont& font)
    : context_(context), font_(font) {}

bool FlyingLetters::Frozen() const {
  return context_.game.LevelWon || context_.game.GameOver;
}

void FlyingLetters::ShowMessage(const std::u16string& text, double x, double y, int holdTime) {
  if (Frozen()) return;
  if (!letters_.empty()) {
    pending_.push_back(PendingMessage{text, x, y});
    return;
  }
  std::vector<GlyphPlacement> glyphs;
  font_.LayoutText(text, static_cast<int>(x), static_cast<int>(y), 1, 0, 1, kOpaqueWhite, glyphs);
  // The spread of directions counts every character, also those the font cannot show.
  const int count = static_cast<int>(text.size());
  for (int i = 0; i < static_cast<int>(glyphs.size()); ++i) {
    const MessageLetter::Launch launch = NextLaunch(context_.random, i, count, holdTime);
    letters_.push_back(std::make_unique<MessageLetter>(context_, font_, glyphs[i], launch));
  }
  if (context_.shell.Lives > 0) {
    context_.sound.PlayEffect(SoundEffect::kHintsAppear, false, 0, kCentredPanDivisor, true);
  }
}

void FlyingLetters::UpdateMessages() {
  RemoveDead(letters_);
  const bool anyArriving = std::any_of(letters_.begin(), letters_.end(),
                                       [](const auto& letter) { return letter->Arriving(); });
  for (auto& letter : letters_) {
    letter->Update();
    if (!anyArriving && !Frozen()) letter->released = true;
  }
  for (std::size_t i = 0; i < pending_.size();) {
    if (!letters_.empty()) {
      ++i;
      continue;
    }
    const PendingMessage message = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    ShowMessage(message.text, message.x, message.y, kHoldTime);
  }
}

void FlyingLetters::DrawLetters() {
  const double frameStep = context_.shell.FrameStep;
  for (auto& letter : letters_) letter->Draw(frameStep);
}

void FlyingLetters::Clear() {
  letters_.clear();
  pending_.clear();
}

}  // namespace vantrel
