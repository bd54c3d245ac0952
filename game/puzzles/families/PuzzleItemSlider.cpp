/*
 * Slides an object along a straight track in its parent's space, moved by touch, gravity,
 * attraction to the limits or an auto move. Touch handlers only set velocity_; the next Update
 * applies it, reports limit hits and releases, lets Drive choose the speed for the following
 * frame, stops the object at the ends and checks for the solved position. The track is worked out
 * once by EnsureGeometry, which both Start and LoadState call, so a saved state may be loaded
 * before Start. Displacements are distances from the track's start, while the solved, initial and
 * auto move positions are fractions of its length.
 */
#include "game/puzzles/families/PuzzleItemSlider.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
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

// Tests each axis on its own, not the length of the vector. A NaN component fails the comparison,
// so such a vector does not count as near zero.
bool IsNearZero(const Vector3& v, float tolerance) {
  return std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance && std::fabs(v.z) <= tolerance;
}

// Below this on every axis the update moves nothing.
constexpr float kSliderStillVelocity = 0.000001f;

bool IsFiniteVelocity(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 PixelPoint(const engine::Vector2& p) { return Vector3(p.x, p.y, 0.0f); }

}  // namespace

// Uses the configured axis and length, not the computed track, so it can be asked before
// EnsureGeometry has run. An empty result means that nothing is lacking.
std::string PuzzleItemSlider::MissingTrack() const {
  return SlideMath::TrackLacks(slide_axis_, length_);
}

void PuzzleItemSliderState::RegisterFields(SavedStateBuilder<PuzzleItemSliderState>& b) {
  b.Base<PuzzleItemState>()
      .Field("SolvedPosition", &PuzzleItemSliderState::solved_position)
      .Field("AutoMoveTarget", &PuzzleItemSliderState::auto_move_target)
      .Field("AutoMoveMode", &PuzzleItemSliderState::auto_move_mode)
      .Field("LocalPosition", &PuzzleItemSliderState::local_position)
      .Field("PositionAudioPlayed", &PuzzleItemSliderState::position_audio_played)
      .Field("Length", &PuzzleItemSliderState::length)
      .Field("FallToLowerLimit", &PuzzleItemSliderState::fall_to_lower_limit)
      .Field("Velocity", &PuzzleItemSliderState::velocity);
}

// The slider's own default: a solved slider is disabled.
PuzzleItemSlider::PuzzleItemSlider() { SetDisableOnSolve(true); }

// The pose at the first call becomes the start of the track, so this must run before anything
// slides the object. The axis is given in the object's own axes, and the local rotation turns it
// into the parent's space. With no rotation, axis (1, 0, 0), length 2 and start (0, 1, 0), the end
// is (2, 1, 0).
void PuzzleItemSlider::EnsureGeometry() {
  if (geometry_ready_) return;
  geometry_ready_ = true;
  slide_axis_ = slide_axis_.Normalized();  // shorter than 0.00001 becomes zero
  Transform* transform = GetTransform();
  slide_direction_ = transform->LocalRotation() * slide_axis_;
  start_position_ = transform->LocalPosition();
  end_position_ = start_position_ + slide_direction_ * length_;
}

void PuzzleItemSlider::Start() {
  PuzzleItem::Start();
  // A common tolerance other than 0 replaces both separate ones; 0 leaves them as configured.
  if (magnetic_limit_tolerance_ != 0.0f) {
    upper_magnetic_limit_tolerance_ = magnetic_limit_tolerance_;
    lower_magnetic_limit_tolerance_ = magnetic_limit_tolerance_;
  }
  // If the geometry is ready before Start, LoadState has already placed the object, and applying
  // the initial position would overwrite the restored one. Otherwise an initial position of 0.5 on
  // a track of length 2 puts the object 1 along it.
  bool restored_first = geometry_ready_;
  EnsureGeometry();
  if (!restored_first) {
    GetTransform()->SetLocalPosition(start_position_ +
                                     slide_direction_ * (initial_position_ * length_));
  }
  slide_audio_source_.Spawn(slide_audio_, GetTransform());
  if (IsInert()) {
    inert_logged_ = true;
    engine::Log::Error(
        engine::Str("A slider needs a positive length and a slide axis (length ", length_,
                    ", axis ", slide_axis_.ToString(), "); it does not move"),
        this);
  }
  // Done last so that the setup above is complete; OnTouchStart enables the slider again.
  if (sleep_until_touched_) SetEnabled(false);
}

// Once the geometry is ready the stored start must be used, because the object may have slid away
// from it. Before that, the current position is still the start.
PuzzleItem::RestPose PuzzleItemSlider::SlidPose(float displacement, std::string where) {
  const Transform* transform = GetTransform();
  const Vector3 start = geometry_ready_ ? start_position_ : transform->LocalPosition();
  const Vector3 direction =
      geometry_ready_ ? slide_direction_ : transform->LocalRotation() * slide_axis_.Normalized();
  return {std::move(where), start + direction * displacement, transform->LocalRotation()};
}

std::vector<PuzzleItem::RestPose> PuzzleItemSlider::RestPoses() {
  if (!MissingTrack().empty()) return {};
  return {SlidPose(0.0f, "at the start of its track"),
          SlidPose(length_, "at the end of its track")};
}

// The source is spawned anew for the new event, so its volume and playing state are read first and
// put back afterwards. Before Start only the name needs to change.
void PuzzleItemSlider::SetSlideAudioEvent(const std::string& event_name) {
  slide_audio_.event_name = event_name;
  if (!HasStarted()) return;  // Start takes the source
  const bool playing = slide_audio_source_.IsPlaying();
  const float volume = slide_audio_source_.Volume();
  slide_audio_source_.Spawn(slide_audio_, GetTransform());
  slide_audio_source_.SetVolume(volume);
  if (playing) slide_audio_source_.Play();
}

void PuzzleItemSlider::OnDestroy() {
  slide_audio_source_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

// Writing the test as !(length_ > 0) also catches NaN, which a test for <= 0 would let through. A
// direction of zero comes from an axis too short to normalise. The methods that divide by length_
// rely on this check.
bool PuzzleItemSlider::IsInert() const {
  return !(length_ > 0.0f) || !std::isfinite(length_) ||
         slide_direction_.SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

Vector3 PuzzleItemSlider::WorldDirection() const {
  Transform* parent = GetTransform()->Parent();
  return parent != nullptr ? parent->TransformDirection(slide_direction_) : slide_direction_;
}

// Remembers where on the object the finger took hold, so that OnTouchMove can bring that same
// point back under the finger. Taking hold also stops any motion in progress.
void PuzzleItemSlider::OnTouchStart(TouchRecord& touch) {
  // A sleeping slider wakes on touch, unless it is solved and meant to stay disabled after
  // solving; that one falls through to the cancel below.
  if (sleep_until_touched_ && !(DisableOnSolve() && IsSolved())) SetEnabled(true);
  if (!Enabled() || auto_move_mode_ == kAutoMoveCancellingTouches || IsInert()) {
    CancelTouch(touch);
    return;
  }
  velocity_ = Vector3::Zero();
  slide_audio_source_.Play();
  // Lets the start sound play once more for this new grab.
  start_slide_audio_played_ = false;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  engine::Plane plane;
  if (!SlideMath::DragPlane(WorldDirection(), camera->GetTransform()->Forward(),
                            GetTransform()->Position(), plane))
    return;
  engine::Ray ray = camera->ScreenPointToRay(PixelPoint(touch.PixelPosition()));
  float distance = 0.0f;
  if (plane.Raycast(ray, distance)) {
    // Kept in the object's own space, so it stays on the same spot of the object while the object
    // slides.
    grab_point_ = GetTransform()->InverseTransformPoint(ray.GetPoint(distance));
  }
}

// Sets the speed from how far the finger is ahead of the grabbed point along the track; Update
// does the moving. Motion across the track is dropped by the dot product: an offset of (0.3, 0.4,
// 0) on a track along (1, 0, 0) gives 0.3. A negative value leads back towards the start.
void PuzzleItemSlider::OnTouchMove(TouchRecord& touch) {
  if (IsInert()) return;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  Vector3 w = WorldDirection();
  engine::Plane plane;
  if (!SlideMath::DragPlane(w, camera->GetTransform()->Forward(), GetTransform()->Position(),
                            plane))
    return;
  engine::Ray ray = camera->ScreenPointToRay(PixelPoint(touch.PredictedPixelPosition()));
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return;
  Vector3 delta = ray.GetPoint(distance) - GetTransform()->TransformPoint(grab_point_);
  float s = Vector3::Dot(w, delta);
  // A frame that takes no time moves nothing.
  velocity_ = slide_direction_ * SlideMath::SpeedFor(s, engine::Time::DeltaTime());
}

// The move comes first and uses the speed left by the previous frame or set by a touch since.
// Everything after it works with the new position.
void PuzzleItemSlider::Update() {
  if (IsInert()) {
    if (!inert_logged_) {
      inert_logged_ = true;
      engine::Log::Error("A slider without a positive length or a slide axis does not move", this);
    }
    return;
  }
  float dt = engine::Time::DeltaTime();
  float length = length_;
  Transform* transform = GetTransform();
  // The displacement is clamped before and after the move, so a slider pressed against a limit
  // shows no change there, even if the raw position went slightly past it.
  float e0 = ClampDisplacement(GetDisplacement());
  SlideMath::Window before = SlideMath::WindowOf(e0, length);
  if (!IsNearZero(velocity_, kSliderStillVelocity)) {
    transform->SetLocalPosition(transform->LocalPosition() + velocity_ * dt);
  }
  float e1 = ClampDisplacement(GetDisplacement());
  SlideMath::Window now = SlideMath::WindowOf(e1, length);

  // Plays once, when the fraction is first exceeded: with 0.5 and length 2, as soon as the
  // displacement is above 1. The flag is saved, so loading does not bring the sound back.
  if (position_audio_.IsValid() && !position_audio_played_ &&
      e1 / length > position_audio_fraction_) {
    position_audio_played_ = true;
    position_audio_.PlayAttached(nullptr);
  }

  switch (SlideMath::Classify(before, now, /*jump_is_hit=*/true)) {
    case SlideMath::Change::kHit: {
      // The separate lower sound applies only in the lowest hundredth of the track, for example up
      // to 0.02 on a length of 2.
      const AudioEventReference& sound = different_lower_hit_limit_audio_ && e1 <= 0.01f * length
                                             ? lower_limit_hit_audio_
                                             : limit_hit_audio_;
      // The volume follows the speed of impact, so this has to come before the limit check below
      // sets the velocity to zero.
      sound.PlayAtScaled({}, Mathf::Clamp01(velocity_.Magnitude() / full_volume_speed_), 1.0f,
                         transform->Position());
      // The flags follow only a hit that someone heard.
      if (e1 < length * 0.5f) {
        // Read before the call, so handlers added or removed while the event runs do not affect
        // the decision.
        bool heard = LowerLimitHit.HasHandlers();
        LowerLimitHit.Invoke(this);
        if (heard) {
          at_upper_limit_ = false;
          at_lower_limit_ = true;
        }
      } else {
        bool heard = UpperLimitHit.HasHandlers();
        UpperLimitHit.Invoke(this);
        if (heard) {
          at_upper_limit_ = true;
          at_lower_limit_ = false;
        }
      }
      break;
    }
    case SlideMath::Change::kRelease:
      // The nearer half of the track tells which limit was left: on a length of 2, a displacement
      // of 0.1 releases the lower one.
      if (e1 < length * 0.5f) {
        LowerLimitReleased.Invoke(this);
      } else {
        UpperLimitReleased.Invoke(this);
      }
      break;
    case SlideMath::Change::kNone:
      break;
  }

  bool touched = IsTouched();
  Drive(e1, touched, dt);

  float along = Vector3::Dot(velocity_, slide_direction_);
  // Only speed that leads out of the track is stopped. Speed leading inwards is kept, or the
  // slider could not leave a limit. Setting the position also takes back any overshoot, such as
  // 2.1 on a length of 2.
  if (e1 >= length && along > 0.0f) {
    transform->SetLocalPosition(end_position_);
    velocity_ = Vector3::Zero();
  } else if (e1 <= 0.0f && along < 0.0f) {
    transform->SetLocalPosition(start_position_);
    velocity_ = Vector3::Zero();
  }

  // Runs after the limit check, so a slider stopped at an end counts as silent and its sound
  // fades.
  UpdateSlideSound(touched);
  float speed = velocity_.Magnitude();
  if (speed >= start_slide_speed_ && !start_slide_audio_played_) {
    start_slide_audio_played_ = true;
    start_slide_audio_.PlayAtScaled({}, 1.0f, 1.0f, transform->Position());
  }

  // Only the part of gravity along the track counts: 1 for a track pointing straight down, 0 for a
  // level one, 0.5 for one falling at 30 degrees. With that slope, scale 1 and a frame of 0.02 s,
  // the speed grows by about 0.098. It takes effect in the next frame's move.
  if (!touched && gravity_scale_ != 0.0f) {
    float down = Vector3::Dot(WorldDirection(), Vector3(0.0f, -1.0f, 0.0f));
    velocity_ += slide_direction_ * (gravity_scale_ * down * dt * 9.81f);
  }

  if (auto_move_mode_ != kNoAutoMove &&
      std::fabs(e1 - auto_move_target_ * length) < position_tolerance_) {
    auto_move_mode_ = kNoAutoMove;  // the speed stays and is damped
  }

  // Leaves before both branches, so a held slider is neither solved nor unsolved until it is let
  // go.
  if (touched && solve_only_when_released_) return;
  // The tolerance is a distance, not a fraction: with length 2, solved position 0.5 and tolerance
  // 0.05, displacements between 0.95 and 1.05 count. The test uses e1, taken before the limit
  // check.
  if (std::fabs(e1 - solved_position_ * length) < position_tolerance_) {
    ItemSolved();
    if (DisableOnSolve()) {
      auto_move_mode_ = kNoAutoMove;
      SetState(kDisabled);
      SetEnabled(false);
      // Stopped outright, because a disabled slider no longer runs the update that would fade the
      // sound.
      slide_audio_source_.Stop();
    }
    if (cancel_touches_on_solve_) CancelTouches();
  } else if (unsolve_when_moved_) {
    Unsolve();
  }
}

// Sets the speed for the next move. A slider that nothing drives, or that a finger holds, is
// damped; a driven one is accelerated towards one of the limits.
void PuzzleItemSlider::Drive(float clamped, bool touched, float dt) {
  float length = length_;
  bool driven =
      always_move_to_limit_ || auto_move_mode_ != kNoAutoMove ||
      (lower_magnetic_limit_tolerance_ > 0.0f && clamped < lower_magnetic_limit_tolerance_) ||
      (upper_magnetic_limit_tolerance_ > 0.0f &&
       clamped > length - upper_magnetic_limit_tolerance_);
  if (!driven || (touched && !always_move_to_limit_)) {
    // Damping is the share of speed lost per second, whatever the frame rate. At 0.9, two steps of
    // half a second keep about 0.316 each, which leaves 0.1 after one second.
    velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);
    return;
  }
  if (touched) return;  // a finger holds a slider that always goes to a limit
  // A slider resting at an end is not pushed further against it. The exceptions are an auto move,
  // which must be able to leave an end, and a slider that falls back from the upper limit.
  bool accelerate = (0.00001f < clamped && clamped < length - 0.00001f) ||
                    auto_move_mode_ != kNoAutoMove || (clamped > 0.0f && fall_to_lower_limit_);
  if (!accelerate) return;
  float v = Vector3::Dot(velocity_, slide_direction_);
  bool up = false;
  // The first matching case decides, so an auto move overrides the attraction of the limits. Where
  // both magnetic zones overlap, the lower one wins: with length 1 and tolerances of 0.6, a slider
  // at 0.5 goes down.
  if (auto_move_mode_ != kNoAutoMove) {
    up = auto_move_target_ > 0.0f;
  } else if (always_move_to_limit_) {
    if (fall_to_lower_limit_) {
      up = false;
    } else if (std::fabs(v) <= 0.00001f) {
      // At rest it heads for the nearer limit, and from the exact middle for the upper one. Once
      // moving, it keeps its direction.
      up = clamped >= length * 0.5f;
    } else {
      up = v > 0.0f;
    }
  } else if (lower_magnetic_limit_tolerance_ > 0.0f && clamped < lower_magnetic_limit_tolerance_) {
    up = false;
  } else if (upper_magnetic_limit_tolerance_ > 0.0f &&
             clamped > length - upper_magnetic_limit_tolerance_) {
    up = true;
  }
  // Without a ramp time the slider reaches full speed at once instead of dividing by zero.
  bool ramp = time_to_max_speed_ > 0.0f;
  // With a top speed of 2 reached in 0.5 s, a frame of 0.02 s adds 0.08. The speed is compared
  // before the step is added, so it can end up to one step above the maximum; a higher speed in
  // the wanted direction, such as one left by a finger, is not reduced.
  float step = ramp ? dt * max_speed_ / time_to_max_speed_ : 0.0f;
  if (up && v < max_speed_) {
    v = ramp ? v + step : max_speed_;
  } else if (!up && v > -max_speed_) {
    v = ramp ? v - step : -max_speed_;
  }
  velocity_ = slide_direction_ * v;
}

// Moves the volume gradually towards the speed's share of full_volume_speed_. The source stops
// only when speed and volume are both below 0.01 and no finger is down, so the sound fades out
// instead of breaking off.
void PuzzleItemSlider::UpdateSlideSound(bool touched) {
  if (!slide_audio_source_.Exists()) return;
  float speed = velocity_.Magnitude();
  float volume = slide_audio_source_.Volume();
  auto smoothed = [&] {
    return Mathf::Clamp01(
        Mathf::Lerp(volume, speed / full_volume_speed_, MathUtil::Damp(volume_smoothing_)));
  };
  if (slide_audio_source_.IsPlaying()) {
    if (speed < 0.01f && volume < 0.01f && !touched) {
      slide_audio_source_.Stop();
    } else {
      slide_audio_source_.SetVolume(smoothed());
    }
  } else if (speed > 0.0001f) {
    slide_audio_source_.SetVolume(smoothed());
    slide_audio_source_.Play();
  }
}

// Moves only the end of the track; the object stays where it is. If it now lies beyond the new
// end, ClampDisplacement counts it as being at the end. A length of 0 or less is accepted and
// makes the slider inert.
void PuzzleItemSlider::SetLength(float length) {
  if (!std::isfinite(length)) {
    ReportNonFinite("SetLength");
    return;
  }
  length_ = length;
  end_position_ = start_position_ + slide_direction_ * length;
}

// Takes a distance, not a fraction, and does not clamp it. The next Update reads its starting
// displacement after this jump, so the jump itself is not seen as a limit hit.
void PuzzleItemSlider::SetPosition(float displacement) {
  if (!std::isfinite(displacement)) {
    ReportNonFinite("SetPosition");
    return;
  }
  velocity_ = Vector3::Zero();
  GetTransform()->SetLocalPosition(start_position_ + slide_direction_ * displacement);
}

void PuzzleItemSlider::SetSolvedPosition(float fraction) {
  if (!std::isfinite(fraction)) {
    ReportNonFinite("SetSolvedPosition");
    return;
  }
  solved_position_ = Mathf::Clamp01(fraction);
  Unsolve();
  // A slider that disabled itself on solving has to run again to reach the new position.
  SetEnabled(true);
}

// Drive builds up the speed and Update ends the move near the target. In the cancelling mode the
// current touches are dropped here, and OnTouchStart refuses new ones while the mode lasts.
void PuzzleItemSlider::StartAutoMove(int mode, float fraction) {
  if (!std::isfinite(fraction)) {
    ReportNonFinite("StartAutoMove");
    return;
  }
  auto_move_mode_ = mode;
  auto_move_target_ = Mathf::Clamp01(fraction);
  if (mode == kAutoMoveCancellingTouches) CancelTouches();
}

// Projects the offset from the start onto the track, so a shift across it does not count. The
// result is not clamped: it is negative before the start and above length_ beyond the end.
float PuzzleItemSlider::GetDisplacement() const {
  return Vector3::Dot(GetTransform()->LocalPosition() - start_position_, slide_direction_);
}

float PuzzleItemSlider::NormalisedPosition() const {
  return IsInert() ? 0.0f : GetDisplacement() / length_;
}

// Adds the step that the current speed would make in one frame, without clamping it to the track.
float PuzzleItemSlider::PredictedNormalisedPosition() const {
  if (IsInert()) return 0.0f;
  Vector3 next = GetTransform()->LocalPosition() + velocity_ * engine::Time::DeltaTime();
  return Vector3::Dot(next - start_position_, slide_direction_) / length_;
}

float PuzzleItemSlider::GetSpeedAlongAxis() const {
  return Vector3::Dot(velocity_, slide_direction_);
}

// A NaN value comes out as 0, because it fails the comparison and fmax then returns its other
// argument.
float PuzzleItemSlider::ClampDisplacement(float value) const {
  return value > length_ ? length_ : std::fmax(value, 0.0f);
}

bool PuzzleItemSlider::IsAtStart() const {
  return MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(), start_position_,
                                      position_tolerance_);
}

bool PuzzleItemSlider::IsAtEnd() const {
  return MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(), end_position_,
                                      position_tolerance_);
}

// Start and direction are held in the parent's space, so both go through world space while the old
// parent is still attached. For an unrotated, unscaled new parent at (5, 0, 0), a world start of
// (6, 0, 0) becomes (1, 0, 0). The velocity is dropped because it was expressed in the old
// parent's axes.
void PuzzleItemSlider::Reparent(Transform* new_parent) {
  Transform* transform = GetTransform();
  Transform* old_parent = transform->Parent();
  auto to_world_point = [&](const Vector3& p) {
    return old_parent != nullptr ? old_parent->TransformPoint(p) : p;
  };
  auto to_world_direction = [&](const Vector3& d) {
    return old_parent != nullptr ? old_parent->TransformDirection(d) : d;
  };
  Vector3 world_start = to_world_point(start_position_);
  Vector3 world_direction = to_world_direction(slide_direction_);
  start_position_ =
      new_parent != nullptr ? new_parent->InverseTransformPoint(world_start) : world_start;
  slide_direction_ = new_parent != nullptr ? new_parent->InverseTransformDirection(world_direction)
                                           : world_direction;
  end_position_ = start_position_ + slide_direction_ * length_;
  transform->SetParent(new_parent, /*world_position_stays=*/true);
  velocity_ = Vector3::Zero();
}

std::unique_ptr<SavedState> PuzzleItemSlider::CreateSavedState() {
  return std::make_unique<PuzzleItemSliderState>();
}

void PuzzleItemSlider::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemSliderState*>(&state);
  // A record of another type keeps just what the base class wrote.
  if (record == nullptr) return;
  record->solved_position = solved_position_;
  record->auto_move_mode = auto_move_mode_;
  record->auto_move_target = auto_move_target_;
  record->local_position = GetTransform()->LocalPosition();
  record->position_audio_played = position_audio_played_;
  record->length = length_;
  record->fall_to_lower_limit = fall_to_lower_limit_;
  // A damped speed never quite reaches 0; one that moves nothing, or a slider at rest asleep,
  // is saved as none.
  record->velocity = Enabled() && IsFiniteVelocity(velocity_) &&
                             !IsNearZero(velocity_, kSliderStillVelocity)
                         ? velocity_
                         : Vector3::Zero();
}

void PuzzleItemSlider::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // Must come before the saved position is applied; otherwise, when loading precedes Start, the
  // saved place would be taken for the start of the track.
  EnsureGeometry();
  const auto* record = dynamic_cast<const PuzzleItemSliderState*>(&state);
  if (record != nullptr) {
    solved_position_ = record->solved_position;
    auto_move_mode_ = record->auto_move_mode;
    auto_move_target_ = record->auto_move_target;
    const Vector3& p = record->local_position;
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
      GetTransform()->SetLocalPosition(p);
    } else {
      engine::Log::Error("A saved slider position is not finite; the slider stays where it is",
                         this);
    }
    position_audio_played_ = record->position_audio_played;
    // Goes through SetLength so that the end is recomputed as well; a length that is not finite is
    // reported and the current one kept.
    SetLength(record->length);
    fall_to_lower_limit_ = record->fall_to_lower_limit;
  }
  velocity_ =
      record != nullptr && IsFiniteVelocity(record->velocity) ? record->velocity : Vector3::Zero();
}

// The two limit flags are registered here with SaveField, whereas the other saved values are
// copied by SaveState into the record.
void PuzzleItemSlider::RegisterType(engine::TypeBuilder<PuzzleItemSlider>& t) {
  using T = PuzzleItemSlider;
  t.Base<PuzzleItem>()
      .Description(
          "Slide along specified axis, with limits.  Options for 'magnetic' attraction of "
          "limits, gravity, or always moving to a limit.")
      .Field("SlideAxis", &T::slide_axis_)
      .Field("Length", &T::length_)
      .Field("InitialPosition", &T::initial_position_)
      .Field("SolvedPosition", &T::solved_position_)
      .Field("PositionTolerance", &T::position_tolerance_)
      .Field("Damping", &T::damping_)
      .Field("MagneticLimitTolerance", &T::magnetic_limit_tolerance_)
      .Field("UpperMagneticLimitTolerance", &T::upper_magnetic_limit_tolerance_)
      .Field("LowerMagneticLimitTolerance", &T::lower_magnetic_limit_tolerance_)
      .Field("AlwaysMoveToLimit", &T::always_move_to_limit_)
      .Field("MaxSpeed", &T::max_speed_)
      .Field("TimeToMaxSpeed", &T::time_to_max_speed_)
      .Field("FallToLowerLimit", &T::fall_to_lower_limit_)
      .Field("SolveOnlyWhenReleased", &T::solve_only_when_released_)
      .Field("GravityScale", &T::gravity_scale_)
      .Field("UnsolveWhenMoved", &T::unsolve_when_moved_)
      .Field("SleepUntilTouched", &T::sleep_until_touched_)
      .Field("CancelTouchesOnSolve", &T::cancel_touches_on_solve_)
      .Field("StartSlideAudio", &T::start_slide_audio_)
      .Field("StartSlideSpeed", &T::start_slide_speed_)
      .Field("SlideAudio", &T::slide_audio_)
      .Field("FullVolumeSpeed", &T::full_volume_speed_)
      .Field("VolumeSmoothing", &T::volume_smoothing_)
      .Field("LimitHitAudio", &T::limit_hit_audio_)
      .Field("DifferentLowerHitLimitAudio", &T::different_lower_hit_limit_audio_)
      .Field("LowerLimitHitAudio", &T::lower_limit_hit_audio_)
      .Field("PositionAudio", &T::position_audio_)
      .Field("PositionAudioFraction", &T::position_audio_fraction_)
      .SaveField("AtUpperLimit", &T::at_upper_limit_)
      .SaveField("AtLowerLimit", &T::at_lower_limit_)
      .Message("OnTouchStart", &T::OnTouchStart)
      .Message("OnTouchMove", &T::OnTouchMove);
}

}  // namespace cindral
