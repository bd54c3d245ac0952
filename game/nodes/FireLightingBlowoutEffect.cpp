#include "game/nodes/FireLightingBlowoutEffect.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"
#include "game/scenefx/FadeAnimationEventSource.h"

namespace cindral {

void FireLightingBlowoutEffect::In(const engine::Color& colour, float fade_in_time,
                                   float fade_out_time) {
  CindralController* controller = CindralController::Instance();
  auto* source =
      controller != nullptr ? controller->GetComponent<FadeAnimationEventSource>() : nullptr;
  if (source == nullptr) {
    engine::Log::Error("FireLightingBlowoutEffect: the game controller has no flash source");
    return;
  }
  std::weak_ptr<int> alive = alive_token_;
  source->PlayWithTimings(
      [this, alive] {
        if (alive.lock() && OnFlash.HasHandlers()) OnFlash.Invoke(this);
      },
      fade_in_time, fade_out_time, colour);
}

void FireLightingBlowoutEffect::RegisterType(engine::TypeBuilder<FireLightingBlowoutEffect>& t) {
  t.Base<engine::GraphLogic>();
}

}  // namespace cindral
