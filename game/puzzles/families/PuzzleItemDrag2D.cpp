/*
 * Lets a finger drag an item along two axes of its parent's space, inside a rectangle whose lower
 * corner is where the item stood on waking. Awake sets up the rectangle that clamping and
 * normalised positions depend on. A touch start records where the item was gripped; each touch
 * move turns the finger's screen point into a local target, eases the item toward it and sets a
 * target volume, to which Update fades the moving sound. The normalised position reports the
 * target, not the item, so it can run ahead while the item catches up.
 */
#include "game/puzzles/families/PuzzleItemDrag2D.h"

#include <cmath>
#include <tuple>

#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

SignedAxis AsAxis(int value) { return static_cast<SignedAxis>(value); }

// Settings n and n + 3 count as the same direction: 1 and 4 both use axis 1.
bool Uses(int a, int b, int axis) {
  return a == axis || a == axis + 3 || b == axis || b == axis + 3;
}

// A fraction of a range; a range without extent gives 0 rather than a division by zero.
float Fraction(float value, float min, float max) {
  // The result is not clamped: between 2 and 4, a value of 5 gives 1.5.
  float range = max - min;
  return range != 0.0f ? (value - min) / range : 0.0f;
}

}  // namespace

void Drag2DState::RegisterFields(SavedStateBuilder<Drag2DState>& b) {
  b.Base<PuzzleItemState>().Field("LocalPosition", &Drag2DState::local_position);
}

float PuzzleItemDrag2D::Horizontal(const Vector3& v) const {
  return MathUtil::GetAxisComponent(AsAxis(horizontal_axis_), v);
}

float PuzzleItemDrag2D::Vertical(const Vector3& v) const {
  return MathUtil::GetAxisComponent(AsAxis(vertical_axis_), v);
}

void PuzzleItemDrag2D::Awake() {
  PuzzleItem::Awake();
  initial_local_position_ = GetTransform()->LocalPosition();
  min_horizontal_ = Horizontal(initial_local_position_);
  min_vertical_ = Vertical(initial_local_position_);
  // The waking position is the lower corner, not the centre: standing at 1 with a range of 4, the
  // item moves between 1 and 5.
  max_horizontal_ = min_horizontal_ + horizontal_range_;
  max_vertical_ = min_vertical_ + vertical_range_;
  bool x = Uses(horizontal_axis_, vertical_axis_, 0);
  bool y = Uses(horizontal_axis_, vertical_axis_, 1);
  bool z = Uses(horizontal_axis_, vertical_axis_, 2);
  // The ignored axis is the one direction that neither setting uses. If both settings share a
  // direction, no branch applies and the configured value stays.
  if (x && y) {
    ignored_axis_ = 2;
  } else if (x && z) {
    ignored_axis_ = 1;
  } else if (y && z) {
    ignored_axis_ = 0;
  }
  // Has to follow the limits, since it interpolates between them. It also gives drag_target_ its
  // first value, so the normalised position is right before any touch.
  SetNormalisedPosition(initial_position_.x, initial_position_.y);
  if (AudioEventSource* source = moving_source_.Get()) source->SetVolume(0.0f);
}

void PuzzleItemDrag2D::Start() { PuzzleItem::Start(); }

std::vector<PuzzleItem::RestPose> PuzzleItemDrag2D::RestPoses() {
  // The range from where it stands as written, as its wake takes it.
  const Vector3 origin = HasAwoken() ? initial_local_position_ : GetTransform()->LocalPosition();
  // Once awake, the item may have been placed or dragged elsewhere, so the stored limits are used;
  // measuring from its present position would shift the whole range.
  const float h0 = HasAwoken() ? min_horizontal_ : Horizontal(origin);
  const float v0 = HasAwoken() ? min_vertical_ : Vertical(origin);
  const float h1 = HasAwoken() ? max_horizontal_ : h0 + horizontal_range_;
  const float v1 = HasAwoken() ? max_vertical_ : v0 + vertical_range_;
  std::vector<RestPose> poses;
  for (const auto& [h, v, where] : {std::tuple{h0, v0, "at the lower corner of its range"},
                                    std::tuple{h1, v0, "at the far horizontal corner of its range"},
                                    std::tuple{h0, v1, "at the far vertical corner of its range"},
                                    std::tuple{h1, v1, "at the far corner of its range"}}) {
    Vector3 p = MathUtil::SetAxisComponent(AsAxis(horizontal_axis_), origin, h);
    p = MathUtil::SetAxisComponent(AsAxis(vertical_axis_), p, v);
    poses.push_back({where, p, GetTransform()->LocalRotation()});
  }
  return poses;
}

Vector2 PuzzleItemDrag2D::Normalise(const Vector3& local) const {
  return Vector2(Fraction(Horizontal(local), min_horizontal_, max_horizontal_),
                 Fraction(Vertical(local), min_vertical_, max_vertical_));
}

// Reads the finger's target, which is not clamped horizontally: with limits 0 and 4, a target of 6
// gives 1.5 although the item stops at 4.
Vector2 PuzzleItemDrag2D::GetNormalisedPosition() const { return Normalise(drag_target_); }

void PuzzleItemDrag2D::SetNormalisedPosition(float x, float y) {
  // Refused before anything is written, because a NaN would settle in both the transform and the
  // drag target.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    ReportNonFinite("SetNormalisedPosition");
    return;
  }
  Vector3 p = GetTransform()->LocalPosition();
  p = MathUtil::SetAxisComponent(AsAxis(horizontal_axis_), p,
                                 Mathf::Lerp(min_horizontal_, max_horizontal_, x));
  p = MathUtil::SetAxisComponent(AsAxis(vertical_axis_), p,
                                 Mathf::Lerp(min_vertical_, max_vertical_, y));
  GetTransform()->SetLocalPosition(p);
  // The target moves along with the item, so GetNormalisedPosition gives the place just set and
  // not that of the last drag.
  drag_target_ = p;
}

Vector3 PuzzleItemDrag2D::ToParent(const Vector3& world) const {
  Transform* parent = GetTransform()->Parent();
  return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Vector2 PuzzleItemDrag2D::WorldToNormalised(const Vector3& world) const {
  return Normalise(ToParent(world));
}

float PuzzleItemDrag2D::GetHorizontalOffset() const {
  // Measured from the waking position and not from min_horizontal_, which SetMinHorizontal can
  // move.
  return Horizontal(GetTransform()->LocalPosition()) - Horizontal(initial_local_position_);
}

bool PuzzleItemDrag2D::IsAxisUsed(int axis) const {
  return axis == horizontal_axis_ || axis == vertical_axis_;
}

// Compares local positions, so the solution point must share the item's parent space. Each axis is
// tested by itself: with a tolerance of 0.1, being 0.09 off on both still counts. Without a
// solution point the answer is false.
bool PuzzleItemDrag2D::IsAtSolution() const {
  Transform* solution = solution_point_.Get();
  if (solution == nullptr) return false;
  Vector3 own = GetTransform()->LocalPosition();
  Vector3 target = solution->LocalPosition();
  return MathUtil::ApproxEqual(Horizontal(own), Horizontal(target), solve_tolerance_) &&
         MathUtil::ApproxEqual(Vertical(own), Vertical(target), solve_tolerance_);
}

bool PuzzleItemDrag2D::RaycastDragPlane(engine::Camera* camera, const Vector2& screen_point,
                                        Vector3& hit) const {
  hit = Vector3::Zero();
  if (camera == nullptr) return false;
  engine::Ray ray = camera->ScreenPointToRay(Vector3(screen_point.x, screen_point.y, 0.0f));
  // The plane goes through the item and faces straight back along the ray, so the hit is the point
  // of the ray nearest the item, whatever way the drag axes lie. An item behind the ray's start
  // gives no hit.
  engine::Plane plane(-ray.Direction(), GetTransform()->Position());
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return false;
  hit = ray.GetPoint(distance);
  return true;
}

void PuzzleItemDrag2D::OnTouchStart(TouchRecord& touch) {
  Vector3 hit;
  if (!RaycastDragPlane(touch.Camera(), touch.PixelPosition(), hit)) return;
  // Gripped at 1.3 with the item at 1.0, the offset is 0.3; a later hit at 2.3 then aims for 2.0,
  // so the item does not jump to centre itself under the finger.
  grab_offset_ =
      use_grab_offset_ ? ToParent(hit) - GetTransform()->LocalPosition() : Vector3::Zero();
}

// True only in the frame of arrival, with the finger moving toward that limit. With a limit of 4,
// going from 3.9 to 4 counts; resting at 4 in the next frame does not, so the sound is not
// repeated.
bool PuzzleItemDrag2D::HitLimit(int axis, float min, float max, const Vector3& previous,
                                float finger_velocity) const {
  SignedAxis a = AsAxis(axis);
  float c = MathUtil::GetAxisComponent(a, GetTransform()->LocalPosition());
  if (MathUtil::ApproxEqual(c, MathUtil::GetAxisComponent(a, previous), 1e-5f)) return false;
  if (finger_velocity < 0.0f && MathUtil::ApproxEqual(c, min, 1e-5f)) return true;
  return finger_velocity > 0.0f && MathUtil::ApproxEqual(c, max, 1e-5f);
}

void PuzzleItemDrag2D::OnTouchMove(TouchRecord& touch) {
  Transform* transform = GetTransform();
  float dt = engine::Time::DeltaTime();
  previous_local_position_ = transform->LocalPosition();
  Vector3 hit;
  // Without a hit the item's own position becomes the target, so it stays where it is.
  Vector3 target = RaycastDragPlane(touch.Camera(), touch.PixelPosition(), hit)
                       ? ToParent(hit) - grab_offset_
                       : transform->LocalPosition();
  SignedAxis ignored = AsAxis(ignored_axis_);
  // The hit lies on a plane facing the camera and can differ in depth; this puts the third
  // component back to its waking value.
  target = MathUtil::SetAxisComponent(ignored, target,
                                      MathUtil::GetAxisComponent(ignored, initial_local_position_));
  if (clamp_target_) {
    SignedAxis vertical = AsAxis(vertical_axis_);
    // The margin applies to the lower limit only: with limits 0 and 4 and a margin of 0.5, a
    // target of 0.2 becomes 0.5. The horizontal target stays free.
    target = MathUtil::ClampOnAxis(vertical, target, min_vertical_ + target_margin_, max_vertical_);
  }
  drag_target_ = target;
  // Covers a share of the remaining way each frame: a follow speed of 10 and a frame of 0.02
  // seconds give a fifth of it. A frame without time moves nothing.
  Vector3 p = Vector3::Lerp(transform->LocalPosition(), target, follow_speed_ * dt);
  // The item is clamped after easing because its target may lie outside the range. Such a target
  // carries it fully onto the limit instead of creeping toward it.
  p = MathUtil::ClampOnAxis(AsAxis(horizontal_axis_), p, min_horizontal_, max_horizontal_);
  p = MathUtil::ClampOnAxis(AsAxis(vertical_axis_), p, min_vertical_, max_vertical_);
  transform->SetLocalPosition(p);
  // A frame that takes no time has no speed.
  target_volume_ = dt > 0.0f && full_volume_speed_ != 0.0f
                       ? Vector3::Distance(previous_local_position_, p) / dt / full_volume_speed_
                       : 0.0f;
  Vector2 moved = touch.Position() - touch.PreviousPosition();
  bool finger_moved =
      std::fabs(moved.x) > min_finger_move_ || std::fabs(moved.y) > min_finger_move_;
  // An item still easing onto its limit under a resting finger makes no limit sound.
  if (!finger_moved || !play_limit_sound_) return;
  // Reaching both limits in one frame, as in a corner, plays a single sound.
  if (HitLimit(horizontal_axis_, min_horizontal_, max_horizontal_, previous_local_position_,
               touch.Velocity().x) ||
      HitLimit(vertical_axis_, min_vertical_, max_vertical_, previous_local_position_,
               touch.Velocity().y)) {
    // The volume is this frame's speed as a share of the full-volume speed: 0.1 moved in 0.05
    // seconds is 2 per second, so a full-volume speed of 4 gives 0.5.
    limit_sound_.PlayAttachedScaled(nullptr, {}, target_volume_, 1.0f);
  }
}

// Only the target volume drops; UpdateAudio fades the sound out over the next updates.
void PuzzleItemDrag2D::OnTouchEnd(TouchRecord& touch) { target_volume_ = 0.0f; }

void PuzzleItemDrag2D::UpdateAudio() {
  AudioEventSource* source = moving_source_.Get();
  if (source == nullptr) return;
  float volume = Mathf::Lerp(source->Volume(), target_volume_, volume_damping_);
  source->SetVolume(volume);
  // The fade nears zero without reaching it, so a low volume counts as silence. With a damping of
  // 0.5 and a target of 0, 0.8 falls to 0.4, 0.2, 0.1 and then 0.05, where the source is stopped.
  if (MathUtil::ApproxEqual(volume, 0.0f, 0.1f)) {
    if (source->IsPlaying()) source->Stop();
  } else if (!source->IsPlaying()) {
    source->Play();
  }
}

void PuzzleItemDrag2D::Update() {
  UpdateAudio();
  // Reaching the solution point does not solve the item: its owner reads the position.
  (void)IsAtSolution();
}

// The four limit setters do not move the item; a new limit takes hold at the next drag or
// placement. Awake works the limits out afresh, so values set before it are lost. A non-finite
// value is reported and the old limit kept, as clamping would pass it on to the position.
void PuzzleItemDrag2D::SetMinHorizontal(float value) {
  if (std::isfinite(value)) {
    min_horizontal_ = value;
  } else {
    ReportNonFinite("SetMinHorizontal");
  }
}

void PuzzleItemDrag2D::SetMaxHorizontal(float value) {
  if (std::isfinite(value)) {
    max_horizontal_ = value;
  } else {
    ReportNonFinite("SetMaxHorizontal");
  }
}

void PuzzleItemDrag2D::SetMinVertical(float value) {
  if (std::isfinite(value)) {
    min_vertical_ = value;
  } else {
    ReportNonFinite("SetMinVertical");
  }
}

void PuzzleItemDrag2D::SetMaxVertical(float value) {
  if (std::isfinite(value)) {
    max_vertical_ = value;
  } else {
    ReportNonFinite("SetMaxVertical");
  }
}

std::unique_ptr<SavedState> PuzzleItemDrag2D::CreateSavedState() {
  return std::make_unique<Drag2DState>();
}

void PuzzleItemDrag2D::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  // A record of another type still gets the base part saved; only the position is left out.
  if (auto* record = dynamic_cast<Drag2DState*>(&state)) {
    record->local_position = GetTransform()->LocalPosition();
  }
}

void PuzzleItemDrag2D::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  if (const auto* record = dynamic_cast<const Drag2DState*>(&state)) {
    // The limits are not part of the record: the saved position is set as it stands, without
    // clamping to the present range.
    GetTransform()->SetLocalPosition(record->local_position);
  }
}

void PuzzleItemDrag2D::RegisterType(engine::TypeBuilder<PuzzleItemDrag2D>& t) {
  using T = PuzzleItemDrag2D;
  t.Base<PuzzleItem>()
      .Description("Free movement that tracks cursor/touch input within limits")
      .Field("IgnoredAxis", &T::ignored_axis_)
      .Field("HorizontalAxis", &T::horizontal_axis_)
      .Field("VerticalAxis", &T::vertical_axis_)
      .Field("SolutionPoint", &T::solution_point_)
      .Field("SolveTolerance", &T::solve_tolerance_)
      .Field("HorizontalRange", &T::horizontal_range_)
      .Field("VerticalRange", &T::vertical_range_)
      .Field("ClampTarget", &T::clamp_target_)
      .Field("TargetMargin", &T::target_margin_)
      .Field("FollowSpeed", &T::follow_speed_)
      .Field("UseGrabOffset", &T::use_grab_offset_)
      .Field("InitialPosition", &T::initial_position_)
      .Field("MinFingerMove", &T::min_finger_move_)
      .Field("PlayLimitSound", &T::play_limit_sound_)
      .Field("LimitSound", &T::limit_sound_)
      .Field("MovingSource", &T::moving_source_)
      .Field("FullVolumeSpeed", &T::full_volume_speed_)
      .Field("VolumeDamping", &T::volume_damping_)
      .Message("OnTouchStart", &T::OnTouchStart)
      .Message("OnTouchMove", &T::OnTouchMove)
      .Message("OnTouchEnd", &T::OnTouchEnd);
}

}  // namespace cindral
