/*
 * Solves a path slider puzzle when its body rests on the target point and a tracked transform is
 * near its goal, and runs a driven rotation on the way. Two paths meet here: point reports from
 * the body switch the rotation on or off, while the per-frame update measures the distance and
 * solves. Both ask the same target test. Saving and loading pass the rotation's enabled flag and
 * pose memory through a record that extends the base item's, with the base call made first each
 * time.
 */
#include "game/puzzles/families/PuzzleItemTrackedPathSlider.h"

#include "engine/base/Log.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenRotation.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void PuzzleItemTrackedPathSliderState::RegisterFields(
    SavedStateBuilder<PuzzleItemTrackedPathSliderState>& b) {
  using S = PuzzleItemTrackedPathSliderState;
  b.Base<PuzzleItemState>()
      .Field("DrivenEnabled", &S::driven_enabled)
      .Field("InitialEuler", &S::initial_euler)
      .Field("StartAngle", &S::start_angle)
      .Field("LastAngle", &S::last_angle);
}

bool PuzzleItemTrackedPathSlider::IsAtTarget() const {
  const PathFollower* body = Body();
  const PathSliderPoint* target = target_point_.Get();
  // Without the null test on target, an unset target point would match a body whose current point
  // is null, and the item would count as arrived.
  return body != nullptr && target != nullptr && body->CurrentPoint() == target;
}

void PuzzleItemTrackedPathSlider::Update() {
  // The base update runs before the early return below, so the inherited solution point still
  // works when the tracked pair is not set.
  PuzzleItemPathSlider::Update();
  engine::Transform* tracked = tracked_point_.Get();
  engine::Transform* target = track_target_.Get();
  if (tracked == nullptr || target == nullptr) {
    // Update comes back here each frame while a reference is missing; the flag keeps the error to
    // a single log entry per item.
    if (!missing_logged_) {
      missing_logged_ = true;
      engine::Log::Error(
          "A tracked path slider lacks its tracked point or its track target; it solves only at "
          "its solution point",
          this);
    }
    return;
  }
  float d = (target->Position() - tracked->Position()).Magnitude();
  engine::Gizmos::DrawDebugLine(tracked->Position(), target->Position(), engine::Color(1, 1, 1, 1));
  // The comparison is strict: with a threshold of 0.5, a gap of 0.05 at the target solves, while a
  // gap of exactly 0.5 does not.
  if (d < distance_threshold_ && IsAtTarget()) ItemSolved();
}

void PuzzleItemTrackedPathSlider::OnSlidOverPoint(PathFollower* body, PathSliderPoint* point) {
  PuzzleItemPathSlider::OnSlidOverPoint(body, point);
  // The switch changes only on a point report, so a body between points leaves the rotation as it
  // was. The test reads the body's current point, not the point passed in.
  if (DrivenRotation* driven = driven_target_.Get()) driven->SetEnabled(IsAtTarget());
}

void PuzzleItemTrackedPathSlider::OnDrawGizmos() {
  engine::Gizmos::SetColor(engine::Color(0, 0, 1, 1));
  for (const engine::Ref<engine::Transform>& entry : {tracked_point_, track_target_})
    if (const engine::Transform* t = entry.Get()) engine::Gizmos::DrawSphere(t->Position(), 0.1f);
}

std::unique_ptr<SavedState> PuzzleItemTrackedPathSlider::CreateSavedState() {
  return std::make_unique<PuzzleItemTrackedPathSliderState>();
}

void PuzzleItemTrackedPathSlider::SaveState(SavedState& state) {
  PuzzleItemPathSlider::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemTrackedPathSliderState*>(&state);
  const DrivenRotation* driven = driven_target_.Get();
  // With no driven rotation the record keeps its defaults: disabled, with zero angles.
  if (record == nullptr || driven == nullptr) return;
  record->driven_enabled = driven->Enabled();
  record->initial_euler = driven->InitialRotation().EulerAngles();
  record->start_angle = driven->StartAngle();
  record->last_angle = driven->LastAngle();
}

void PuzzleItemTrackedPathSlider::LoadState(const SavedState& state, int version) {
  PuzzleItemPathSlider::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemTrackedPathSliderState*>(&state);
  // A record of another type still gets the base load above; only the rotation is left alone.
  if (record == nullptr) return;
  DrivenRotation* driven = driven_target_.Get();
  if (driven == nullptr) {
    engine::Log::Error("A tracked path slider restores no driven rotation: none is set", this);
    return;
  }
  driven->SetEnabled(record->driven_enabled);
  const engine::Vector3& e = record->initial_euler;
  // Configure must come before ApplyPose, which shows the values set here. With a start angle of
  // 10 and a last angle of 60, the wheel shows 60 at once, and a driver then moved to 100 turns it
  // to 100 - 10 = 90.
  driven->Configure(e.x, e.y, e.z, record->start_angle, record->last_angle);
  // Its object's pose is not saved: show the restored turn now, not at the next driver move.
  driven->ApplyPose();
}

void PuzzleItemTrackedPathSlider::RegisterType(
    engine::TypeBuilder<PuzzleItemTrackedPathSlider>& t) {
  t.Base<PuzzleItemPathSlider>()
      .Field("DrivenTarget", &PuzzleItemTrackedPathSlider::driven_target_)
      .Field("TargetPoint", &PuzzleItemTrackedPathSlider::target_point_)
      .Field("TrackedPoint", &PuzzleItemTrackedPathSlider::tracked_point_)
      .Field("TrackTarget", &PuzzleItemTrackedPathSlider::track_target_)
      .Field("DistanceThreshold", &PuzzleItemTrackedPathSlider::distance_threshold_)
      .Message("OnDrawGizmos", &PuzzleItemTrackedPathSlider::OnDrawGizmos);
}

}  // namespace cindral
