/*
 * Compares the rotatable's total angle with a target each frame and switches two renderer lists in
 * opposite directions.
 */
#include "game/scenefx/itemparts/AngleRendererSwitch.h"

#include <cmath>

#include "engine/base/Log.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void AngleRendererSwitch::Awake() { rotatable_ = GetComponent<PuzzleItemRotatable>(); }

void AngleRendererSwitch::Update() {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  if (rotatable == nullptr) {
    // Logs once, though the lookup result is tested every frame.
    if (!missing_logged_)
      engine::Log::Error("An angle renderer switch has no rotatable on its object", this);
    missing_logged_ = true;
    return;
  }
  // Both limits count as a match: target 90 with tolerance 2 accepts 88 to 92. A tolerance of zero
  // needs exact equality.
  bool match = std::fabs(rotatable->TotalAngle() - target_angle_) <= tolerance_;
  for (const auto& renderer : show_at_angle_)
    if (engine::Renderer* r = renderer.Get()) r->SetEnabled(match);
  // Runs second, so a renderer in both lists follows this one.
  for (const auto& renderer : hide_at_angle_)
    if (engine::Renderer* r = renderer.Get()) r->SetEnabled(!match);
}

void AngleRendererSwitch::RegisterType(engine::TypeBuilder<AngleRendererSwitch>& t) {
  t.Base<engine::Behaviour>()
      .Field("TargetAngle", &AngleRendererSwitch::target_angle_)
      .Field("Tolerance", &AngleRendererSwitch::tolerance_)
      .Field("ShowAtAngle", &AngleRendererSwitch::show_at_angle_)
      .Field("HideAtAngle", &AngleRendererSwitch::hide_at_angle_);
}

}  // namespace cindral
