/*
 * Adds a spring, a click and a solve check to a rotatable item whose target lies below 0. Update
 * lets the base turn the lever first and then judges the new angle, while the other overrides
 * decide how far it may turn, how it moves when free and when it may sleep. Spring, click and
 * sleep share pull_threshold_, which Start has to settle before they mean anything.
 */
#include "game/puzzles/machines/PuzzleItemLiftLever.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
// Within this of a rest point the spring lets go.
constexpr float kArrived = 0.01f;
// Within this of the target the pulled lever may sleep.
constexpr float kSettled = 0.02f;
}  // namespace

void PuzzleItemLiftLever::Start() {
  PuzzleItemRotatable::Start();
  // Half the target as it stands now, -45 for -90; a later SetTargetAngle does not move the
  // threshold.
  if (!use_custom_threshold_) pull_threshold_ = target_angle_ * 0.5f;
}

void PuzzleItemLiftLever::Update() {
  // Taken before the base update, which may turn the lever, so that a crossing shows as a change
  // between two angles.
  float before = TotalAngle();
  PuzzleItemRotatable::Update();
  float a = TotalAngle();
  if (before > pull_threshold_ && a < pull_threshold_) PlayEffectClip(threshold_clip_.Get());
  // With the default tolerance of 2, -88.5 passes and -88 does not. With solve_on_release_ a held
  // lever has to wait for the touch to end.
  if (std::fabs(target_angle_ - a) < solve_tolerance_ && (!solve_on_release_ || !IsTouched()))
    ItemSolved();
}

float PuzzleItemLiftLever::GetLimitCorrection() {
  // A non-zero correction from the target end wins; the 0 end is asked only when there is none.
  float c = ClampToMinAngle(target_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(0.0f);
}

void PuzzleItemLiftLever::ApplyFreeMotion() {
  if (auto_move_) {
    float a = TotalAngle();
    float step = auto_move_acceleration_ * engine::Time::DeltaTime();
    // At -46 the default 90 takes 1.5 off the velocity in a frame of 1/60 s; at exactly -45 it
    // adds 1.5 instead.
    if (a < pull_threshold_) {
      if (std::fabs(a - target_angle_) <= kArrived) {
        Stop();
      } else {
        Velocity() -= step;
      }
    } else if (std::fabs(a) <= kArrived) {
      Stop();
    } else {
      Velocity() += step;
    }
  }
  // Runs after the spring, and also when auto_move_ is off.
  if (free_damping_ > 0.0f) ApplyDamping(free_damping_);
}

bool PuzzleItemLiftLever::CanStop() const {
  float a = TotalAngle();
  // Only the target side can hold off sleep. There kSettled is wider than kArrived: at -89.985 the
  // spring would still pull, but the lever may already sleep.
  if (a >= pull_threshold_ || !auto_move_) return true;
  return std::fabs(a - target_angle_) <= kSettled;
}

void PuzzleItemLiftLever::RegisterType(engine::TypeBuilder<PuzzleItemLiftLever>& t) {
  t.Base<PuzzleItemRotatable>()
      .Field("TargetAngle", &PuzzleItemLiftLever::target_angle_)
      .Field("SolveTolerance", &PuzzleItemLiftLever::solve_tolerance_)
      .Field("UseCustomThreshold", &PuzzleItemLiftLever::use_custom_threshold_)
      .Field("PullThreshold", &PuzzleItemLiftLever::pull_threshold_)
      .Field("AutoMove", &PuzzleItemLiftLever::auto_move_)
      .Field("AutoMoveAcceleration", &PuzzleItemLiftLever::auto_move_acceleration_)
      .Field("FreeDamping", &PuzzleItemLiftLever::free_damping_)
      .Field("ThresholdClip", &PuzzleItemLiftLever::threshold_clip_)
      .Field("SolveOnRelease", &PuzzleItemLiftLever::solve_on_release_);
}

}  // namespace cindral
