#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Stores and puts back the time of one named state of its object's animation; both are called
// by name (scene wiring, animation events).
class AnimationTimeOffset : public engine::Behaviour {
 public:
  void CaptureTime();
  void ApplyTime();

  float StoredTime() const { return time_; }
  void SetAnimationName(std::string name) { animation_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<AnimationTimeOffset>& t);

 private:
  std::string animation_name_;
  float time_ = 0.0f;
};

}  // namespace cindral
