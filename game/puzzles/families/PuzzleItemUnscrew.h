#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// A screw or lid turned between 0 and TargetAngle (negative: undoing turns the negative way)
// that slides along its axis in proportion to the turn, keeping the free spin with damping; it
// solves at the target. Its position is a pure function of the total angle: rest position +
// (local rotation x axis) x t x distance, with t = |total| / |target| clamped to 0..1.
class PuzzleItemUnscrew : public PuzzleItemFreeRotate {
 public:
  void Start() override;
  void Update() override;
  float GetLimitCorrection() override;
  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;

  // 0..1 of the travel at the present total angle; 0 for a target of 0.
  float Travel() const;

  float TargetAngle() const { return target_angle_; }
  void SetTargetAngle(float angle) { target_angle_ = angle; }
  float Tolerance() const { return tolerance_; }
  void SetTolerance(float tolerance) { tolerance_ = tolerance; }
  const engine::Vector3& TranslationAxis() const { return translation_axis_; }
  void SetTranslationAxis(const engine::Vector3& axis) { translation_axis_ = axis; }
  float TranslationDistance() const { return translation_distance_; }
  void SetTranslationDistance(float distance) { translation_distance_ = distance; }
  const engine::Vector3& InitialLocalPosition() const { return initial_local_position_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemUnscrew>& t);

 private:
  // The rest position is taken back from where the item stands, less the travel it was last
  // placed at, so that activations and loads of a displaced item never move its rest.
  void CaptureRestPosition();
  void PlaceAlongAxis();

  float target_angle_ = -720.0f;
  float tolerance_ = 2.0f;
  engine::Vector3 translation_axis_{0.0f, 1.0f, 0.0f};
  float translation_distance_ = 0.0f;
  engine::Vector3 initial_local_position_;
  // The offset from the rest position that the item was last placed at.
  engine::Vector3 placed_offset_;
};

}  // namespace cindral
