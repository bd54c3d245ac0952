/*
 * Derives an on/off state from the lever's angle and accelerates the lever toward the end that
 * state selects. Update sets is_on_ once the base class has run, and ApplyFreeMotion reads it back
 * as the direction, so a released lever is driven on to one of its two limits. A requested move
 * overrides that direction until is_on_ agrees with the target, and solving and unsolving are held
 * back meanwhile.
 */
#include "game/puzzles/families/PuzzleItemSwitch.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "game/core/TouchInterface.h"

namespace cindral {

void PuzzleItemSwitch::Update() {
  PuzzleItemRotatable::Update();
  bool was_on = is_on_;
  // The comparison is strict: with a maximum of 90, an angle of 45 is still off and 45.5 is on.
  // With spring_back_ set, both branches give false.
  is_on_ = TotalAngle() > 0.5f * max_angle_ ? !spring_back_ : false;
  if (is_on_ != was_on) {
    audio_.PlayAttached(nullptr);
    if (SwitchChanged.HasHandlers()) SwitchChanged.Invoke(this);
  }
  TouchInterface* receiver = GetTouchInterface();
  // The state and its sound follow the angle even under a finger, but solving and unsolving wait
  // until no touch holds the lever and no requested move is pending.
  if ((receiver != nullptr && receiver->TouchCount() != 0) || forced_move_) return;
  if (is_on_ && TotalAngle() > max_angle_ - 0.1f) {
    ItemSolved();
  } else if (unsolve_at_zero_ && TotalAngle() < 0.1f) {
    Unsolve();
  }
}

float PuzzleItemSwitch::GetLimitCorrection() {
  float c = ClampToMinAngle(0.0f);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

void PuzzleItemSwitch::ApplyFreeMotion() {
  bool direction = is_on_;
  if (forced_move_) {
    direction = forced_target_;
    // The request ends once is_on_ matches, which is at halfway and not at the limit; from there
    // is_on_ itself gives the same direction.
    if (is_on_ == forced_target_) forced_move_ = false;
  }
  Velocity() += (direction ? 1.0f : -1.0f) * auto_rotate_acceleration_ * engine::Time::DeltaTime();
}

void PuzzleItemSwitch::SaveState(SavedState& state) {
  PuzzleItemRotatable::SaveState(state);
  if (!forced_move_) return;
  if (auto* record = dynamic_cast<PuzzleItemRotatableState*>(&state)) {
    // The requested end replaces the angle the base class stored, so a lever saved mid-move
    // doesn't load partway.
    record->angle = forced_target_ ? max_angle_ : 0.0f;
  }
}

void PuzzleItemSwitch::SetOn(bool on) {
  forced_move_ = true;
  forced_target_ = on;
}

void PuzzleItemSwitch::ForceOff() {
  forced_move_ = true;
  forced_target_ = false;
  Unsolve();
  Wake();
}

void PuzzleItemSwitch::SetMaxAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  max_angle_ = angle;
}

std::vector<PuzzleItem::RestPose> PuzzleItemSwitch::RestPoses() {
  return TurnedPoses({0.0f, max_angle_});
}

void PuzzleItemSwitch::RegisterType(engine::TypeBuilder<PuzzleItemSwitch>& t) {
  t.Base<PuzzleItemRotatable>()
      .Description("Auto rotates to limit once passed halfway and plays an audio clip.")
      .Field("maxAngle", &PuzzleItemSwitch::max_angle_)
      .Field("autoRotateAcceleration", &PuzzleItemSwitch::auto_rotate_acceleration_)
      .Field("audio", &PuzzleItemSwitch::audio_)
      .Field("IsOn", &PuzzleItemSwitch::is_on_, engine::kSerialized | engine::kSaved)
      .Field("unsolveAtZero", &PuzzleItemSwitch::unsolve_at_zero_)
      // Saved: the game clears it at run time, and an on switch restored held off would flip off.
      .Field("springBack", &PuzzleItemSwitch::spring_back_, engine::kSerialized | engine::kSaved);
}

}  // namespace cindral
