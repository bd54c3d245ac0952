/*
 * Divides the range between two angles into equal segments and draws the item to one of them when
 * it is let go. Update can drive a spring towards a chosen segment, then lets the base turn the
 * item, and afterwards raises the limit and segment events from the new angle. ApplyFreeMotion
 * does the coasting, the snap to the nearest segment, the solving and the report that the item has
 * settled. The touch handlers set the flags that tell it whether a release is still waiting to
 * settle and whether to go back to the start.
 */
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

using engine::Mathf;

void PuzzleItemRotateBetweenPointsWithSegments::UpdateSegmentAngle() {
  // The count is a divisor below, so it must be at least 1. It is corrected in place, which also
  // means a later call does not log again.
  if (segment_count_ < 1) {
    engine::Log::Error(
        engine::Str("A segment count of ", segment_count_, " is not supported; 1 is used"), this);
    segment_count_ = 1;
  }
  // A range from 0 to 90 in 3 segments gives 30 degrees each.
  segment_angle_ = (max_angle_ - min_angle_) / static_cast<float>(segment_count_);
}

void PuzzleItemRotateBetweenPointsWithSegments::Start() {
  PuzzleItemRotatable::Start();
  if (min_angle_ == 0.0f) at_lower_limit_ = true;
  if (max_angle_ == 0.0f) at_upper_limit_ = true;
  UpdateSegmentAngle();
  // The segment angle is not saved, so it has to be worked out before this return.
  if (IsRestored()) return;  // a restore that came first has placed the item already
  float start = min_angle_ + static_cast<float>(start_segment_) * segment_angle_;
  ApplyRotation(start);
  // The pose and the stored angle are set separately and must agree. With segments of 30 from 0,
  // start segment 2 puts both at 60.
  Rotation() = TurnAngle::FromTotal(start);
  // Set along with the angle, so the first update finds no segment change to report.
  current_segment_ = start_segment_;
  last_settled_segment_ = start_segment_;
}

int PuzzleItemRotateBetweenPointsWithSegments::GetNearestSegment() const {
  return SegmentMath::NearestBoundedSegment(TotalAngle(), min_angle_, segment_angle_,
                                            segment_count_);
}

float PuzzleItemRotateBetweenPointsWithSegments::GetLimitCorrection() {
  float c = ClampToMinAngle(min_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

void PuzzleItemRotateBetweenPointsWithSegments::Update() {
  float dt = engine::Time::DeltaTime();
  if (spring_moving_) {
    // Keeps the item from falling asleep while the spring still has work to do.
    Wake();
    float k = spring_strength_;
    float v = Velocity();
    // Friction grows with the root of the strength: at strength 100 and a frame of 0.02 s, a fifth
    // of the speed goes. The fmax keeps a negative strength from making the root NaN.
    v -= std::sqrt(std::fmax(k, 0.0f)) * v * dt;
    float angle = RawAngle();
    float e = spring_target_ - (angle < 360.0f ? angle : 0.0f);
    Velocity() = v + e * k * dt;
    // Within one degree the spring lets go, and the snap in ApplyFreeMotion is free to cover the
    // rest.
    if (std::fabs(e) <= 1.0f) spring_moving_ = false;
  }
  // Runs after the spring, so the speed just worked out is used in this frame, and before the
  // event checks, which need the new angle.
  PuzzleItemRotatable::Update();
  float total = TotalAngle();
  // With UpperLimitEvents off this is false at any angle, so no hit is raised at the upper limit.
  bool upper = std::fabs(max_angle_ - total) < limit_tolerance_ && upper_limit_events_;
  if (upper != at_upper_limit_) {
    if (upper) {
      HitUpperLimit.Invoke(this);
    } else {
      LeftUpperLimit.Invoke(this);
    }
    at_upper_limit_ = upper;
  }
  bool lower = std::fabs(min_angle_ - total) < limit_tolerance_;
  if (lower != at_lower_limit_) {
    if (lower) {
      HitLowerLimit.Invoke(this);
    } else {
      LeftLowerLimit.Invoke(this);
    }
    at_lower_limit_ = lower;
  }
  int old = current_segment_;
  // Stored before the event goes out, so handlers that ask for the current segment get the new
  // one.
  current_segment_ = GetNearestSegment();
  if (current_segment_ != old) {
    segment_change_audio_.PlayAt({}, GetTransform()->Position());
    SegmentChanged.Invoke(this, SegmentEventArgs{old, current_segment_});
  }
}

void PuzzleItemRotateBetweenPointsWithSegments::ApplyFreeMotion() {
  // While the spring runs, the snap must not overwrite its speed.
  if (spring_moving_ || auto_move_suppressed_) return;
  int target = returning_to_start_ ? start_segment_ : GetNearestSegment();
  // A fast throw is only damped until it drops below CoastSpeed, and then it snaps. A negative
  // CoastSpeed turns coasting off.
  if (coast_speed_ >= 0.0f && std::fabs(Velocity()) >= coast_speed_) {
    ApplyDamping(damping_);
    return;
  }
  // The plain difference: the shortest way round would leave a range wider than half a turn
  // stuck at a limit.
  float gap = min_angle_ + static_cast<float>(target) * segment_angle_ - TotalAngle();
  Velocity() = SegmentMath::Snap(gap, snap_speed_, engine::Time::DeltaTime()).velocity;
  bool far = std::fabs(gap) >= 1.0f;
  // Within one degree counts as there. Further out, or on another segment, the item is unsolved,
  // so a solved one loses that state when it is moved off.
  if (target == solution_segment_ && !far) {
    ItemSolved();
  } else {
    Unsolve();
  }
  // The flag is cleared inside, so each release reports one settle however long the item then
  // rests.
  if (released_ && !far) {
    returning_to_start_ = false;
    released_ = false;
    // Raised before the last settled segment is updated, so the event carries both where the item
    // rested before and where it is now.
    SettledOnSegment.Invoke(this, SegmentEventArgs{last_settled_segment_, current_segment_});
    last_settled_segment_ = current_segment_;
    settle_audio_.PlayAttached(GetTransform());
  }
}

void PuzzleItemRotateBetweenPointsWithSegments::OnTouchStart(TouchRecord& touch) {
  PuzzleItemRotatable::OnTouchStart(touch);
  // A new grab drops the pending settle report and the way back to the start; the next release
  // decides again.
  released_ = false;
  returning_to_start_ = false;
}

void PuzzleItemRotateBetweenPointsWithSegments::OnTouchEnd(TouchRecord& touch) {
  PuzzleItemRotatable::OnTouchEnd(touch);
  released_ = true;
  if (return_to_start_on_release_) returning_to_start_ = true;
}

void PuzzleItemRotateBetweenPointsWithSegments::SetSegment(int segment, float angle) {
  // Checked before anything is touched, so a bad angle leaves pose, segment and solved state as
  // they were.
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetSegment");
    return;
  }
  ResetToStartPose();
  ApplyRotation(angle);
  SetRawAngle(angle);
  current_segment_ = segment;
  // Compared without MinAngle, as level data expects.
  float off = Mathf::DeltaAngle(angle, static_cast<float>(segment) * segment_angle_);
  if (segment == solution_segment_ && std::fabs(off) < 0.1f) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

void PuzzleItemRotateBetweenPointsWithSegments::SetAngleAndSolve(int segment, bool notify) {
  int old = current_segment_;
  SetAngle(min_angle_ + static_cast<float>(segment) * segment_angle_);
  current_segment_ = segment;
  if (!notify || !SegmentChanged.HasHandlers()) return;
  SegmentChanged.Invoke(this, SegmentEventArgs{old, segment});
  if (segment == solution_segment_) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

void PuzzleItemRotateBetweenPointsWithSegments::MoveToSegment(int segment) {
  if (segment < 0 || segment >= segment_count_) return;
  // A sleeping item gets no updates, so the spring would never run unless the item is enabled
  // first.
  if (!Enabled()) SetEnabled(true);
  spring_target_ = static_cast<float>(segment) * segment_angle_;
  spring_moving_ = true;
}

float PuzzleItemRotateBetweenPointsWithSegments::NormalisedTotal() const {
  // A maximum of 0 gives 0 instead of a division by zero.
  return max_angle_ != 0.0f ? TotalAngle() / max_angle_ : 0.0f;
}

void PuzzleItemRotateBetweenPointsWithSegments::SetMinAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMinAngle");
    return;
  }
  min_angle_ = angle;
}

void PuzzleItemRotateBetweenPointsWithSegments::SetMaxAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  max_angle_ = angle;
}

std::vector<PuzzleItem::RestPose> PuzzleItemRotateBetweenPointsWithSegments::RestPoses() {
  // Count and step are worked out here from the fields themselves, so the result does not depend
  // on Start having set the segment angle.
  const int count = std::max(segment_count_, 1);
  const float step = (max_angle_ - min_angle_) / static_cast<float>(count);
  std::vector<float> angles;
  // Both ends are included: 3 segments over 0 to 90 give the four poses 0, 30, 60 and 90.
  for (int segment = 0; segment <= count; ++segment)
    angles.push_back(min_angle_ + static_cast<float>(segment) * step);
  return TurnedPoses(angles);
}

void PuzzleItemRotateBetweenPointsWithSegments::RegisterType(
    engine::TypeBuilder<PuzzleItemRotateBetweenPointsWithSegments>& t) {
  using T = PuzzleItemRotateBetweenPointsWithSegments;
  t.Base<PuzzleItemRotatable>()
      .Description(
          "Rotate between MinAngle and MaxAngle, but auto move to nearest segment when released. "
          "Solved when correct segment is reached. Fires uScript events on hitting and leaving "
          "limits.")
      .Field("MinAngle", &T::min_angle_)
      .Field("MaxAngle", &T::max_angle_)
      .Field("LimitTolerance", &T::limit_tolerance_)
      .Field("Damping", &T::damping_)
      .Field("SpringStrength", &T::spring_strength_)
      .Field("UpperLimitEvents", &T::upper_limit_events_)
      .Field("SegmentChangeAudio", &T::segment_change_audio_)
      .Field("SettleAudio", &T::settle_audio_)
      .Field("SegmentCount", &T::segment_count_)
      .Field("StartSegment", &T::start_segment_)
      .Field("SolutionSegment", &T::solution_segment_)
      .Field("SnapSpeed", &T::snap_speed_)
      .Field("CoastSpeed", &T::coast_speed_)
      .Field("ReturnToStartOnRelease", &T::return_to_start_on_release_)
      .SaveField("CurrentSegment", &T::current_segment_)
      .SaveField("LastSettledSegment", &T::last_settled_segment_)
      // A move under way goes on after a load: the spring to its segment, and the settle of a
      // release with its report and its way back to the start.
      .SaveField("SpringMoving", &T::spring_moving_)
      .SaveField("SpringTarget", &T::spring_target_)
      .SaveField("Released", &T::released_)
      .SaveField("ReturningToStart", &T::returning_to_start_);
}

}  // namespace cindral
