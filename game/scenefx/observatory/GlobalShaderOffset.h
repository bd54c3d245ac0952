#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Feeds the observatory's shaders one global offset chosen by the post-render service's mode
// and whether the view is active.
class GlobalShaderOffset : public engine::Behaviour {
 public:
  static constexpr const char* kProperty = "_ObservatoryOffset";

  void Update() override;

  void SetActive() { active_ = true; }
  void SetInactive() { active_ = false; }
  bool Active() const { return active_; }
  // The value written in a post-render mode; false for the modes that write nothing.
  bool ValueForMode(int mode, float* value) const;

  static void RegisterType(engine::TypeBuilder<GlobalShaderOffset>& t);

 private:
  float mode0_active_ = -0.0015f;
  float mode0_inactive_ = -0.059f;
  float mode1_active_ = -0.0015f;
  float mode1_inactive_ = -0.15f;
  bool active_ = true;
};

}  // namespace cindral
