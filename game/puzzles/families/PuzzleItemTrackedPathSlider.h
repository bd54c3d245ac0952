#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/mechanisms/driven/DrivenRotation.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Transform;
}

namespace cindral {

// The tracked path slider's record: the puzzle item's flags, then the driven rotation's
// enabled flag and pose memory.
struct PuzzleItemTrackedPathSliderState : PuzzleItemState {
  bool driven_enabled = false;
  engine::Vector3 initial_euler;
  float start_angle = 0.0f;
  float last_angle = 0.0f;

  static void RegisterFields(SavedStateBuilder<PuzzleItemTrackedPathSliderState>& b);
};

// A path slider whose body, resting on TargetPoint, switches a driven rotation on (a point
// report elsewhere switches it off), and which is solved while the body is there and the
// tracked transform has come within DistanceThreshold of its target. The driven rotation's
// pose is saved with the item.
class PuzzleItemTrackedPathSlider : public PuzzleItemPathSlider {
 public:
  void Update() override;
  void OnSlidOverPoint(PathFollower* body, PathSliderPoint* point) override;
  // The body's current point is TargetPoint.
  bool IsAtTarget() const;
  // Blue spheres at the tracked pair.
  void OnDrawGizmos();

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  DrivenRotation* DrivenTarget() const { return driven_target_.Get(); }
  void SetDrivenTarget(DrivenRotation* driven) { driven_target_ = driven; }
  PathSliderPoint* TargetPoint() const { return target_point_.Get(); }
  void SetTargetPoint(PathSliderPoint* point) { target_point_ = point; }
  void SetTrackedPoint(engine::Transform* t) { tracked_point_ = t; }
  void SetTrackTarget(engine::Transform* t) { track_target_ = t; }
  float DistanceThreshold() const { return distance_threshold_; }
  void SetDistanceThreshold(float d) { distance_threshold_ = d; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTrackedPathSlider>& t);

 private:
  engine::Ref<DrivenRotation> driven_target_;
  engine::Ref<PathSliderPoint> target_point_;
  engine::Ref<engine::Transform> tracked_point_;
  engine::Ref<engine::Transform> track_target_;
  float distance_threshold_ = 0.1f;
  bool missing_logged_ = false;
};

}  // namespace cindral
