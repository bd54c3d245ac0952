/*
 * Moves an object by its velocity along one axis, in its parent's space, between two ends measured
 * from a rest pose. The rest pose is taken once, by whichever comes first of Start, SetPosition
 * and LoadState, and the ends are derived from it. While active, Update moves the object, plays
 * the knock, holds it at the ends and feeds the roll loop, then adds gravity and damping to the
 * velocity that the next frame will use. The position is saved in a state record, the velocity and
 * active flag as saved fields.
 */
#include "game/scenefx/setpieces/GravityFallMover.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void GravityFallMover::Start() {
  if (!rest_taken_) TakeRest();
  if (roll_sound_.IsValid()) {
    // Without a manager roll_source_ stays null, which Update accepts: the object slides without a
    // roll sound.
    if (AudioManager* audio = AudioManager::Instance()) {
      roll_source_ = audio->Spawn(roll_sound_, GetTransform());
      // Silent until it rolls: the loop's volume follows the speed from 0.
      if (AudioEventSource* roll = roll_source_.Get()) roll->SetVolume(0.0f);
    } else {
      engine::Log::Warning("A gravity slider has no audio manager for its roll sound", this);
    }
  }
}

void GravityFallMover::TakeRest() {
  rest_taken_ = true;
  // The axis must have length 1 before it is rotated, or the distances would be scaled by its
  // length. The rotated axis is in the parent's space, the same space as LocalPosition.
  slide_axis_ = slide_axis_.Normalized();
  engine::Transform* transform = GetTransform();
  parent_axis_ = transform->LocalRotation() * slide_axis_;
  rest_ = transform->LocalPosition();
  ComputeEnds();
}

void GravityFallMover::OnDestroy() {
  if (AudioEventSource* source = roll_source_.Get()) {
    source->Stop();
    if (AudioManager* audio = AudioManager::Instance()) audio->Release(source);
  }
  roll_source_ = nullptr;
  SaveableBehaviour::OnDestroy();
}

// The sign of the backward distance is dropped, the extra is added, and the clamp comes last. For
// example -2 with an extra of 0.5 gives 2.5, and a clamp range of 0 to 1 cuts that to 1.
float GravityFallMover::Backward() const {
  float backward = std::fabs(backward_distance_) + extra_backward_distance_;
  if (clamp_backward_)
    backward = Mathf::Clamp(backward, backward_clamp_range_.x, backward_clamp_range_.y);
  return backward;
}

void GravityFallMover::ComputeEnds() {
  upper_end_ = rest_ + parent_axis_ * std::fabs(forward_distance_);
  lower_end_ = rest_ - parent_axis_ * Backward();
}

void GravityFallMover::StopMoving() {
  active_ = false;
  velocity_ = Vector3::Zero();
}

float GravityFallMover::GetTravelRatio() const {
  // Without a forward distance there is no way to go.
  if (forward_distance_ == 0.0f) return 0.0f;
  // travel_ counts from the lower end, so with one unit forward and one backward the upper end
  // reads 2, not 1. It is the value stored by the last active Update, taken before the position is
  // held at an end.
  return travel_ / forward_distance_;
}

float GravityFallMover::GetTravelFraction() const {
  float span = Vector3::Distance(lower_end_, upper_end_);
  if (span <= 0.0f) return 0.0f;
  // Measured from the present position, so it is current straight after SetPosition, unlike the
  // ratio above.
  return Vector3::Distance(GetTransform()->LocalPosition(), lower_end_) / span;
}

void GravityFallMover::SetPosition(float x) {
  if (!std::isfinite(x)) {
    engine::Log::Warning("A gravity slider was given a position that is not a number", this);
    return;
  }
  // A script may call this before Start; the rest must be taken before the object moves, or the
  // new place would become the rest. x is not limited to 0 to 1 and the velocity is left as it is.
  if (!rest_taken_) TakeRest();
  GetTransform()->SetLocalPosition(rest_ + parent_axis_ * (forward_distance_ * x));
}

void GravityFallMover::OnDrawGizmos() {
  engine::Transform* transform = GetTransform();
  Vector3 at = transform->Position();
  Vector3 axis = transform->TransformDirection(slide_axis_.Normalized());
  engine::Gizmos::DrawSphere(at, 0.05f);
  engine::Gizmos::DrawLine(at - axis * backward_distance_, at + axis * forward_distance_);
}

float GravityFallMover::ImpactVolume(float speed) const {
  // A full-volume speed not above the minimum leaves no range to scale over: full volume.
  if (full_volume_speed_ <= min_impact_speed_) return 1.0f;
  // With a minimum of 1 and full volume at 3, an arrival at 2 gives (2 - 1) / (3 - 1) = 0.5.
  return Mathf::Clamp01((speed - min_impact_speed_) / (full_volume_speed_ - min_impact_speed_));
}

void GravityFallMover::Update() {
  AudioEventSource* roll = roll_source_.Get();
  if (!active_) {
    if (roll != nullptr && roll->IsPlaying()) roll->Stop();
    return;
  }
  // With the switch off, a distance or clamp changed during play does not move the ends until
  // ComputeEnds is called.
  if (recompute_ends_) ComputeEnds();
  float dt = engine::Time::DeltaTime();
  engine::Transform* transform = GetTransform();
  float length = forward_distance_ + Backward();

  Vector3 before = transform->LocalPosition();
  float previous = Vector3::Dot(before - lower_end_, parent_axis_);
  Vector3 position = before + velocity_ * dt;
  travel_ = Vector3::Dot(position - lower_end_, parent_axis_);

  // The end bands are one hundredth of the length: 0.02 for a length of 2. A knock needs a step
  // from between the bands into one of them, so an object resting at an end, or bouncing away from
  // it, does not knock again.
  float band = 0.01f * length;
  float speed = velocity_.Magnitude();
  bool was_inside = previous > band && previous < length - band;
  bool in_end_band = travel_ >= length - band || travel_ <= band;
  // Played before the ends are enforced, because that step may zero or reverse the velocity.
  if (was_inside && in_end_band && speed > min_impact_speed_)
    impact_sound_.PlayAttachedScaled(transform, {}, ImpactVolume(speed), 1.0f);

  float along = Vector3::Dot(velocity_, parent_axis_);
  // The object is held only while it moves outward; one that is beyond an end but on its way back
  // is left to return.
  if (travel_ > length && along > 0.0f) {
    position = upper_end_;
    velocity_ = Vector3::Zero();
  } else if (travel_ < 0.0f && along < 0.0f) {
    position = lower_end_;
    // With a factor of 0.75, an arrival at speed 2 leaves at 1.5.
    velocity_ = bounce_ ? -velocity_ * bounce_factor_ : Vector3::Zero();
  }
  transform->SetLocalPosition(position);

  // Uses the distance really covered, after the ends were enforced, so the loop fades once the
  // object is held at an end.
  if (roll != nullptr) UpdateRollSound((position - before).Magnitude(), dt);

  if (gravity_scale_ != 0.0f) {
    engine::Transform* parent = transform->Parent();
    // The axis is taken to world space each frame, so a parent that turns changes the pull. The
    // dot product is the downward share: 0 for a level axis, 0.5 for one 30 degrees below it. The
    // pull is added along the axis, so it brings in no sideways speed.
    Vector3 world_axis =
        parent != nullptr ? parent->TransformDirection(parent_axis_) : parent_axis_;
    velocity_ +=
        parent_axis_ * (gravity_scale_ * Vector3::Dot(world_axis, Vector3::Down()) * dt * kGravity);
  }
  // damping_ is the share of speed lost per second, whatever the frame rate: 0.8 leaves 0.2 of it
  // after one second. The clamp keeps the base of the power from going negative.
  if (damping_on_) velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);
}

void GravityFallMover::UpdateRollSound(float moved, float dt) {
  // Relies on Update having checked that the source exists.
  AudioEventSource* roll = roll_source_.Get();
  // A frame without time, as in a pause, would divide by zero below.
  if (dt <= 0.0f) return;
  float speed = moved / dt;
  float goal =
      full_volume_speed_ > 0.0f ? speed / full_volume_speed_ : (speed > 0.0f ? 1.0f : 0.0f);
  float volume =
      Mathf::Clamp01(Mathf::Lerp(roll->Volume(), goal, MathUtil::Damp(roll_volume_damping_)));
  if (volume > kRollAudible) {
    if (!roll->IsPlaying()) {
      // A stopped loop keeps its last volume, so it is set to 0 before playing; later frames raise
      // it from silence.
      roll->SetVolume(0.0f);
      roll->Play();
    } else {
      roll->SetVolume(volume);
    }
  } else if (roll->IsPlaying()) {
    roll->Stop();
  }
}

std::unique_ptr<SavedState> GravityFallMover::CreateSavedState() {
  return std::make_unique<GravityFallMoverState>();
}

void GravityFallMover::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<GravityFallMoverState*>(&state))
    record->local_position = GetTransform()->LocalPosition();
}

void GravityFallMover::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const GravityFallMoverState*>(&state);
  if (record == nullptr) return;
  if (!IsFinite(record->local_position)) {
    engine::Log::Warning("A saved gravity slider's position is not a number; it stays", this);
    return;
  }
  // A velocity that is not finite would spoil the position in the next Update.
  if (!IsFinite(velocity_)) velocity_ = Vector3::Zero();
  // The ends come from the scene's pose, not from the loaded one.
  if (!rest_taken_) TakeRest();
  GetTransform()->SetLocalPosition(record->local_position);
}

void GravityFallMover::RegisterType(engine::TypeBuilder<GravityFallMover>& t) {
  using T = GravityFallMover;
  t.Base<SaveableBehaviour>()
      .Category("Cindral/Misc/FallWithGravity")
      .Field("SlideAxis", &T::slide_axis_)
      .Field("forwardDistance", &T::forward_distance_)
      .Field("backwardDistance", &T::backward_distance_)
      .Field("extraBackwardDistance", &T::extra_backward_distance_)
      .Field("gravityScale", &T::gravity_scale_)
      .Field("dampingOn", &T::damping_on_)
      .Field("damping", &T::damping_)
      .Field("ImpactSound", &T::impact_sound_)
      .Field("RollSound", &T::roll_sound_)
      .Field("minImpactSpeed", &T::min_impact_speed_)
      .Field("fullVolumeSpeed", &T::full_volume_speed_)
      .Field("rollVolumeDamping", &T::roll_volume_damping_)
      .Field("active", &T::active_, engine::kSerialized | engine::kSaved)
      .Field("bounce", &T::bounce_)
      .Field("bounceFactor", &T::bounce_factor_)
      .Field("recomputeEnds", &T::recompute_ends_)
      .Field("clampBackward", &T::clamp_backward_)
      .Field("backwardClampRange", &T::backward_clamp_range_)
      .SaveField("velocity", &T::velocity_)
      .Message("StartMoving", &T::StartMoving)
      .Message("StopMoving", &T::StopMoving)
      .Message("SetPosition", &T::SetPosition)
      .Message("OnDrawGizmos", &T::OnDrawGizmos);
}

}  // namespace cindral
