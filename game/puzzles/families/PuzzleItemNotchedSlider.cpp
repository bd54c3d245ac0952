/*
 * Moves an object along one axis between two ends, with a damped spring drawing it to evenly
 * spaced notches. EnsureGeometry derives the axis, ends and spacing once from the pose in the
 * scene, so it must run before anything moves the object; Start, LoadState and RestPoses all call
 * it. The touch handlers leave the moving to Update and set only velocity, flags and sound. Update
 * moves the object, raises notch events, stops it at the ends, settles it and calls CheckSolved
 * last, since solving may disable the component.
 */
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/SlideMath.h"

namespace cindral {

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

bool IsNearZero(const Vector3& v, float tolerance) {
  return std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance && std::fabs(v.z) <= tolerance;
}

}  // namespace

void NotchedSliderState::RegisterFields(SavedStateBuilder<NotchedSliderState>& b) {
  b.Base<PuzzleItemState>()
      .Field("Position", &NotchedSliderState::position)
      .Field("CurrentNotch", &NotchedSliderState::current_notch)
      .Field("PreviousNotch", &NotchedSliderState::previous_notch)
      .Field("Velocity", &NotchedSliderState::velocity)
      .Field("SettlePending", &NotchedSliderState::settle_pending);
}

// The slider's own default: a solved slider is disabled.
PuzzleItemNotchedSlider::PuzzleItemNotchedSlider() { SetDisableOnSolve(true); }

void PuzzleItemNotchedSlider::SetSpacing(float limit, int notch_count) {
  if (notch_count < 2) {
    engine::Log::Error(engine::Str("A notched slider needs at least 2 notches (", notch_count,
                                   " given); 2 are used"),
                       this);
    notch_count = 2;
  }
  notch_count_ = notch_count;
  limit_ = limit;
  // Notches include both ends, so 10 of them bound 9 sections and a limit of 9 gives a spacing of
  // 1. The minimum of 2 keeps the divisor above 0.
  notch_spacing_ = limit / static_cast<float>(notch_count - 1);
}

void PuzzleItemNotchedSlider::EnsureGeometry() {
  // A second run would take the moved position for the scene position and shift both ends.
  if (geometry_ready_) return;
  geometry_ready_ = true;
  slide_axis_ = slide_axis_.Normalized();
  Transform* transform = GetTransform();
  // Turns the axis into the parent's space, in which LocalPosition is measured.
  axis_ = transform->LocalRotation() * slide_axis_;
  editor_position_ = transform->LocalPosition();
  SetSpacing(limit_, notch_count_);
  lower_end_ = editor_position_;
  // Normally the scene position is notch 0. When it is the solution notch instead, say notch 3
  // with spacing 1, the lower end lies 3 units back along the axis. This needs the spacing set
  // just above.
  if (placed_at_solved_notch_) {
    lower_end_ -= axis_ * (notch_spacing_ * static_cast<float>(solved_notch_));
  }
  upper_end_ = lower_end_ + axis_ * limit_;
  UpdateTravel();
}

void PuzzleItemNotchedSlider::Awake() {
  PuzzleItem::Awake();
  // Too many notches are reported but not reduced.
  if (notch_count_ > kMaxNotchCount) {
    ReportConfigurationError("NotchCount", engine::Str(notch_count_, " notches, more than the ",
                                                       kMaxNotchCount, " a slider can have"));
  }
}

void PuzzleItemNotchedSlider::Start() {
  PuzzleItem::Start();
  // Read before EnsureGeometry sets the flag: after a load the geometry is already there, and the
  // initial notch must not overwrite the restored position.
  bool restored_first = geometry_ready_;
  EnsureGeometry();
  if (!restored_first) {
    GetTransform()->SetLocalPosition(NotchPosition(initial_notch_));
    current_notch_ = initial_notch_;
  }
  slide_audio_source_.Spawn(slide_audio_, GetTransform());
  // Records an end the slider already stands at, so the first Update does not sound it as an
  // arrival.
  RefreshLimitFlags(/*play_sounds=*/false);
}

void PuzzleItemNotchedSlider::OnDestroy() {
  slide_audio_source_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

std::vector<PuzzleItem::RestPose> PuzzleItemNotchedSlider::RestPoses() {
  EnsureGeometry();
  std::vector<RestPose> poses;
  const engine::Quaternion rotation = GetTransform()->LocalRotation();
  // The second bound keeps the list finite in size when the count is over the maximum, which Awake
  // only reports.
  for (int notch = 0; notch < notch_count_ && notch <= kMaxNotchCount; ++notch)
    poses.push_back({engine::Str("at notch ", notch), NotchPosition(notch), rotation});
  return poses;
}

Vector3 PuzzleItemNotchedSlider::NotchPosition(int notch) const {
  return lower_end_ + axis_ * (static_cast<float>(notch) * notch_spacing_);
}

float PuzzleItemNotchedSlider::Offset(const Vector3& p) const {
  // Projects onto the axis, so any sideways part of the position is ignored; below notch 0 the
  // result is negative.
  return Vector3::Dot(p - lower_end_, axis_);
}

int PuzzleItemNotchedSlider::GetNearestNotch(float offset) const {
  return SlideMath::NearestNotch(offset, notch_spacing_, notch_count_);
}

int PuzzleItemNotchedSlider::GetCurrentNearestNotch() const {
  return GetNearestNotch(Offset(GetTransform()->LocalPosition()));
}

float PuzzleItemNotchedSlider::GetSlideOffset() const {
  // Measured from the scene position, not from notch 0. If the item was placed at notch 3 with
  // spacing 1, standing at notch 0 gives -3 here and 0 from GetNotchPosition.
  return Vector3::Dot(axis_, GetTransform()->LocalPosition() - editor_position_);
}

float PuzzleItemNotchedSlider::GetNotchPosition() const {
  return Offset(GetTransform()->LocalPosition());
}

void PuzzleItemNotchedSlider::UpdateTravel() {
  travel_ = Vector3::Distance(lower_end_, upper_end_);
}

void PuzzleItemNotchedSlider::SetSolvedNotch(int notch) {
  solved_notch_ = notch;
  Unsolve();
  // Solving may have disabled the component, and without Update the new notch would not be
  // checked.
  SetEnabled(true);
}

void PuzzleItemNotchedSlider::OnTouchStart(TouchRecord& touch) {
  if (!Enabled()) {
    CancelTouch(touch);
    return;
  }
  velocity_ = Vector3::Zero();
  slide_audio_source_.Play();
  start_slide_played_ = false;
}

void PuzzleItemNotchedSlider::OnTouchMove(TouchRecord& touch) {
  float speed = 0.0f;
  // When no speed can be taken from the touch, the last velocity stays in force.
  if (SlideMath::TouchSpeed(touch, *GetTransform(), axis_, speed)) velocity_ = axis_ * speed;
}

// Asks Update to report the next rest; the flag is cleared there, so each release is reported at
// most once.
void PuzzleItemNotchedSlider::OnTouchEnd(TouchRecord& touch) { settle_pending_ = true; }

void PuzzleItemNotchedSlider::RefreshLimitFlags(bool play_sounds) {
  // Clamped so that a position slightly past an end still counts as being at it.
  float c = Mathf::Clamp(Offset(GetTransform()->LocalPosition()), 0.0f, travel_);
  bool up = MathUtil::ApproxEqualDefault(c, travel_);
  bool low = MathUtil::ApproxEqualDefault(c, 0.0f);
  if (play_sounds && ((up && !at_upper_limit_) || (low && !at_lower_limit_))) {
    // Sounds only on arrival, as loud as the impact: a speed of 1.5 against a full-volume speed of
    // 3 plays at 0.5.
    limit_audio_.PlayAtScaled({}, Mathf::Clamp01(velocity_.Magnitude() / full_volume_speed_), 1.0f,
                              GetTransform()->Position());
  }
  at_upper_limit_ = up;
  at_lower_limit_ = low;
}

void PuzzleItemNotchedSlider::Update() {
  float dt = engine::Time::DeltaTime();
  Transform* transform = GetTransform();
  bool touched = IsTouched();
  Vector3 p = transform->LocalPosition();
  // The nearest notch before the move, kept to detect a crossing afterwards.
  int x = GetNearestNotch(Offset(p));
  int t0 = snap_to_nearest_ ? x : current_notch_;
  float g0 = Vector3::Dot(NotchPosition(t0) - p, axis_);

  if (touched) {
    velocity_ = Vector3::ClampMagnitude(velocity_, max_speed_);
    transform->SetLocalPosition(p + velocity_ * dt);
  } else {
    // With 0.02 left to the target, a step of 0.05 is cut to 0.02 and the velocity dropped.
    Vector3 step = velocity_ * dt;
    // Stops on the target instead of overshooting it.
    if (Mathf::Sign(Vector3::Dot(step, axis_)) == Mathf::Sign(g0) &&
        step.Magnitude() > std::fabs(g0)) {
      step = step.Normalized() * std::fabs(g0);
      velocity_ = Vector3::Zero();
    }
    if (!IsNearZero(step, 1e-6f)) transform->SetLocalPosition(p + step);
  }

  p = transform->LocalPosition();
  float d1 = Offset(p);
  int target = snap_to_nearest_ ? GetNearestNotch(d1) : current_notch_;
  notch_timer_ += dt;
  if (target != x) {
    // The interval limits only the sound; the event below is raised whether or not it plays.
    if (notch_timer_ >= notch_audio_interval_) {
      notch_audio_.PlayAt({}, transform->Position());
      notch_timer_ = 0.0f;
    }
    NotchCrossed.Invoke(this, NotchEventArgs{target, x});
  }

  float g = Vector3::Dot(NotchPosition(target) - p, axis_);
  if (!touched) velocity_ += axis_ * (g * snap_strength_);
  // Damping is the share of velocity lost per second, whatever the frame time: at 0.99, one second
  // leaves 0.01 of it and half a second leaves 0.1.
  velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);

  // Must come before the stops below, which zero the velocity that sets the loudness of the limit
  // sound.
  RefreshLimitFlags(/*play_sounds=*/true);

  float along = Vector3::Dot(velocity_, axis_);
  // Only outward motion is stopped, so a slider past an end can still spring back in.
  if (d1 > limit_ && along > 0.0f) {
    transform->SetLocalPosition(upper_end_);
    velocity_ = Vector3::Zero();
  } else if (d1 < 0.0f && along < 0.0f) {
    transform->SetLocalPosition(lower_end_);
    velocity_ = Vector3::Zero();
  }

  float speed = velocity_.Magnitude();
  // Rest needs both low speed and a small gap: passing over a notch fails the first, standing
  // still between notches fails the second.
  if (MathUtil::ApproxEqual(speed, 0.0f, settle_tolerance_) &&
      MathUtil::ApproxEqual(g, 0.0f, settle_tolerance_) && !touched) {
    velocity_ = Vector3::Zero();
    if (settle_pending_) {
      settle_pending_ = false;
      settle_audio_.PlayAt({}, transform->Position());
      // Without snapping, the settle sound still plays, but the current notch stays and no event
      // is raised.
      if (snap_to_nearest_) {
        int n = GetCurrentNearestNotch();
        previous_notch_ = current_notch_;
        current_notch_ = n;
        NotchChanged.Invoke(this, NotchEventArgs{n, previous_notch_});
      }
    }
  }

  if (slide_audio_source_.IsPlaying()) {
    float volume = slide_audio_source_.Volume();
    // The loop is stopped once it has faded out at the target; until then its volume eases towards
    // the present speed as a share of the full-volume speed.
    if (volume < 0.01f && MathUtil::ApproxEqualDefault(g, 0.0f) && !touched) {
      slide_audio_source_.Stop();
    } else {
      slide_audio_source_.SetVolume(Mathf::Clamp01(
          Mathf::Lerp(volume, speed / full_volume_speed_, MathUtil::Damp(volume_damping_))));
    }
  }

  // Plays once per touch, when the slider first gets fast enough; OnTouchStart arms it again.
  if (speed >= start_slide_speed_ && !start_slide_played_) {
    start_slide_played_ = true;
    start_slide_audio_.PlayAt({}, transform->Position());
  }

  CheckSolved();
}

bool PuzzleItemNotchedSlider::IsOnNotch(int notch) const {
  // Being nearest is not enough: with spacing 1, a slider 0.4 away from a notch is nearest to it
  // but does not rest on it.
  return GetCurrentNearestNotch() == notch &&
         MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(), NotchPosition(notch),
                                      solve_tolerance_);
}

void PuzzleItemNotchedSlider::SolveActions() {
  ItemSolved();
  if (DisableOnSolve()) {
    SetState(kDisabled);
    SetEnabled(false);
    slide_audio_source_.Stop();
  }
  if (discard_velocity_on_solve_) velocity_ = Vector3::Zero();
}

void PuzzleItemNotchedSlider::UnsolveRule() {
  // In release-only mode a slider that nobody holds keeps the solved state it has; only a held one
  // is unsolved here.
  if (solve_only_when_released_ && !IsTouched()) return;
  Unsolve();
}

void PuzzleItemNotchedSlider::CheckSolved() {
  if (IsOnNotch(solved_notch_) && (!solve_only_when_released_ || !IsTouched())) {
    SolveActions();
    return;
  }
  UnsolveRule();
}

std::unique_ptr<SavedState> PuzzleItemNotchedSlider::CreateSavedState() {
  return std::make_unique<NotchedSliderState>();
}

void PuzzleItemNotchedSlider::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<NotchedSliderState*>(&state);
  if (record == nullptr) return;
  record->position = GetTransform()->LocalPosition();
  record->current_notch = current_notch_;
  record->previous_notch = previous_notch_;
  // One bad component discards the whole velocity, so the record never carries a value that is not
  // finite.
  const bool finite =
      std::isfinite(velocity_.x) && std::isfinite(velocity_.y) && std::isfinite(velocity_.z);
  // Asleep (solved and disabled), it is at rest.
  record->velocity = Enabled() && finite ? velocity_ : Vector3::Zero();
  record->settle_pending = settle_pending_;
}

void PuzzleItemNotchedSlider::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // The ends must come from the scene position, so they are built before the saved position
  // replaces it.
  EnsureGeometry();
  const auto* record = dynamic_cast<const NotchedSliderState*>(&state);
  if (record == nullptr) return;
  const Vector3& p = record->position;
  if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
    GetTransform()->SetLocalPosition(p);
  } else {
    engine::Log::Error("A saved notched slider position is not finite; it stays where it is", this);
  }
  current_notch_ = record->current_notch;
  previous_notch_ = record->previous_notch;
  const Vector3& v = record->velocity;
  velocity_ = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : Vector3::Zero();
  settle_pending_ = record->settle_pending;
  // Brings the flags in line with the restored position without playing an arrival sound.
  RefreshLimitFlags(/*play_sounds=*/false);
}

void PuzzleItemNotchedSlider::RegisterType(engine::TypeBuilder<PuzzleItemNotchedSlider>& t) {
  using T = PuzzleItemNotchedSlider;
  // snap_to_nearest_ is not among the fields; it is changed through SetSnapToNearest or, in
  // derived classes, SnapToNearestFlag.
  t.Base<PuzzleItem>()
      .Description(
          "Slide along specified axis, with limits. Axis can be broken into sections. Slider will "
          "snap to closest notch (boundary between sections) and return index of notch")
      .Field("NotchCount", &T::notch_count_)
      .Field("SlideAxis", &T::slide_axis_)
      .Field("Limit", &T::limit_)
      .Field("InitialNotch", &T::initial_notch_)
      .Field("SolvedNotch", &T::solved_notch_)
      .Field("SlideAudio", &T::slide_audio_)
      .Field("SettleAudio", &T::settle_audio_)
      .Field("NotchAudio", &T::notch_audio_)
      .Field("LimitAudio", &T::limit_audio_)
      .Field("NotchAudioInterval", &T::notch_audio_interval_)
      .Field("StartSlideAudio", &T::start_slide_audio_)
      .Field("StartSlideSpeed", &T::start_slide_speed_)
      .Field("FullVolumeSpeed", &T::full_volume_speed_)
      .Field("VolumeDamping", &T::volume_damping_)
      .Field("PlacedAtSolvedNotch", &T::placed_at_solved_notch_)
      .Field("SolveOnlyWhenReleased", &T::solve_only_when_released_)
      .Field("DiscardVelocityOnSolve", &T::discard_velocity_on_solve_)
      .Field("SnapStrength", &T::snap_strength_)
      .Field("Damping", &T::damping_)
      .Field("MaxSpeed", &T::max_speed_)
      .Field("SettleTolerance", &T::settle_tolerance_)
      .Field("SolveTolerance", &T::solve_tolerance_)
      .Message("OnTouchStart", &T::OnTouchStart)
      .Message("OnTouchMove", &T::OnTouchMove)
      .Message("OnTouchEnd", &T::OnTouchEnd);
}

}  // namespace cindral
