/*
 * Runs a ring that settles on evenly spaced segments of a full turn. Start derives the angle of
 * one segment and places the ring; after that the nearest segment, the gaps and the solved test
 * are computed from the raw angle. Update reports changes of the nearest segment, while
 * AutoMoveToSegment, reached through ApplyFreeMotion, makes the settling steps and solves or
 * unsolves. An AI touch uses the same settling and only sets a target segment that outranks the
 * others. Methods that place the ring at once write pose, raw angle and current segment together,
 * and these three must stay in step.
 */
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/SegmentMath.h"
#include "game/scenefx/itemparts/AITouchInterface.h"

namespace cindral {

using engine::Mathf;

// A segment count below 1 is passed over here, because Start logs and replaces it.
void PuzzleItemRotateSegments::Awake() {
  PuzzleItemRotatable::Awake();
  // A negative one is left alone: it may mean a ring that never solves by itself.
  if (segment_count_ >= 1 && solution_segment_ >= segment_count_) {
    ReportConfigurationError("SolutionSegment",
                             engine::Str("segment ", solution_segment_, " of ", segment_count_,
                                         " (0 to ", segment_count_ - 1, ") can never be reached"));
  }
}

void PuzzleItemRotateSegments::Start() {
  PuzzleItemRotatable::Start();
  if (segment_count_ < 1) {
    engine::Log::Error(
        engine::Str("A segment ring cannot have ", segment_count_, " segments; 1 is used"), this);
    segment_count_ = 1;
  }
  // Five segments give 72 degrees each. The count must be at least 1 by now and has to be set
  // before Start, since the angle is not derived again when the count changes.
  segment_angle_ = 360.0f / static_cast<float>(segment_count_);
  // The return stands after the segment angle, which a restored ring needs too, and before
  // touched_once_ is cleared, because that flag is part of the save.
  if (IsRestored()) return;  // a restore that came first has placed the ring already
  touched_once_ = false;
  // The start offset is a fraction of a segment, not degrees: segment 0 with offset 0.3 and 72
  // degrees a segment starts at 21.6 degrees.
  float start = (static_cast<float>(start_segment_) + start_offset_) * segment_angle_;
  PlaceFromStartPose(start);
  SetRawAngle(start + angle_offset_);
  current_segment_ = start_segment_;
}

// The pose is reset first, so the angle is absolute: two calls with 72 leave the ring at 72
// degrees, not at 144.
void PuzzleItemRotateSegments::PlaceFromStartPose(float angle) {
  ResetToStartPose();
  GetTransform()->RotateAround(GetPivot(), GetWorldAxis(), angle);
}

int PuzzleItemRotateSegments::GetNearestSegment() const {
  return SegmentMath::NearestRingSegment(RawAngle(), angle_offset_, segment_angle_, segment_count_);
}

// The gap is taken the short way round, so a ring that has made a full turn is at segment 0 again.
bool PuzzleItemRotateSegments::IsAtSegment(int segment) const {
  float gap = Mathf::DeltaAngle(RawAngle(), static_cast<float>(segment) * segment_angle_);
  return std::fabs(gap) <= 0.001f;
}

bool PuzzleItemRotateSegments::IsOnSegment() const {
  float target = static_cast<float>(GetNearestSegment()) * segment_angle_;
  return MathUtil::ApproxEqualDefault(Mathf::DeltaAngle(RawAngle(), target), 0.0f);
}

void PuzzleItemRotateSegments::Update() {
  PuzzleItemRotatable::Update();
  CheckSegmentChange();
  if (IsTouched()) touched_once_ = true;
}

// Compares with the segment stored last, so a ring that passes two boundaries between two updates
// raises one change, such as 0 to 2. The field is written before the event, and handlers that read
// CurrentSegment get the new value.
void PuzzleItemRotateSegments::CheckSegmentChange() {
  int old = current_segment_;
  current_segment_ = GetNearestSegment();
  if (current_segment_ == old) return;
  segment_change_audio_.PlayAt({}, GetTransform()->Position());
  SegmentChange.Invoke(this, SegmentChangeEventArgs{old, current_segment_});
}

// Picks a target and moves the velocity towards it. The early returns leave the solved state as it
// was; it is decided again only when the settling runs.
void PuzzleItemRotateSegments::AutoMoveToSegment() {
  // Damping comes before the returns, so a ring whose settling is switched off is still damped.
  ApplyDamping(damping_);
  // This acts on the same call: a touch start clears no_auto_move_, and the first step after the
  // release sets it again before any settling.
  if (auto_stop_) no_auto_move_ = true;
  if ((no_auto_move_until_first_touch_ && !touched_once_) || IsTouched()) return;
  // A snap speed of 0 also switches off settling by momentum, which does not use the speed
  // otherwise.
  if (no_auto_move_ || snap_speed_ == 0.0f) return;
  // An AI target outranks the return to the start, which outranks the nearest segment.
  int target = ai_target_segment_ >= 0 ? ai_target_segment_
               : returning_to_start_   ? start_segment_
                                       : GetNearestSegment();
  float gap = Mathf::DeltaAngle(RawAngle(), static_cast<float>(target) * segment_angle_);
  float dt = engine::Time::DeltaTime();
  if (IsAtSegment(target)) {
    // A ring found on its target stops dead, whatever its speed, and raises no FinishedMoving. A
    // ring that already rests can therefore be woken without sound or event.
    Velocity() = 0.0f;
    if (ai_target_segment_ >= 0) EndAITouch();
  } else {
    SegmentMath::Settle settle =
        allow_momentum_ ? SegmentMath::Momentum(gap, Velocity(), momentum_acceleration_,
                                                momentum_max_speed_, dt)
                        : SegmentMath::Snap(gap, snap_speed_, dt);
    Velocity() = settle.velocity;
    if (!settle.arrived) {
      Unsolve();
      return;
    }
    // The return is over once the ring arrives, so later settling goes to the nearest segment
    // again.
    returning_to_start_ = false;
    settle_audio_.PlayAttached(GetTransform());
    // This resets ai_target_segment_, but the local target keeps the segment asked for, which the
    // solved test below still needs.
    if (ai_target_segment_ >= 0) EndAITouch();
    FinishedMoving.Invoke(this);
  }
  // The gap was measured before this update's step, so an arrival usually solves next time.
  if (target == solution_segment_ && std::fabs(gap) < 0.1f) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

// The segment index arrives as a float and its fraction is dropped, so 2.7 asks for segment 2.
void PuzzleItemRotateSegments::OnAITouchMove(float value) {
  int segment = static_cast<int>(value);
  if (!std::isfinite(value) || segment < 0 || segment >= segment_count_) {
    engine::Log::Warning(engine::Str("Segment ", value, " asked of a ring of ", segment_count_,
                                     " segments; the touch ends"),
                         this);
    EndAITouch();
    return;
  }
  ai_target_segment_ = segment;
  // Counts as the first touch; otherwise a ring that waits for one would not move to the target.
  touched_once_ = true;
  Wake();
}

void PuzzleItemRotateSegments::OnAITouchEnd() { ai_target_segment_ = -1; }

void PuzzleItemRotateSegments::EndAITouch() {
  // Cleared before the touch is ended, so whatever EndTouch calls already finds no target.
  ai_target_segment_ = -1;
  AITouchInterface* ai = GetComponent<AITouchInterface>();
  if (ai != nullptr && ai->GetState() == AITouchInterface::kHeld) ai->EndTouch();
}

// Segment and angle must both fit. Segment 3 declared at 200 degrees is 16 degrees short of 216
// and stays unsolved even when 3 is the solution.
void PuzzleItemRotateSegments::SolveTest(int segment, float angle) {
  float gap = Mathf::DeltaAngle(angle, static_cast<float>(segment) * segment_angle_);
  if (segment == solution_segment_ && std::fabs(gap) < 0.1f) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

void PuzzleItemRotateSegments::SetSegment(int segment) {
  float angle = static_cast<float>(segment) * segment_angle_;
  PlaceFromStartPose(angle);
  SetRawAngle(angle + angle_offset_);
  // Stored here so that the jump itself is not taken for a segment change by the next Update.
  current_segment_ = segment;
  SolveTest(segment, RawAngle());
}

void PuzzleItemRotateSegments::SetSegmentWithAngle(int segment, float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetSegmentWithAngle");
    return;
  }
  PlaceFromStartPose(angle);
  SetRawAngle(angle);
  // The declared segment holds only until the next Update, which takes the nearest one instead:
  // segment 1 declared at 200 degrees becomes 3 on a ring of five.
  current_segment_ = segment;
  SolveTest(segment, angle);
}

// At 100 degrees on a ring of five the nearest segment is 1, so the gap is -28 and the ring ends
// at 72. Pose and raw angle turn by the same gap to stay in step. The solved state is not touched
// here.
void PuzzleItemRotateSegments::SnapToNearestSegment() {
  int nearest = GetNearestSegment();
  float gap = Mathf::DeltaAngle(RawAngle(), static_cast<float>(nearest) * segment_angle_);
  ApplyRotation(gap);
  SetRawAngle(RawAngle() + gap);
  current_segment_ = nearest;
  if (SnappedToSegment.HasHandlers()) SnappedToSegment.Invoke(this);
}

bool PuzzleItemRotateSegments::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  if (!touchable_) return false;
  return PuzzleItemRotatable::CanBeTouched(ray, pick_mode);
}

void PuzzleItemRotateSegments::OnTouchStart(TouchRecord& touch) {
  PuzzleItemRotatable::OnTouchStart(touch);
  // A new touch cancels a return still under way and allows settling again after the release.
  returning_to_start_ = false;
  no_auto_move_ = false;
}

void PuzzleItemRotateSegments::OnTouchEnd(TouchRecord& touch) {
  PuzzleItemRotatable::OnTouchEnd(touch);
  if (return_to_start_on_release_) returning_to_start_ = true;
}

void PuzzleItemRotateSegments::SetSegmentAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetSegmentAngle");
    return;
  }
  segment_angle_ = angle;
}

void PuzzleItemRotateSegments::SaveState(SavedState& state) {
  if (!ShouldSave()) return;
  PuzzleItemRotatable::SaveState(state);
}

void PuzzleItemRotateSegments::LoadState(const SavedState& state, int version) {
  if (!ShouldSave()) return;
  PuzzleItemRotatable::LoadState(state, version);
  // Without this the next Update would report the restored angle as a change from the segment held
  // before the load.
  current_segment_ = GetNearestSegment();
}

std::vector<PuzzleItem::RestPose> PuzzleItemRotateSegments::RestPoses() {
  // Works from the count and not from segment_angle_, so it does not depend on Start having run,
  // and a count of 0 gives one pose. Five segments give 0, 72, 144, 216 and 288 degrees.
  const int count = std::clamp(segment_count_, 1, 360);
  std::vector<float> angles;
  for (int segment = 0; segment < count; ++segment)
    angles.push_back(static_cast<float>(segment) * 360.0f / static_cast<float>(count));
  return TurnedPoses(angles);
}

void PuzzleItemRotateSegments::RegisterType(engine::TypeBuilder<PuzzleItemRotateSegments>& t) {
  using T = PuzzleItemRotateSegments;
  t.Base<PuzzleItemRotatable>()
      .Description(
          "Rotate endlessly, but auto move to nearest segment when released. Solved when correct "
          "segment is reached. Fires uScript events on hitting and leaving limits.")
      .Field("SegmentCount", &T::segment_count_)
      .Field("StartSegment", &T::start_segment_)
      .Field("SolutionSegment", &T::solution_segment_)
      .Field("StartOffset", &T::start_offset_)
      .Field("SegmentChangeAudio", &T::segment_change_audio_)
      .Field("SettleAudio", &T::settle_audio_)
      .Field("SnapSpeed", &T::snap_speed_)
      .Field("AngleOffset", &T::angle_offset_)
      .Field("NoAutoMoveUntilFirstTouch", &T::no_auto_move_until_first_touch_)
      .Field("Touchable", &T::touchable_)
      .Field("AllowMomentum", &T::allow_momentum_)
      .Field("MomentumAcceleration", &T::momentum_acceleration_)
      .Field("MomentumMaxSpeed", &T::momentum_max_speed_)
      .Field("ReturnToStartOnRelease", &T::return_to_start_on_release_,
             engine::kSerialized | engine::kSaved)
      .Field("Damping", &T::damping_)
      .Field("LingerTime", &T::linger_time_)
      .Field("CanStopAtRest", &T::can_stop_at_rest_)
      .Field("AutoStop", &T::auto_stop_)
      // The settle of a release goes on after a load: towards the start when it was going
      // back there, and at all for a ring that settles only once touched.
      .SaveField("TouchedOnce", &T::touched_once_)
      .SaveField("ReturningToStart", &T::returning_to_start_)
      .Message(AITouchInterface::kTouchMoveMessage, &T::OnAITouchMove)
      .Message(AITouchInterface::kTouchEndMessage, &T::OnAITouchEnd);
}

}  // namespace cindral
