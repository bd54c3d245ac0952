#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

// Pulses the alpha of the canvas group on its object while enabled, between a low and a high
// value; disabled, the group is back at the high value.
class CanvasGroupPulse : public engine::Behaviour {
 public:
  void Update() override;
  void OnDisable() override;

  static void RegisterType(engine::TypeBuilder<CanvasGroupPulse>& t);

 private:
  void SetAlpha(float alpha);

  float low_ = 0.3f;
  float high_ = 1.0f;
  float period_ = 1.0f;
};

}  // namespace cindral
