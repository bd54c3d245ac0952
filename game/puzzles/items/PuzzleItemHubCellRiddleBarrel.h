#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

// A segmented barrel that hides an object for good once it is turned more than HideAngle
// degrees away from its current segment.
class PuzzleItemHubCellRiddleBarrel : public PuzzleItemRotateSegments {
 public:
  void Awake() override;
  void Update() override;

  void SetHiddenTarget(VisibilityController* target) { hidden_target_ = target; }
  void SetHideAngle(float degrees) { hide_angle_ = degrees; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemHubCellRiddleBarrel>& t);

 private:
  engine::Ref<VisibilityController> hidden_target_;
  float hide_angle_ = 60.0f;
};

}  // namespace cindral
