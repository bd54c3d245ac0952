#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace cindral {

// Moves an interface element's edges by fixed amounts while the inset layout is on (screens
// with rounded corners or cut-outs keep the interface off their edges). The element's edges at
// start are remembered, so switching the layout off restores them exactly; the anchors stay.
class InsetAnchors : public engine::Behaviour {
 public:
  // The inset-layout preference (0 off, 1 on), shared with the HUD and the front end.
  static constexpr const char* kPreferenceKey = "InsetLayout";
  // Mode 1 subtracts the shifts; any other mode adds them.
  static constexpr int kSubtract = 1;

  void Start() override;

  // The start edges, shifted when on.
  void Apply(bool on);

  // The run-time switch: stores the preference and applies every started element in the
  // loaded scenes again, inactive ones included (the others read it at their start).
  static void SwitchAll(bool on);

  void SetMode(int mode) { mode_ = mode; }
  void SetShifts(const engine::Vector2& min_shift, const engine::Vector2& max_shift) {
    offset_min_shift_ = min_shift;
    offset_max_shift_ = max_shift;
  }

  static void RegisterType(engine::TypeBuilder<InsetAnchors>& t);

 private:
  engine::RectTransform* FindRect();

  int mode_ = 0;
  engine::Vector2 offset_min_shift_{50.0f, 0.0f};
  engine::Vector2 offset_max_shift_{50.0f, 0.0f};

  engine::Vector2 start_offset_min_;
  engine::Vector2 start_offset_max_;
  engine::Ref<engine::RectTransform> rect_;
  bool started_ = false;
};

}  // namespace cindral
