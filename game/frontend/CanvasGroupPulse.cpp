#include "game/frontend/CanvasGroupPulse.h"

#include "engine/math/Mathf.h"
#include "game/core/GameUtils.h"

namespace cindral {

void CanvasGroupPulse::Update() {
  SetAlpha(engine::Mathf::Lerp(high_, low_, GameUtils::PingPong(period_)));
}

void CanvasGroupPulse::OnDisable() { SetAlpha(high_); }

void CanvasGroupPulse::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

void CanvasGroupPulse::RegisterType(engine::TypeBuilder<CanvasGroupPulse>& t) {
  t.Base<engine::Behaviour>()
      .Field("low", &CanvasGroupPulse::low_)
      .Field("high", &CanvasGroupPulse::high_)
      .Field("period", &CanvasGroupPulse::period_);
}

}  // namespace cindral
