#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Calls back once when a named animation of its object has stopped; enabled only while it
// watches.
class AnimationFinishWatcher : public engine::Behaviour {
 public:
  // Stores both and watches from the next frame.
  void Watch(const std::string& animation_name, std::function<void()> finished);

  void Awake() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<AnimationFinishWatcher>& t);

 private:
  std::function<void()> finished_;
  engine::Ref<engine::Animation> animation_;
  std::string animation_name_;
};

}  // namespace cindral
