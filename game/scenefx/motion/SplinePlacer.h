#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/spline/Spline.h"

namespace cindral {

// Puts its object once, when the scene starts, at a point of a spline, optionally turned to
// the spline's orientation there. It waits for the spline to finish initialising.
class SplinePlacer : public engine::Behaviour {
 public:
  void Start() override;

  // Wraps the position once into range (and keeps it), then places the object.
  void Place();

  float Position() const { return position_; }
  void SetSpline(engine::Spline* spline) { spline_ = spline; }
  void SetPosition(float position, bool by_distance) {
    position_ = position;
    by_distance_ = by_distance;
  }
  void SetAlignRotation(bool align) { align_rotation_ = align; }

  static void RegisterType(engine::TypeBuilder<SplinePlacer>& t);

 private:
  engine::Coroutine PlaceWhenReady();

  engine::Ref<engine::Spline> spline_;
  float position_ = 0.0f;
  bool by_distance_ = false;
  bool align_rotation_ = true;
};

}  // namespace cindral
