/*
 * Moves a body along a path of points and turns it with a hand-driven main rotor until a final
 * gear is wound far enough to solve the puzzle. When a vertical or depth rotor hits a limit, the
 * body is sent to the neighbouring point and that rotor stays locked until it arrives. Each frame
 * first gives arrived rotors back, then passes the main rotor's turn to the body, to the animation
 * of the stop it rests on and to the final gear. The turn is measured against last_total_angle_,
 * which must be refreshed at the end of every pass.
 */
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

void PuzzleItemAnimatedPathRotor::AnimatedStopEntry::RegisterStruct(
    engine::StructBuilder<AnimatedStopEntry>& b) {
  b.Field("Time", &AnimatedStopEntry::Time).Field("Point", &AnimatedStopEntry::Point);
}

void PuzzleItemAnimatedPathRotor::AnimatedStop::RegisterStruct(
    engine::StructBuilder<AnimatedStop>& b) {
  b.Field("Animation", &AnimatedStop::Animation)
      .Field("Entries", &AnimatedStop::Entries)
      .Field("Point", &AnimatedStop::Point);
}

void PuzzleItemAnimatedPathRotor::Start() {
  PuzzleItem::Start();
  // Emptied first so that a second Start does not keep the old handlers beside the new ones.
  subscriptions_.clear();
  using Self = PuzzleItemAnimatedPathRotor;
  if (auto* vertical = vertical_rotor_.Get()) {
    subscriptions_.emplace_back(vertical->HitUpperLimit.Add(this, &Self::MoveUp));
    subscriptions_.emplace_back(vertical->HitLowerLimit.Add(this, &Self::MoveDown));
  }
  if (auto* depth = depth_rotor_.Get()) {
    subscriptions_.emplace_back(depth->HitUpperLimit.Add(this, &Self::MoveBack));
    subscriptions_.emplace_back(depth->HitLowerLimit.Add(this, &Self::MoveForward));
  }
  // Without this the first frame would take the rotor's whole starting angle for a turn made in
  // that frame.
  if (const auto* main = main_rotor_.Get()) last_total_angle_ = main->TotalAngle();
}

void PuzzleItemAnimatedPathRotor::OnDestroy() {
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

void PuzzleItemAnimatedPathRotor::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  // Other states, such as locked, are not passed on to the rotors and leave the per-frame passes
  // as they were.
  if (state != kActive && state != kDisabled) return;
  for (PuzzleItem* item : {static_cast<PuzzleItem*>(depth_rotor_.Get()),
                           static_cast<PuzzleItem*>(vertical_rotor_.Get()),
                           static_cast<PuzzleItem*>(main_rotor_.Get())}) {
    if (item != nullptr) item->SetState(state);
  }
  // Disabled, the machine stops its per-frame passes; active again, it resumes them.
  SetEnabled(state == kActive);
}

void PuzzleItemAnimatedPathRotor::Update() {
  UpdateSpin();
  UpdateLinkage();
}

// Starts one move, or does nothing if the rotor is still waiting, the body is under way or no
// neighbour lies in that direction. The waiting flag belongs to the calling rotor, and GiveBack
// clears it on arrival.
void PuzzleItemAnimatedPathRotor::MoveBody(PuzzleItemRotateBetweenPointsWithSegments* rotor,
                                           bool& waiting, const Vector3& direction, bool up) {
  PathFollower* body = follower_.Get();
  if (rotor == nullptr || body == nullptr || waiting || body->IsMovingToPoint()) return;
  PathSliderPoint* current = body->CurrentPoint();
  if (current == nullptr) return;
  // Only upward moves are refused at the last point; the body may still leave it in the other
  // directions.
  if (up && !path_points_.empty() && current == path_points_.back().Get()) return;
  PathSliderPoint* next = current->FindNeighbourInDirection(direction, 0.9f);
  if (next == nullptr) return;
  if (TouchInterface* touch = rotor->GetTouchInterface()) touch->CancelAllTouches();
  rotor->SetState(kLocked);
  body->MoveToPoint(next);
  // Set at departure, so during the move the current point is already the destination. That is why
  // BodyRestsOn also asks whether the body is moving.
  body->SetCurrentPoint(next);
  waiting = true;
}

void PuzzleItemAnimatedPathRotor::MoveUp(engine::Object*, const engine::EventArgs&) {
  MoveBody(vertical_rotor_.Get(), vertical_waiting_, Vector3::Up(), true);
}
void PuzzleItemAnimatedPathRotor::MoveDown(engine::Object*, const engine::EventArgs&) {
  MoveBody(vertical_rotor_.Get(), vertical_waiting_, Vector3::Down(), false);
}
void PuzzleItemAnimatedPathRotor::MoveBack(engine::Object*, const engine::EventArgs&) {
  MoveBody(depth_rotor_.Get(), depth_waiting_, Vector3(0, 0, -1), false);
}
void PuzzleItemAnimatedPathRotor::MoveForward(engine::Object*, const engine::EventArgs&) {
  MoveBody(depth_rotor_.Get(), depth_waiting_, Vector3(0, 0, 1), false);
}

// The rotor takes the machine's present state rather than plain active, so it agrees with a
// machine whose state changed during the move. A missing rotor still has its flag cleared.
void PuzzleItemAnimatedPathRotor::GiveBack(PuzzleItemRotateBetweenPointsWithSegments* rotor,
                                           bool& waiting) {
  const PathFollower* body = follower_.Get();
  if (!waiting || body == nullptr || body->IsMovingToPoint()) return;
  if (rotor != nullptr) {
    rotor->SuppressAutoMove(true);
    rotor->SetState(GetState());
  }
  waiting = false;
}

void PuzzleItemAnimatedPathRotor::UpdateSpin() {
  if (IsSolved()) {
    // Closes a fifth of the gap on each call and keeps the direction of turn: from 10 towards 100
    // it goes to 28, then 42.4. The step is per frame and not scaled by time.
    spin_speed_ = Mathf::Lerp(spin_speed_, Mathf::Sign(spin_speed_) * spin_up_speed_, 0.2f);
    if (auto* main = main_rotor_.Get()) main->SetAngularVelocity(spin_speed_);
  }
  GiveBack(depth_rotor_.Get(), depth_waiting_);
  GiveBack(vertical_rotor_.Get(), vertical_waiting_);
}

bool PuzzleItemAnimatedPathRotor::BodyRestsOn(const PathSliderPoint* point) const {
  const PathFollower* body = follower_.Get();
  return body != nullptr && point != nullptr && body->CurrentPoint() == point &&
         !body->IsMovingToPoint();
}

void PuzzleItemAnimatedPathRotor::UpdateLinkage() {
  PuzzleItemFreeRotateWithSolution* main = main_rotor_.Get();
  PathFollower* body = follower_.Get();
  if (main == nullptr || body == nullptr) return;
  const float a = main->TotalAngle();
  // A ratio of zero counts as 1, because it divides the angles below.
  const float ratio = gear_ratio_ != 0.0f ? gear_ratio_ : 1.0f;
  body->GetTransform()->SetLocalRotation(
      engine::Quaternion::AngleAxis(a / ratio, Vector3::Forward()));
  // Old angle minus new, so a growing angle gives a negative delta: from 100 to 110 it is -10.
  const float delta = last_total_angle_ - a;

  bool active = false;
  for (AnimatedStop& stop : animated_stops_) {
    if (!BodyRestsOn(stop.Point.Get())) continue;
    engine::Animation* animation = stop.Animation.Get();
    engine::AnimationClip* clip = animation != nullptr ? animation->Clip() : nullptr;
    engine::AnimationState* state = clip != nullptr ? animation->GetState(clip->Name()) : nullptr;
    if (state != nullptr) {
      // With ratio 2, a forward turn of 72 degrees moves the clip back by 0.1. From 0.05 that
      // gives -0.05, which wraps to 0.95.
      float t = state->NormalizedTime() + delta / ratio / 360.0f;
      if (t < 0.0f) t += 1.0f;
      state->SetNormalizedTime(t);
      // Speed zero holds the pose, while enabled with full weight lets Sample apply it at once.
      state->SetSpeed(0.0f);
      state->SetEnabled(true);
      state->SetWeight(1.0f);
      animation->Sample();
      // Closes every point of this stop; the later loop reopens those whose time the clip has
      // reached.
      for (AnimatedStopEntry& entry : stop.Entries) {
        if (PathSliderPoint* p = entry.Point.Get()) p->SetUseable(false);
      }
      bool have = false;
      float best = 0.0f;
      for (const AnimatedStopEntry& entry : stop.Entries) {
        // The rotor angle at which the clip would stand at this entry's time. With a = 100, ratio
        // 2 and t = 0.5, an entry at 0.25 gives 280 and one at 0.6 gives 28; 28 is nearer to 100
        // and becomes the target.
        const float target = a + ratio * 360.0f * t - 360.0f * ratio * entry.Time;
        if (!have || std::abs(target - a) < std::abs(best - a)) {
          best = target;
          have = true;
        }
      }
      if (have) main->SetTargetAngles({best});
    }
    active = true;
    break;
  }
  if (engine::Behaviour* indicator = stop_indicator_.Get()) indicator->SetEnabled(active);

  // Goes through all stops, not just the one the body rests on, so a stop left with its clip at an
  // entry's time keeps that point open.
  for (AnimatedStop& stop : animated_stops_) {
    engine::Animation* animation = stop.Animation.Get();
    engine::AnimationClip* clip = animation != nullptr ? animation->Clip() : nullptr;
    engine::AnimationState* state = clip != nullptr ? animation->GetState(clip->Name()) : nullptr;
    if (state == nullptr) continue;
    for (AnimatedStopEntry& entry : stop.Entries) {
      PathSliderPoint* p = entry.Point.Get();
      if (p != nullptr && MathUtil::ApproxEqual(entry.Time, state->Time(), 0.05f))
        p->SetUseable(true);
    }
  }
  // Closes everything beyond the first unusable point: with open, closed, open, the third is
  // closed too. It must follow the loop above, which may have reopened points further along.
  bool open = true;
  for (const auto& ref : path_points_) {
    PathSliderPoint* p = ref.Get();
    if (p == nullptr) continue;
    if (!open) {
      p->SetUseable(false);
    } else if (!p->Useable()) {
      open = false;
    }
  }

  if (!path_points_.empty() && BodyRestsOn(path_points_.back().Get())) {
    if (engine::Behaviour* indicator = final_indicator_.Get()) indicator->SetEnabled(true);
    if (engine::Transform* gear = final_gear_.Get()) {
      const float reduction = ratio * static_cast<float>(final_gear_ratio_);
      // Skips the division when the final gear ratio is zero. With ratio 2 and final ratio 5, a
      // delta of 20 turns the gear by 2 degrees.
      if (reduction != 0.0f) {
        Vector3 euler = gear->LocalEulerAngles();
        euler.z += (last_total_angle_ - a) / reduction;
        gear->SetLocalEulerAngles(euler);
      }
    }
    if (!IsSolved()) {
      // The sum is signed, so turning back unwinds it, but its size is compared, so either
      // direction can solve.
      final_gear_input_ += delta;
      if (std::abs(final_gear_input_) > solve_angle_) {
        main->EndTouches();
        main->SetState(kDisabled);
        ItemSolved();
        // A frame of no time gives no speed to carry on with.
        const float dt = engine::Time::DeltaTime();
        // Negated because delta is old minus new. A delta of -3 over 0.02 seconds is a speed of
        // 150, and a fifth of the way there from 0 is 30; UpdateSpin carries on from that value.
        if (dt > 0.0f) spin_speed_ = Mathf::Lerp(spin_speed_, -delta / dt, 0.2f);
      }
    }
  }
  // Read again rather than reusing a, so that a change of angle made during this pass is not taken
  // for a turn next frame.
  last_total_angle_ = main->TotalAngle();
}

void PuzzleItemAnimatedPathRotor::RegisterType(
    engine::TypeBuilder<PuzzleItemAnimatedPathRotor>& t) {
  using C = PuzzleItemAnimatedPathRotor;
  t.Base<PuzzleItem>()
      .Field("Follower", &C::follower_)
      .Field("MainRotor", &C::main_rotor_)
      .Field("VerticalRotor", &C::vertical_rotor_)
      .Field("DepthRotor", &C::depth_rotor_)
      .Field("AnimatedStops", &C::animated_stops_)
      .Field("GearRatio", &C::gear_ratio_)
      .Field("PathPoints", &C::path_points_)
      .Field("FinalGear", &C::final_gear_)
      .Field("FinalGearRatio", &C::final_gear_ratio_)
      .Field("SpinUpSpeed", &C::spin_up_speed_)
      .Field("SolveAngle", &C::solve_angle_)
      .Field("StopIndicator", &C::stop_indicator_)
      .Field("FinalIndicator", &C::final_indicator_)
      // A segment rotor locked while the body moves is given back after a load too.
      .SaveField("VerticalWaiting", &C::vertical_waiting_)
      .SaveField("DepthWaiting", &C::depth_waiting_);
}

}  // namespace cindral
