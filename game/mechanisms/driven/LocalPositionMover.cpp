/*
 * Slides an object along one axis towards the target of its current step, with the component's
 * enabled flag doubling as the moving flag. MoveToStep switches it on, Update advances the offset
 * and switches it off on arrival. Start has to capture the rest pose before anything is placed,
 * because positions are rebuilt from that pose plus the offset.
 */
#include "game/mechanisms/driven/LocalPositionMover.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/CogTrainStops.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

void LocalPositionMover::Start() {
  engine::Transform* t = GetTransform();
  initial_position_ = t->LocalPosition();
  // Turned by the rest rotation once, so rotating the object later does not bend its path.
  parent_direction_ = t->LocalRotation() * direction_;
  offset_ = 0.0f;
  SetEnabled(false);
  if (steps_.empty()) {
    engine::Log::Error(
        engine::Str("LocalPositionMover '", GetGameObject()->Name(), "': no steps; it stays put"),
        this);
    return;
  }
  // A step restored before the first frame is taken up now that the rest pose is known.
  if (restore_pending_) {
    restore_pending_ = false;
    SettleOnCurrentStep();
    return;
  }
  current_step_ = 0;
  steps_[0].cog_train.Engage();
}

bool LocalPositionMover::HasStep(int index) const { return CogTrainStops::Has(steps_, index); }

void LocalPositionMover::MoveToStep(int index) {
  // A refused step leaves the enabled flag alone, so a move already under way carries on.
  if (CogTrainStops::MoveTo(steps_, current_step_, index, *this)) SetEnabled(true);
}

void LocalPositionMover::Update() {
  if (!HasStep(current_step_)) {
    SetEnabled(false);
    return;
  }
  SegmentMath::Approach step =
      SegmentMath::Toward(offset_, TargetOf(current_step_), speed_ * engine::Time::DeltaTime());
  offset_ = step.value;
  if (step.arrived) {
    steps_[current_step_].cog_train.Engage();
    SetEnabled(false);
  }
  // Runs on the arrival frame too; returning early there would leave the object short of its
  // target.
  Place();
}

void LocalPositionMover::Place() {
  GetTransform()->SetLocalPosition(initial_position_ + parent_direction_ * offset_);
}

void LocalPositionMover::SettleOnCurrentStep() {
  if (!CogTrainStops::Settle(steps_, current_step_, *this)) return;
  offset_ = TargetOf(current_step_);
  Place();
  SetEnabled(false);
}

void LocalPositionMover::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  if (!HasStarted()) {
    // The rest position is not captured yet, so placing the object now would measure from the
    // wrong origin.
    restore_pending_ = true;
    return;
  }
  SettleOnCurrentStep();
}

void LocalPositionMover::Step::RegisterStruct(engine::StructBuilder<Step>& b) {
  b.Field("Distance", &Step::distance).Field("CogTrain", &Step::cog_train);
}

void LocalPositionMover::RegisterType(engine::TypeBuilder<LocalPositionMover>& t) {
  using C = LocalPositionMover;
  t.Base<SaveableBehaviour>()
      .Field("Direction", &C::direction_)
      .Field("DistanceScale", &C::distance_scale_)
      .Field("Steps", &C::steps_)
      .Field("Speed", &C::speed_)
      .SaveField("CurrentStep", &C::current_step_)
      .Message("MoveToStep", &C::MoveToStep);
}

}  // namespace cindral
