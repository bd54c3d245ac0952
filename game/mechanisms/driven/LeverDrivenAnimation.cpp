/*
 * Moves a position along a travel of 0 to 10 as a lever directs and holds an animation clip at the
 * matching point. Each update reads the lever into a direction, advances speed and position,
 * chooses the sounds and samples the clip; the order matters because each step uses what the
 * earlier ones set. Without a lever the travel stands still but the clip is still posed. One
 * resting flag ties the two events together, so Arrived and Departed alternate however many
 * updates are spent at an end or under way.
 */
#include "game/mechanisms/driven/LeverDrivenAnimation.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral {

namespace {

void PlayIfSet(AudioEventSource* sound) {
  if (sound != nullptr) sound->Play();
}

}  // namespace

void LeverDrivenAnimation::Start() {
  if (engine::Animation* animation = animation_.Get()) {
    engine::AnimationClip* clip = animation->Clip();
    state_ = clip != nullptr ? animation->GetState(clip->Name()) : nullptr;
    if (engine::AnimationState* state = state_.Get()) {
      state->SetSpeed(0.0f);
      // Playing makes the state take part in the pose; the time is ours from now on.
      animation->Play();
    }
  }
  // The resting flag is already true, so starting at the far end raises no Arrived.
  if (start_at_far_end_ == 1) {
    direction_ = 1;
    position_ = kTravel;
  }
  engine::GameObject* object = lever_name_.empty() ? nullptr : engine::GameObject::Find(lever_name_);
  lever_ = object != nullptr ? object->GetComponent<PuzzleItemRotateBetweenPoints>() : nullptr;
  if (lever_.Get() == nullptr) {
    engine::Log::Warning(
        engine::Str("LeverDrivenAnimation: no lever found under the name '", lever_name_,
                    "'; the animation stays where it is"),
        this);
  }
}

void LeverDrivenAnimation::Update() {
  if (lever_.Get() != nullptr) {
    // Kept so that a change of direction can be noticed after the travel step.
    int previous = direction_;
    ReadLever();
    Travel(engine::Time::DeltaTime());
    // The position already includes this frame's step, hence the tolerance of 0.1: a first frame
    // from rest at the default speeds moves only about 0.0025 and still counts as at the end.
    if (direction_ != previous) {
      bool at_end = MathUtil::ApproxEqual(position_, kTravel, 0.1f) ||
                    MathUtil::ApproxEqual(position_, 0.0f, 0.1f);
      PlayIfSet(at_end ? end_start_sound_.Get() : reverse_sound_.Get());
    }
    UpdateMovingSound();
  }
  Pose();
}

// Between the limits neither branch is taken and the last direction stays, so a lever let go
// midway does not stop the travel. The caller must have checked that there is a lever.
void LeverDrivenAnimation::ReadLever() {
  PuzzleItemRotateBetweenPoints* lever = lever_.Get();
  if (lever->IsAtUpperLimit()) {
    direction_ = invert_ ? 0 : 1;
  } else if (lever->IsAtLowerLimit()) {
    direction_ = invert_ ? 1 : 0;
  }
}

// Speed is signed, positive toward the far end. Each frame it closes the share k * dt of its gap
// to the target, so it eases in and does not jump when the direction changes.
void LeverDrivenAnimation::Travel(float dt) {
  if (direction_ == 1) {
    // True from the update after the one that reached the end, so the arrival is announced one
    // frame later.
    if (position_ >= kTravel) {
      speed_ = 0.0f;
      ArriveAtEnd();
    } else {
      LeaveEnd();
      float target = max_speed_;
      float slow_start = kTravel - slow_zone_;
      // With the defaults the zone starts at 9.15, and halfway through it, at 9.575, the target is
      // 0.8. A zone of 0 never gets to the division, because the position is below kTravel here.
      if (position_ > slow_start)
        target = engine::Mathf::Lerp(max_speed_, end_speed_, (position_ - slow_start) / slow_zone_);
      // The comparison uses signed values: after a reversal from -1.5 the speed has to rise, so it
      // turns round at the quick rate. The slow rate applies when the target drops below the
      // speed.
      float k = target > speed_ ? speed_up_rate_ : slow_down_rate_;
      speed_ += (target - speed_) * k * dt;
    }
  } else {
    if (position_ <= 0.0f) {
      speed_ = 0.0f;
      ArriveAtEnd();
    } else {
      LeaveEnd();
      float target = -max_speed_;
      // The mirror image: the target is -end_speed_ at 0 and reaches -max_speed_ at the zone's
      // outer edge.
      if (position_ < slow_zone_)
        target = engine::Mathf::Lerp(-end_speed_, -max_speed_, position_ / slow_zone_);
      float k = target < speed_ ? speed_up_rate_ : slow_down_rate_;
      speed_ += (target - speed_) * k * dt;
    }
  }
  // The clamp puts the position exactly on the end, which the tests above rely on. The speed keeps
  // its value until the next update sets it to 0.
  position_ = engine::Mathf::Clamp(position_ + speed_ * dt, 0.0f, kTravel);
}

// Called on every update spent at an end; the flag lets only the first one through.
void LeverDrivenAnimation::ArriveAtEnd() {
  if (resting_) return;
  resting_ = true;
  Arrived.Invoke(this, engine::EventArgs{});
  PlayIfSet(arrival_sound_.Get());
}

void LeverDrivenAnimation::LeaveEnd() {
  if (!resting_) return;
  resting_ = false;
  Departed.Invoke(this, engine::EventArgs{});
}

void LeverDrivenAnimation::UpdateMovingSound() {
  AudioEventSource* sound = moving_sound_.Get();
  if (sound == nullptr) return;
  // Without a usable top speed the loop stays silent rather than dividing by zero.
  float v = max_speed_ > 0.0f ? std::fabs(speed_) / max_speed_ : 0.0f;
  // Volume and pitch follow the share of top speed: at half speed the volume is 0.5 and the
  // default pitch 0.95.
  sound->SetVolume(v);
  sound->SetPitch(engine::Mathf::Lerp(min_pitch_, max_pitch_, v));
  // Below about a tenth of top speed the loop is stopped, and the playing checks keep it from
  // being restarted each frame.
  if (MathUtil::ApproxEqual(v, 0.0f, 0.1f)) {
    if (sound->IsPlaying()) sound->Stop();
  } else if (!sound->IsPlaying()) {
    sound->Play();
  }
}

void LeverDrivenAnimation::Pose() {
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  if (state == nullptr || animation == nullptr) {
    if (!warned_animation_)
      engine::Log::Error("LeverDrivenAnimation: there is no animation with a default clip to drive",
                         this);
    warned_animation_ = true;
    return;
  }
  // Position 5 is the middle of the clip, 0.5. Sampling applies the pose at once, and the speed of
  // 0 keeps the state from advancing by itself.
  state->SetNormalizedTime(position_ / kTravel);
  state->SetSpeed(0.0f);
  animation->Sample();
}

std::unique_ptr<SavedState> LeverDrivenAnimation::CreateSavedState() {
  return std::make_unique<LeverDrivenAnimationState>();
}

void LeverDrivenAnimation::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  if (auto* record = dynamic_cast<LeverDrivenAnimationState*>(&state))
    record->direction = direction_ == 1;
}

void LeverDrivenAnimation::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const LeverDrivenAnimationState*>(&state);
  if (record == nullptr) return;
  // Set together with the position, so that the drive rests at the end it was heading for. A lever
  // standing at a limit still decides the direction again on the next update.
  direction_ = record->direction ? 1 : 0;
  // Speed and the resting flag stay: an update that finds the end reached announces it once.
  position_ = record->direction ? kTravel : 0.0f;
}

void LeverDrivenAnimation::RegisterType(engine::TypeBuilder<LeverDrivenAnimation>& t) {
  using C = LeverDrivenAnimation;
  t.Base<SaveableBehaviour>()
      .Field("startAtFarEnd", &C::start_at_far_end_)
      .Field("animation", &C::animation_)
      .Field("leverName", &C::lever_name_)
      .Field("invert", &C::invert_)
      .Field("maxSpeed", &C::max_speed_)
      .Field("speedUpRate", &C::speed_up_rate_)
      .Field("slowDownRate", &C::slow_down_rate_)
      .Field("endSpeed", &C::end_speed_)
      .Field("slowZone", &C::slow_zone_)
      .Field("minPitch", &C::min_pitch_)
      .Field("maxPitch", &C::max_pitch_)
      .Field("endStartSound", &C::end_start_sound_)
      .Field("movingSound", &C::moving_sound_)
      .Field("reverseSound", &C::reverse_sound_)
      .Field("arrivalSound", &C::arrival_sound_);
}

}  // namespace cindral
