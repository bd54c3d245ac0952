#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace cindral {

// Pulses the alpha of its graphics while enabled; the HUD switches it to draw the eye to a
// button. Disabled, the graphics are back at full alpha.
class HudFlasher : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Each graphic keeps its colour, with alpha = maximum alpha x value.
  void SetAlpha(float value);
  void SetFlashing(bool on) { SetEnabled(on); }

  static void RegisterType(engine::TypeBuilder<HudFlasher>& t);

 private:
  float maximum_alpha_ = 1.0f;
  float period_ = 1.0f;
  bool include_children_ = false;
  std::vector<engine::Ref<engine::Graphic>> graphics_;
};

}  // namespace cindral
