#include "game/rendering/ZoomFX.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void ZoomFX::ZoomTo(float amount) {
  if (!GraphicsQualitySettings::Current().zoom_effect_allowed) return;
  requested_ = true;
  SetEnabled(true);
  target_amount_ = amount;
}

void ZoomFX::Release() { requested_ = false; }

void ZoomFX::RegisterType(engine::TypeBuilder<ZoomFX>& t) {
  t.Base<PostFXEffect>().Field("Target", &ZoomFX::target_);
}

}  // namespace cindral
