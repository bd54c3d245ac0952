/*
 * Lets the base class turn the barrel, then compares its total angle with that of the current
 * segment and hides the target when they differ too much. Nothing here sets the target visible
 * again.
 */
#include "game/puzzles/items/PuzzleItemHubCellRiddleBarrel.h"

#include <cmath>

namespace cindral {

void PuzzleItemHubCellRiddleBarrel::Awake() {
  PuzzleItemRotateSegments::Awake();
  VisibilityController::RegisterKey(typeid(PuzzleItemHubCellRiddleBarrel), true);
}

void PuzzleItemHubCellRiddleBarrel::Update() {
  PuzzleItemRotateSegments::Update();
  VisibilityController* target = hidden_target_.Get();
  if (target == nullptr || !target->IsVisible()) return;
  // With segments of 180 degrees, no offset and segment 0 current, a turn of 61 exceeds the
  // default limit of 60.
  const float segment = AngleOffset() + static_cast<float>(CurrentSegment()) * SegmentAngle();
  if (std::abs(TotalAngle() - segment) > hide_angle_)
    target->SetVisible<PuzzleItemHubCellRiddleBarrel>(false);
}

void PuzzleItemHubCellRiddleBarrel::RegisterType(
    engine::TypeBuilder<PuzzleItemHubCellRiddleBarrel>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemHubCellRiddleBarrel), true);
  using C = PuzzleItemHubCellRiddleBarrel;
  t.Base<PuzzleItemRotateSegments>()
      .Field("HiddenTarget", &C::hidden_target_)
      .Field("HideAngle", &C::hide_angle_);
}

}  // namespace cindral
