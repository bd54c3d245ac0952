#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One float of something on its object (a material value, a light's intensity, an audio
// source's pitch or volume), so generic animators can read and write it without knowing what
// it is. Animators find it on their own object by this type.
class MaterialAnimatorBase : public engine::Behaviour {
 public:
  virtual float GetValue() = 0;
  virtual void SetValue(float value) = 0;

  static void RegisterType(engine::TypeBuilder<MaterialAnimatorBase>& t);
};

}  // namespace cindral
