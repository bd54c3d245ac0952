#include "game/rendering/SimpleDofCircleEffect.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void SimpleDofCircleEffect::Awake() {
  PostFXEffect::Awake();
  Evaluate();
}

void SimpleDofCircleEffect::SetFocusEnabled(bool enabled) {
  focus_permission_ = enabled;
  remembered_focus_ = enabled;
  Evaluate();
}

void SimpleDofCircleEffect::ClearFocus() {
  if (Enabled()) {
    remembered_focus_ = false;
    return;
  }
  focus_permission_ = false;
  remembered_focus_ = false;
  Evaluate();
}

void SimpleDofCircleEffect::Evaluate() {
  const GraphicsSettingsData& quality = GraphicsQualitySettings::Current();
  bool quality_allows = quality.depth_of_field_allowed && quality.depth_of_field_level > 0;
  SetEnabled(focus_permission_ && quality_allows);
}

void SimpleDofCircleEffect::RegisterType(engine::TypeBuilder<SimpleDofCircleEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("FocusDistance", &SimpleDofCircleEffect::focus_distance_)
      .Field("FocusStrength", &SimpleDofCircleEffect::focus_strength_);
}

}  // namespace cindral
