#pragma once

#include "engine/math/Vector2.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"

namespace cindral {

// A finger that circles the target's point on the screen, `turns` times in `frames` moves, at
// `radius` pixels, without lifting: a wheel that is charged by being kept spinning (a straight
// drag lifts too soon). Counter-clockwise on the screen unless `clockwise` is set. With
// `seconds` above 0 the moves last that much game time instead (one a frame, at the frame time
// the spin starts in), so a wheel charged by its speed over time sees the same spin at any
// frame rate.
class AutoPlaySpinObject : public AutoPlayTouchAction {
 public:
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlaySpinObject>& t);

  // The gesture: down on the circle's right (or `start_angle` radians from it,
  // counter-clockwise), round it, a still frame, then up.
  static AutoPlayGesture Circle(engine::Vector2 centre, float radius, float turns, int frames,
                                bool clockwise, float start_angle = 0.0f);
  // The moves a spin makes: `seconds` of frames of `frame_time`, at least one, when both are
  // above 0 (at most kMaxMoves); else `frames`.
  static int Moves(float seconds, float frame_time, int frames);
  static constexpr int kMaxMoves = 1000000;
  // What a script may ask: pixels, turns and seconds (0: `frames` moves instead).
  static constexpr float kMinRadius = 1.0f;
  static constexpr float kMaxRadius = 10000.0f;
  static constexpr float kMinTurns = 0.01f;
  static constexpr float kMaxTurns = 1000.0f;
  static constexpr float kMaxSeconds = 3600.0f;

 private:
  float radius_ = 60.0f;
  float turns_ = 10.0f;
  int frames_ = 240;
  float seconds_ = 0.0f;
  bool clockwise_ = false;
};

}  // namespace cindral
