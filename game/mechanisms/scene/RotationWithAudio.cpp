/*
 * Turns an object between listed angles and engages a position's cog train on reaching it.
 * MoveToPosition picks the target and enables the component; Update then advances current_angle_
 * and poses the object until Arrive disables it again, so the enabled flag doubles as the moving
 * flag. A restore skips the turn and goes through SettleOnCurrentPosition, which has to wait until
 * Start has recorded the rest rotation.
 */
#include "game/mechanisms/scene/RotationWithAudio.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/mechanisms/driven/CogTrainStops.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

void RotationWithAudio::Start() {
  // Angles are measured from this pose, so it must be read before the first call to Pose.
  initial_rotation_ = GetTransform()->LocalRotation();
  source_ = GetComponent<engine::AudioSource>();
  SetEnabled(false);
  if (positions_.empty()) {
    engine::Log::Error(engine::Str("RotationWithAudio '", GetGameObject()->Name(),
                                   "': no positions; it stays put"),
                       this);
    return;
  }
  // A position restored before the first frame is taken up now that the rest pose is known.
  if (restore_pending_) {
    restore_pending_ = false;
    SettleOnCurrentPosition();
    return;
  }
  // No arrival comes for the position it starts at, so that train is engaged here.
  positions_[0].cog_train.Engage();
}

bool RotationWithAudio::HasPosition(int index) const {
  return CogTrainStops::Has(positions_, index);
}

void RotationWithAudio::MoveToPosition(int index) {
  if (!CogTrainStops::MoveTo(positions_, current_position_, index, *this)) return;
  SetEnabled(true);
  if (engine::AudioSource* source = source_.Get()) source->Play();
}

void RotationWithAudio::Update() {
  if (!HasPosition(current_position_)) {
    SetEnabled(false);
    return;
  }
  float target = positions_[current_position_].angle;
  // The short way: toward the target's nearest equivalent.
  float near_target = current_angle_ + engine::Mathf::DeltaAngle(current_angle_, target);
  // From 90 to 350 the difference is -100, so it heads for -10; from 350 to 0 it is 10, so it
  // heads for 360.
  SegmentMath::Approach step =
      SegmentMath::Toward(current_angle_, near_target, speed_ * engine::Time::DeltaTime());
  current_angle_ = step.value;
  if (step.arrived) {
    // Replaces the equivalent, such as -10, with the listed 350. The pose is the same, and the
    // stored angle does not grow turn after turn.
    current_angle_ = target;
    Arrive();
  }
  // Still runs after Arrive has disabled the component, so the final angle is shown.
  Pose();
}

void RotationWithAudio::Pose() {
  // Built from the rest rotation each time, so rounding errors do not add up.
  GetTransform()->SetLocalRotation(initial_rotation_ *
                                   engine::Quaternion::AngleAxis(current_angle_, axis_));
}

void RotationWithAudio::Arrive() {
  positions_[current_position_].cog_train.Engage();
  SetEnabled(false);
  if (engine::AudioSource* source = source_.Get()) source->Stop();
  if (engine::AudioClip* clip = arrival_clip_.Get()) {
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  }
}

void RotationWithAudio::SettleOnCurrentPosition() {
  if (!CogTrainStops::Settle(positions_, current_position_, *this)) return;
  current_angle_ = positions_[current_position_].angle;
  Pose();
  SetEnabled(false);
}

void RotationWithAudio::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // Before Start the rest rotation is still the identity, and posing now would change the very
  // rotation Start is about to record.
  if (!HasStarted()) {
    restore_pending_ = true;
    return;
  }
  SettleOnCurrentPosition();
}

void RotationWithAudio::Position::RegisterStruct(engine::StructBuilder<Position>& b) {
  b.Field("Angle", &Position::angle).Field("CogTrain", &Position::cog_train);
}

void RotationWithAudio::RegisterType(engine::TypeBuilder<RotationWithAudio>& t) {
  using C = RotationWithAudio;
  t.Base<SaveableBehaviour>()
      .Field("Axis", &C::axis_)
      .Field("Positions", &C::positions_)
      .Field("Speed", &C::speed_)
      .Field("ArrivalClip", &C::arrival_clip_)
      .SaveField("CurrentPosition", &C::current_position_)
      .Message("MoveToPosition", &C::MoveToPosition);
}

}  // namespace cindral
