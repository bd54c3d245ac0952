#pragma once

#include "engine/base/Ref.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemRotatable;
class TouchInterface;

// Watches a rotatable and is solved, frame by frame, while it stands at a total angle
// (optionally also released and still).
class PuzzleItemRotateAtAngle : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void SetRotatable(PuzzleItemRotatable* rotatable) { rotatable_ = rotatable; }
  void SetTargetTotalAngle(float angle) { target_total_angle_ = angle; }
  void SetAngleTolerance(float tolerance) { angle_tolerance_ = tolerance; }
  void SetRequireStopped(bool require) { require_stopped_ = require; }
  void SetRequireReleased(bool require) { require_released_ = require; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateAtAngle>& t);

 private:
  engine::Ref<PuzzleItemRotatable> rotatable_;
  float target_total_angle_ = 0.0f;
  float angle_tolerance_ = 0.0f;
  bool require_stopped_ = false;
  bool require_released_ = false;
  engine::Ref<TouchInterface> watched_receiver_;
  bool missing_logged_ = false;
};

}  // namespace cindral
