#pragma once

#include "engine/math/Vector2.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"

namespace cindral {

// A finger that circles the target's point on the screen, `turns` times in `frames` moves, at
// `radius` pixels, without lifting: a wheel that is charged by being kept spinning (a straight
// drag lifts too soon). Counter-clockwise on the screen unless `clockwise` is set.
class AutoPlaySpinObject : public AutoPlayTouchAction {
 public:
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlaySpinObject>& t);

  // The gesture: down on the circle's right, round it, a still frame, then up.
  static AutoPlayGesture Circle(engine::Vector2 centre, float radius, float turns, int frames,
                                bool clockwise);

 private:
  float radius_ = 60.0f;
  float turns_ = 10.0f;
  int frames_ = 240;
  bool clockwise_ = false;
};

}  // namespace cindral
