/*
 * Couples two turnable drivers to a centre gear and its followers, and finishes the puzzle by
 * itself once the first follower is close enough. Until then Update turns the gears by what the
 * drivers moved since the last frame; with the drivers at rest and the follower on target,
 * BeginSolve measures the remaining error and StepSolve eases it away. Start must run first, as it
 * rules out tooth counts that would divide by zero.
 */
#include "game/scenefx/setpieces/PlanetaryGearPuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

void PlanetaryGearPuzzle::SetDrivers(PuzzleItemRotatable* a, PuzzleItemRotatable* b) {
  driver_a_ = a;
  driver_b_ = b;
}

void PlanetaryGearPuzzle::Start() {
  PuzzleItem::Start();
  // The shares divide by these; a set that cannot mesh keeps the gears still.
  if (teeth_a_ + teeth_b_ == 0 || teeth_follower_ == 0) {
    engine::Log::Error(engine::Str("PlanetaryGearPuzzle on ", GetGameObject()->Name(),
                                   ": tooth counts ", teeth_a_, "/", teeth_b_, "/", teeth_follower_,
                                   " cannot drive the gears; they stay still"),
                       this);
    gears_valid_ = false;
  }
  if (centre_gear_.Get() == nullptr)
    engine::Log::Error("PlanetaryGearPuzzle: no centre gear", this);
  // As children of the centre gear the followers are carried round with it, and TurnFollowers adds
  // their own spin.
  if (!parent_followers_) return;
  Transform* centre = centre_gear_.Get();
  if (centre == nullptr) return;
  for (const auto& entry : followers_)
    if (Transform* follower = entry.Get()) follower->SetParent(centre, true);
}

Transform* PlanetaryGearPuzzle::FirstFollower() const {
  return followers_.empty() ? nullptr : followers_.front().Get();
}

void PlanetaryGearPuzzle::TurnCentre(float degrees) {
  if (Transform* centre = centre_gear_.Get()) centre->Rotate(axis_, degrees, engine::Space::kSelf);
}

void PlanetaryGearPuzzle::TurnFollowers(float degrees) {
  for (const auto& entry : followers_)
    if (Transform* follower = entry.Get()) follower->Rotate(axis_, degrees, engine::Space::kSelf);
}

void PlanetaryGearPuzzle::TurnDriver(PuzzleItemRotatable* driver, float degrees) {
  // Through the angle, so the handle's own count stays with its pose.
  if (driver != nullptr) driver->SetAngle(driver->TotalAngle() + degrees);
}

void PlanetaryGearPuzzle::Update() {
  if (!gears_valid_) return;
  // FollowDrivers is skipped while solving: StepSolve turns the drivers itself, and following
  // those turns would move the gears twice.
  if (solving_) {
    StepSolve(engine::Time::DeltaTime());
    return;
  }
  FollowDrivers();
  if (DriversAtRest() && FollowerOnTarget()) BeginSolve();
}

// Shares out each driver's change by teeth. With 20, 40 and 10 teeth (a, b, follower), turning a
// by 30 degrees gives the centre 30 * 20 / 60 = 10 and the followers 10 * 40 / 10 = 40. The same
// turn of b gives 20 and -40, so both together turn the centre by 30 and add no spin to the
// followers.
void PlanetaryGearPuzzle::FollowDrivers() {
  const float sum = static_cast<float>(teeth_a_ + teeth_b_);
  const float follower_teeth = static_cast<float>(teeth_follower_);
  if (PuzzleItemRotatable* a = driver_a_.Get()) {
    float centre = (a->TotalAngle() - last_angle_a_) * static_cast<float>(teeth_a_) / sum;
    TurnCentre(centre);
    TurnFollowers(centre * static_cast<float>(teeth_b_) / follower_teeth);
    last_angle_a_ = a->TotalAngle();
  }
  if (PuzzleItemRotatable* b = driver_b_.Get()) {
    float centre = (b->TotalAngle() - last_angle_b_) * static_cast<float>(teeth_b_) / sum;
    TurnCentre(centre);
    TurnFollowers(-(centre * static_cast<float>(teeth_a_) / follower_teeth));
    last_angle_b_ = b->TotalAngle();
  }
}

// A missing driver counts as not at rest, so no solve begins without both; BeginSolve relies on
// this when it uses them unchecked.
bool PlanetaryGearPuzzle::DriversAtRest() {
  for (PuzzleItemRotatable* driver : {driver_a_.Get(), driver_b_.Get()}) {
    if (driver == nullptr) return false;
    if (driver->IsMoving() || driver->IsTouched()) return false;
  }
  return true;
}

// Judges the first follower alone. A true result also promises BeginSolve a follower and a target.
bool PlanetaryGearPuzzle::FollowerOnTarget() const {
  const Transform* follower = FirstFollower();
  const Transform* target = target_.Get();
  if (follower == nullptr || target == nullptr) return false;
  if (Vector3::Distance(follower->Position(), target->Position()) > distance_tolerance_)
    return false;
  return Vector3::Angle(follower->Up(), target->Up()) < angle_tolerance_;
}

void PlanetaryGearPuzzle::BeginSolve() {
  solving_ = true;
  solve_elapsed_ = 0.0f;
  for (PuzzleItemRotatable* driver : {driver_a_.Get(), driver_b_.Get()}) {
    driver->CancelTouches();
    driver->SetState(kDisabled);
  }
  const Transform* follower = FirstFollower();
  const Transform* target = target_.Get();
  const Transform* centre = centre_gear_.Get();
  // The signed centre turn that brings the follower's direction from the centre onto the target's;
  // without a centre gear it stays 0.
  float f = 0.0f;
  if (centre != nullptr) {
    Vector3 to_target = target->Position() - centre->Position();
    Vector3 to_follower = follower->Position() - centre->Position();
    f = Vector3::Angle(to_target, to_follower);
    if (Vector3::Dot(Vector3::Cross(to_target, to_follower), centre->Forward()) > 0.0f) f = -f;
  }
  float l = Vector3::Angle(follower->Up(), target->Up());
  if (Vector3::Dot(Vector3::Cross(follower->Up(), target->Up()), follower->Forward()) < 0.0f)
    l = -l;
  if (solve_duration_ <= 0.0f) {
    // No time to ease: straight onto the target, solved on the next frame.
    TurnCentre(f);
    TurnFollowers(l - f);
    centre_solve_speed_ = difference_solve_speed_ = 0.0f;
    return;
  }
  centre_solve_speed_ = f / solve_duration_;
  // The centre's turn already carries parented followers by f, so they need only l - f of their
  // own: with f = -3 and l = 2 they turn 5, and -3 + 5 = 2.
  difference_solve_speed_ = (l - f) / solve_duration_;
}

void PlanetaryGearPuzzle::StepSolve(float dt) {
  const float duration = solve_duration_;
  if (solve_elapsed_ >= duration) {
    // Update keeps calling this after the end, so the test stops ItemSolved from being repeated.
    if (!IsSolved()) ItemSolved();
    return;
  }
  // A weight that starts and ends at 0, peaks at 2 and averages 1, so the turns add up to the
  // whole error. Four frames of a quarter of the duration use 0, 1, 2 and 1, which sum to 4 * 1/4
  // = 1.
  const float w = 1.0f - std::cos(2.0f * engine::Mathf::PI * solve_elapsed_ / duration);
  float remaining = std::min(dt, duration - solve_elapsed_);
  // The weight is fixed for the frame, so slicing limits the size of each turn without changing
  // their sum.
  while (remaining > 0.0f) {
    const float e = std::min(remaining, kMaxSolveStep);
    remaining -= e;
    const float g = w * e * centre_solve_speed_;
    // Equal turns of both drivers match a turn of the centre alone, as in FollowDrivers.
    TurnDriver(driver_a_.Get(), g);
    TurnDriver(driver_b_.Get(), g);
    TurnCentre(g);
    const float h = w * e * difference_solve_speed_;
    // Reverses FollowDrivers for follower spin alone: with 20, 40 and 10 teeth, h = 6 turns a by 3
    // and b by -1.5, whose centre shares, 1 and -1, cancel. Start lets one of the two counts be
    // zero, hence both tests.
    if (teeth_a_ != 0)
      TurnDriver(driver_a_.Get(),
                 h * static_cast<float>(teeth_follower_) / static_cast<float>(teeth_a_));
    if (teeth_b_ != 0)
      TurnDriver(driver_b_.Get(),
                 -h * static_cast<float>(teeth_follower_) / static_cast<float>(teeth_b_));
    TurnFollowers(h);
  }
  solve_elapsed_ += dt;
}

void PlanetaryGearPuzzle::RegisterType(engine::TypeBuilder<PlanetaryGearPuzzle>& t) {
  t.Base<PuzzleItem>()
      .Field("driverA", &PlanetaryGearPuzzle::driver_a_)
      .Field("driverB", &PlanetaryGearPuzzle::driver_b_)
      .Field("followers", &PlanetaryGearPuzzle::followers_)
      .Field("target", &PlanetaryGearPuzzle::target_)
      .Field("distanceTolerance", &PlanetaryGearPuzzle::distance_tolerance_)
      .Field("angleTolerance", &PlanetaryGearPuzzle::angle_tolerance_)
      .Field("centreGear", &PlanetaryGearPuzzle::centre_gear_)
      .Field("parentFollowers", &PlanetaryGearPuzzle::parent_followers_)
      .Field("teethA", &PlanetaryGearPuzzle::teeth_a_)
      .Field("teethB", &PlanetaryGearPuzzle::teeth_b_)
      .Field("teethFollower", &PlanetaryGearPuzzle::teeth_follower_)
      .Field("axis", &PlanetaryGearPuzzle::axis_)
      .Field("solveDuration", &PlanetaryGearPuzzle::solve_duration_);
}

}  // namespace cindral
