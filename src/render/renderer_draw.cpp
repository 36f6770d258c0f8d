// The renderer's drawing operations: sprites, animation frames, trails, fills and the frame rate,
// and the batching of consecutive quads that share their state.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/animation.h"
#include "render/fps_font.h"
#include "render/renderer.h"
#include "render/sprite_geometry.h"

namespace vantrel {

namespace {

// right - left without overflowing on a wild rectangle.
int Span(int32_t from, int32_t to) {
  // The subtraction runs in 64 bits and is then clamped: from -2000000000 to 2000000000 gives
  // 4000000000, returned as 2147483647. A reversed rectangle gives a negative span.
  return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
}

// Sets the placement only. The caller still has to set colours and texture coordinates before
// BuildSpriteQuad; whatever it leaves out keeps SpriteGeometry's default.
SpriteGeometry Place(double x, double y, int width, int height, int flip, int centred,
                     const float* scale, const float* pivot, float rotation,
                     const float* cornerOffsets) {
  SpriteGeometry sprite;
  sprite.x = x;
  sprite.y = y;
  sprite.width = width;
  sprite.height = height;
  sprite.flip = flip != 0;
  sprite.centred = centred != 0;
  sprite.scale = scale;
  sprite.pivot = pivot;
  sprite.rotation = rotation;
  sprite.cornerOffsets = cornerOffsets;
  return sprite;
}

}  // namespace

// Moves the caller's own copies of x and y, so each drawing path must call it exactly once.
// FullLayerKey uses it too, which makes a kept layer depend on the shake.
void Renderer::ShakePosition(double& x, double& y) const {
  if (!shakeActive_) return;
  x += shake_[shakeSlot_].dx;
  y += shake_[shakeSlot_].dy;
}

// Corner colours replace the single colour outright rather than tinting it. Brightness is applied
// here, at drawing time, so callers pass and store unscaled colours.
void Renderer::FillColours(uint32_t colour, const uint32_t* cornerColours, uint32_t out[4]) const {
  for (int i = 0; i < 4; ++i) {
    out[i] = ScaleBrightness(cornerColours != nullptr ? cornerColours[i] : colour, brightness_);
  }
}

// Takes a snapshot of the blend and clip rows. A later SetBlend or SetClipTop cannot alter quads
// already waiting, because Submit sees a different state and flushes them first.
DrawState Renderer::StateFor(TextureHandle texture, int filter) const {
  DrawState state;
  state.texture = texture;
  state.blend = blend_;
  state.filter = filter != 0 ? TextureFilter::kBilinear : TextureFilter::kPoint;
  state.clipBottom = clipBottom_;
  state.clipTop = clipTop_;
  return state;
}

void Renderer::DrawSprite(const Texture& texture, double x, double y, int flip, int centred,
                          uint32_t colour, const uint32_t* cornerColours, const int32_t* sourceRect,
                          const float* scale, const float* pivot, float rotation, int filter,
                          const float* cornerOffsets) {
  // Trail points are drawn through here as well, so they shake with the current offsets although
  // their recorded positions are unshaken.
  ShakePosition(x, y);
  const int32_t whole[4] = {0, 0, texture.width, texture.height};
  const int32_t* source = sourceRect != nullptr ? sourceRect : whole;
  SpriteGeometry sprite = Place(x, y, Span(source[0], source[2]), Span(source[1], source[3]), flip,
                                centred, scale, pivot, rotation, cornerOffsets);
  // For the whole picture only the far edges are set; u0 and v0 stay at their defaults.
  if (sourceRect == nullptr) {
    sprite.u1 = texture.extentU;
    sprite.v1 = texture.extentV;
  } else {
    // The picture fills U of its square texture across its width: a pixel is U / width of it.
    const float u = texture.extentU;
    const float v = texture.extentV;
    const float w0 = static_cast<float>(texture.width);
    const float h0 = static_cast<float>(texture.height);
    // With a width of 100 and an extentU of 0.5, a left edge at pixel 50 gives 50 * 0.5 / 100 =
    // 0.25. An empty picture gets 0 instead of a division by zero.
    sprite.u0 = w0 != 0 ? static_cast<float>(source[0]) * u / w0 : 0.0f;
    sprite.u1 = w0 != 0 ? static_cast<float>(source[2]) * u / w0 : 0.0f;
    sprite.v0 = h0 != 0 ? static_cast<float>(source[1]) * v / h0 : 0.0f;
    sprite.v1 = h0 != 0 ? static_cast<float>(source[3]) * v / h0 : 0.0f;
  }
  FillColours(colour, cornerColours, sprite.colours);
  Submit(StateFor(texture.texture, filter), BuildSpriteQuad(sprite, width_, height_));
}

void Renderer::DrawAnimationFrame(const SpriteSheet& sheet, Animation& animation, double x,
                                  double y, double timeStep, int draw, int loop, double speed,
                                  int flip, int forward, int centred, uint32_t colour,
                                  const uint32_t* cornerColours, const float* scale,
                                  const float* pivot, float rotation, int filter,
                                  const float* cornerOffsets) {
  if (timeStep == -1) timeStep = frameStep_;
  if (speed == -1) speed = animation.speed;
  // The cell is taken before the animation advances, so the frame shown is the one the caller
  // passed in.
  const FrameCell cell = FrameCellOf(sheet, animation);
  // A cell pointing past the pages the sheet holds draws nothing, yet the animation still advances
  // and keeps its timing.
  const bool pageExists =
      cell.valid && cell.page >= 0 && static_cast<size_t>(cell.page) < sheet.pages.size();
  if (draw != 0 && pageExists) {
    ShakePosition(x, y);
    SpriteGeometry sprite = Place(x, y, animation.frameWidth, animation.frameHeight, flip, centred,
                                  scale, pivot, rotation, cornerOffsets);
    const float pageWidth = static_cast<float>(sheet.pageWidth);
    const float pageHeight = static_cast<float>(sheet.pageHeight);
    // The cell's rectangle is in page pixels: on a page 256 wide, edges at 64 and 128 become 0.25
    // and 0.5.
    sprite.u0 = static_cast<float>(cell.rect[0]) / pageWidth;
    sprite.u1 = static_cast<float>(cell.rect[2]) / pageWidth;
    sprite.v0 = static_cast<float>(cell.rect[1]) / pageHeight;
    sprite.v1 = static_cast<float>(cell.rect[3]) / pageHeight;
    FillColours(colour, cornerColours, sprite.colours);
    Submit(StateFor(sheet.pages[static_cast<size_t>(cell.page)], filter),
           BuildSpriteQuad(sprite, width_, height_));
  }
  AdvanceAnimation(animation, timeStep, speed, forward != 0, loop != 0);
}

void Renderer::DrawTrailPoint(const TrailPoint& point, uint32_t opacity) {
  // The recorded alpha is thrown away: opacity 128 with colour 0xFF102030 gives 0x80102030.
  // Opacity must already lie in 0..255, which DrawTrailSprite ensures.
  const uint32_t colour = opacity << 24 | (point.colour & 0xFFFFFF);
  DrawSprite(point.texture, point.x, point.y, point.flip, point.centred, colour, nullptr,
             point.hasSource ? point.source : nullptr, point.hasScale ? point.scale : nullptr,
             point.hasPivot ? point.pivot : nullptr, point.rotation, point.filter,
             point.hasCornerOffsets ? point.cornerOffsets : nullptr);
}

void Renderer::DrawTrailSprite(const Texture& texture, double x, double y, int flip, int centred,
                               uint32_t colour, const uint32_t* cornerColours,
                               const int32_t* sourceRect, const float* scale, const float* pivot,
                               float rotation, int filter, const float* cornerOffsets,
                               TrailState& trail, double timeStep) {
  std::vector<TrailPoint>& points = trail.points;
  // The points are stored oldest first, so back() is the latest; the empty test must come before
  // it. The comparison is strict: with a minDistance of 5, a move of (3, 4) is exactly 5 and
  // records nothing.
  const bool farEnough =
      points.empty() || std::hypot(x - points.back().x, y - points.back().y) > trail.minDistance;
  if (farEnough) {
    TrailPoint point;
    point.x = x;
    point.y = y;
    point.texture = texture;
    point.flip = flip;
    point.centred = centred;
    point.colour = colour;
    point.hasSource = sourceRect != nullptr;
    // The arrays are copied because the point is drawn again in later frames, when the caller's
    // pointers may no longer hold.
    if (point.hasSource) std::copy(sourceRect, sourceRect + 4, point.source);
    point.hasScale = scale != nullptr;
    if (point.hasScale) std::copy(scale, scale + 2, point.scale);
    point.hasPivot = pivot != nullptr;
    if (point.hasPivot) std::copy(pivot, pivot + 2, point.pivot);
    point.rotation = rotation;
    point.filter = filter;
    point.hasCornerOffsets = cornerOffsets != nullptr;
    if (point.hasCornerOffsets) std::copy(cornerOffsets, cornerOffsets + 8, point.cornerOffsets);
    points.push_back(point);
  }
  // Newest first; only the maxPoints newest survive, and the faded ones go instead of drawing.
  const int keep = std::max(trail.maxPoints, 0);
  // With 12 points and a limit of 10 this is 2, so indices 11 down to 2 are visited. A negative
  // limit counts as 0 and empties the trail.
  const size_t oldestKept = points.size() > static_cast<size_t>(keep) ? points.size() - keep : 0;
  std::vector<TrailPoint> kept;
  // The index is compared first and lowered afterwards, so the body starts at the last point and
  // the unsigned counter stops without passing below zero.
  for (size_t i = points.size(); i-- > oldestKept;) {
    // With a baseOpacity of 200, age 20, ageDivisor 10 and fadeFactor 30, the result is 200 - 2 *
    // 30 = 140.
    const int opacity =
        static_cast<int>(trail.baseOpacity - points[i].age / trail.ageDivisor * trail.fadeFactor);
    if (opacity < 0) continue;
    DrawTrailPoint(points[i], static_cast<uint32_t>(std::min(opacity, 255)));
    kept.push_back(points[i]);
  }
  // The survivors were gathered newest first; reading them backwards restores the oldest-first
  // order that back() relies on in the next call.
  points.assign(kept.rbegin(), kept.rend());
  // Drawn after the points, so the sprite lies on top of its trail.
  if (trail.drawSprite != 0) {
    DrawSprite(texture, x, y, flip, centred, colour, cornerColours, sourceRect, scale, pivot,
               rotation, filter, cornerOffsets);
  }
  // Ageing comes last, so a point recorded in this call is drawn before any time is added to it.
  // The step is added as given; -1 has no special meaning here.
  for (TrailPoint& point : points) point.age += timeStep;
}

int Renderer::FillScreen(uint32_t argb) {
  Quad quad;
  quad.kind = QuadKind::kFill;
  const float right = static_cast<float>(width_);
  const float bottom = static_cast<float>(height_);
  const float xs[4] = {0, right, right, 0};
  const float ys[4] = {0, 0, bottom, bottom};
  // The corners run clockwise from the top left, and the colour goes in without passing through
  // FillColours.
  for (int i = 0; i < 4; ++i) quad.corners[i] = Vertex{xs[i], ys[i], argb, 0, 0};
  // Passing through Submit keeps the fill in its place among the sprites drawn before and after
  // it.
  Submit(StateFor(0, 0), quad);
  return kOk;
}

void Renderer::DrawFPS(int x, int y, uint32_t argb) {
  const uint32_t now = clock_->Milliseconds();
  // Unsigned subtraction survives the wrap of the millisecond counter: from 4294967000 to 500 is
  // 796 ms.
  const uint32_t elapsed = now - fpsLastSample_;
  if (elapsed > 1000) {
    // 90 frames over 1500 ms give 60. Dividing by the time really elapsed keeps the rate right
    // when the sample runs longer than a second.
    fpsRate_ = static_cast<double>(fpsFrames_) * 1000.0 / elapsed;
    fpsLastSample_ = now;
    fpsFrames_ = 0;
  }
  // Counted after the sample is closed, so this frame belongs to the new interval, and before the
  // font test, so the rate is measured even when it cannot be shown.
  ++fpsFrames_;
  if (fontTexture_ == 0) return;

  // The readout is not part of the picture: no brightness, no shake, always plainly blended.
  DrawState state;
  state.texture = fontTexture_;
  const std::string text = FormatFrameRate(fpsRate_);
  // The step between cells and the width of a glyph are kept apart: a glyph covers glyphU from its
  // cell's left edge, while the next cell starts cellU further on.
  const float cellU = 1.0f / (FpsFont::kPageWidth / FpsFont::kCellWidth);
  const float glyphU = static_cast<float>(FpsFont::kGlyphWidth) / FpsFont::kPageWidth;
  const float glyphV = static_cast<float>(FpsFont::kGlyphHeight) / FpsFont::kPageHeight;
  float left = static_cast<float>(x);
  const float top = static_cast<float>(y);
  for (char c : text) {
    const int cell = FpsFont::CellOf(c);
    if (cell >= 0) {
      const float u0 = static_cast<float>(cell) * cellU;
      const float right = left + FpsFont::kGlyphWidth;
      const float bottom = top + FpsFont::kGlyphHeight;
      Quad quad;
      quad.kind = QuadKind::kText;
      quad.corners[0] = Vertex{left, top, argb, u0, 0};
      quad.corners[1] = Vertex{right, top, argb, u0 + glyphU, 0};
      quad.corners[2] = Vertex{right, bottom, argb, u0 + glyphU, glyphV};
      quad.corners[3] = Vertex{left, bottom, argb, u0, glyphV};
      Submit(state, quad);
    }
    // Advances for characters without a cell too, which leaves a gap instead of closing up the
    // text.
    left += FpsFont::kAdvance;
  }
}

void Renderer::Submit(const DrawState& state, const Quad& quad) {
  // Without a device the quad is dropped, not saved for the next one.
  if (!deviceCreated_) return;
  // Waiting quads go out before the new one is added, so drawing order holds across a change of
  // state and no batch exceeds kMaxBatchQuads.
  if (!pending_.empty() && (!batching_ || !(state == pendingState_) ||
                            pending_.size() >= static_cast<size_t>(kMaxBatchQuads))) {
    Flush();
  }
  pendingState_ = state;
  pending_.push_back(quad);
  if (!batching_) Flush();
}

// Anything that reads or replaces the device's screen must call this first, as ReuseLayer and
// KeepLayer do, or quads still waiting would be missed.
void Renderer::Flush() {
  if (pending_.empty()) return;
  if (deviceCreated_) {
    backend_->DrawQuads(pendingState_, pending_.data(), static_cast<int>(pending_.size()));
    ++drawCallsThisFrame_;
  }
  // Cleared even when there is no device, so old quads never reach a device created later.
  pending_.clear();
}

}  // namespace vantrel
