#include "game/puzzles/families/PuzzleItemUnscrew.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace cindral {

void PuzzleItemUnscrew::Start() {
  PuzzleItemRotatable::Start();
  translation_axis_ = translation_axis_.Magnitude() < 0.00001f ? engine::Vector3::Zero()
                                                               : translation_axis_.Normalized();
  CaptureRestPosition();
  // A restore before the first frame left the angle turned but the item unmoved.
  PlaceAlongAxis();
}

float PuzzleItemUnscrew::Travel() const {
  // A target of 0 would divide by zero: the screw then has no travel.
  if (target_angle_ == 0.0f) return 0.0f;
  float t = engine::Mathf::Clamp01(std::fabs(TotalAngle()) / std::fabs(target_angle_));
  return std::isfinite(t) ? t : 0.0f;
}

void PuzzleItemUnscrew::Update() {
  PuzzleItemRotatable::Update();
  if (std::fabs(target_angle_ - TotalAngle()) < tolerance_) ItemSolved();
  PlaceAlongAxis();
}

void PuzzleItemUnscrew::PlaceAlongAxis() {
  engine::Transform* transform = GetTransform();
  placed_offset_ =
      transform->LocalRotation() * translation_axis_ * (Travel() * translation_distance_);
  transform->SetLocalPosition(initial_local_position_ + placed_offset_);
}

void PuzzleItemUnscrew::CaptureRestPosition() {
  initial_local_position_ = GetTransform()->LocalPosition() - placed_offset_;
}

float PuzzleItemUnscrew::GetLimitCorrection() {
  float c = ClampToMinAngle(target_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(0.0f);
}

void PuzzleItemUnscrew::OnStateChanged(int state) {
  if (state == kActive) CaptureRestPosition();
}

void PuzzleItemUnscrew::LoadState(const SavedState& state, int version) {
  // Taken before the restored angle changes the pose: the position still matches its offset.
  CaptureRestPosition();
  PuzzleItemRotatable::LoadState(state, version);
  // At rest where the restored angle puts it, before any update runs.
  if (HasStarted()) PlaceAlongAxis();
}

void PuzzleItemUnscrew::RegisterType(engine::TypeBuilder<PuzzleItemUnscrew>& t) {
  t.Base<PuzzleItemFreeRotate>()
      .Description("Translate object as it's rotated as if unscrewing something")
      .Field("TargetAngle", &PuzzleItemUnscrew::target_angle_)
      .Field("Tolerance", &PuzzleItemUnscrew::tolerance_)
      .Field("TranslationAxis", &PuzzleItemUnscrew::translation_axis_)
      .Field("TranslationDistance", &PuzzleItemUnscrew::translation_distance_);
}

}  // namespace cindral
