/*
 * Pulses the alpha of a set of graphics gathered once in Awake: Update writes a ping-pong value
 * each frame, and OnDisable writes 1 so that a pulse stopped midway does not leave them dim.
 */
#include "game/playeraids/HudFlasher.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"

namespace cindral {

void HudFlasher::Awake() {
  graphics_.clear();
  if (include_children_) {
    for (engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>()) {
      graphics_.push_back(graphic);
    }
  } else if (engine::Graphic* graphic = GetComponent<engine::Graphic>()) {
    graphics_.push_back(graphic);
  }
}

void HudFlasher::Update() { SetAlpha(GameUtils::PingPong(period_)); }

void HudFlasher::OnDisable() { SetAlpha(1.0f); }

void HudFlasher::SetAlpha(float value) {
  for (const auto& entry : graphics_) {
    engine::Graphic* graphic = entry.Get();
    // A graphic destroyed since Awake reads as null.
    if (graphic == nullptr) continue;
    engine::Color colour = graphic->Color();
    // The graphic's own alpha is overwritten: a maximum of 0.8 and a value of 0.5 give 0.4.
    colour.a = maximum_alpha_ * value;
    graphic->SetColor(colour);
  }
}

void HudFlasher::RegisterType(engine::TypeBuilder<HudFlasher>& t) {
  t.Base<engine::Behaviour>()
      .Field("maximumAlpha", &HudFlasher::maximum_alpha_)
      .Field("period", &HudFlasher::period_)
      .Field("includeChildren", &HudFlasher::include_children_)
      .Message("SetFlashing", &HudFlasher::SetFlashing);
}

}  // namespace cindral
