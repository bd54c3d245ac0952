#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

class ThreeStateMotion;
class ValueSource;

// Drives a set of three-state motions from one normalised value read from a component of the
// source object: each motion is placed between its A and B values by it.
class MotionValueDriver : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetMotions(std::vector<engine::Ref<ThreeStateMotion>> motions) {
    motions_ = std::move(motions);
  }
  void SetSourceObject(engine::GameObject* source) { source_object_ = source; }

  static void RegisterType(engine::TypeBuilder<MotionValueDriver>& t);

 private:
  void FindSource();

  std::vector<engine::Ref<ThreeStateMotion>> motions_;
  engine::Ref<engine::GameObject> source_object_;
  engine::Ref<engine::Component> source_component_;
  ValueSource* source_ = nullptr;
};

}  // namespace cindral
