#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"

namespace cindral {

// A named camera shake: the magnitude and speed of its noise over the shake's normalised time.
// Shakes are looked up by the asset's name.
class CameraShakeData : public engine::Object {
 public:
  engine::AnimationCurve magnitude_curve;
  engine::AnimationCurve speed_curve;

  static void RegisterType(engine::TypeBuilder<CameraShakeData>& t);
};

}  // namespace cindral
