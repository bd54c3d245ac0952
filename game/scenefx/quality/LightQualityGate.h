#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// Switches the light on its object off, or removes the object, on devices whose shader level
// is below the minimum.
class LightQualityGate : public engine::Behaviour {
 public:
  void Start() override;

  void SetMinimumShaderLevel(int level) { minimum_shader_level_ = level; }
  void SetRemoveObject(bool remove) { remove_object_ = remove; }

  static void RegisterType(engine::TypeBuilder<LightQualityGate>& t);

 private:
  int minimum_shader_level_ = 600;
  bool remove_object_ = false;
};

}  // namespace cindral
