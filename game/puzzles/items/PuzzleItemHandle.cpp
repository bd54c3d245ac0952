/*
 * Turns a finger's drag into a two-way tilt, poses the object from it and reduces it to a compass
 * sector. The touch messages write tilt_, and Update then springs it back if untouched, clamps it,
 * applies it to the transform and picks the direction. The pose must come first, since the
 * direction is read from the clamped tilt. The setters that can break a range end in Validate.
 */
#include "game/puzzles/items/PuzzleItemHandle.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Mathf;
using engine::Vector2;

namespace {

constexpr float kMaxSensitivity = 1000.0f;

// Widest deadzone per mode, chosen so that SectorWidth never falls below 3 degrees: 90 - 87, 45 -
// 42 and 2 * (90 - 88.5) all give 3.
float MaxDeadzone(int mode) {
  switch (mode) {
    case PuzzleItemHandle::kFourWay:
      return 87.0f;
    case PuzzleItemHandle::kEightWay:
      return 42.0f;
    default:
      return 88.5f;
  }
}

// With four or eight sectors the deadzone is the whole gap between neighbours. The two-way modes
// lose it on each side of a sector, so 10 degrees leaves two sectors of 160 with gaps of 20.
float SectorWidth(int mode, float deadzone) {
  switch (mode) {
    case PuzzleItemHandle::kFourWay:
      return 90.0f - deadzone;
    case PuzzleItemHandle::kEightWay:
      return 45.0f - deadzone;
    default:
      return 2.0f * (90.0f - deadzone);
  }
}

// Sectors in use by each mode, in the order they are tried.
struct Sectors {
  int count;
  int index[8];
};
Sectors SectorsOf(int mode) {
  switch (mode) {
    case PuzzleItemHandle::kEightWay:
      return {8, {0, 1, 2, 3, 4, 5, 6, 7}};
    case PuzzleItemHandle::kVertical:
      return {2, {0, 4}};
    case PuzzleItemHandle::kHorizontal:
      return {2, {2, 6}};
    default:
      return {4, {0, 2, 4, 6}};
  }
}

}  // namespace

void PuzzleItemHandle::Start() {
  PuzzleItem::Start();
  if (GetTouchInterface() == nullptr)
    engine::Log::Error("A tilt handle needs a TouchInterface on its object", this);
  // The registered fields are bound straight to the members, so values set that way have not
  // passed through the clamping setters.
  Validate();
  rest_right_ = GetTransform()->Right();
  rest_rotation_ = GetTransform()->Rotation();
}

void PuzzleItemHandle::OnTouchStart(TouchRecord& touch) {
  touch_start_ = touch.PredictedPosition();
}

void PuzzleItemHandle::OnTouchEnd(TouchRecord& touch) { touch_start_ = Vector2::Zero(); }

void PuzzleItemHandle::OnTouchMove(TouchRecord& touch) {
  Vector2 p = touch.PredictedPosition();
  if (mode_ != kVertical) {
    // Measured from the start of the touch, not added up, so a finger that overshoots the maximum
    // tilt must come back before the handle follows.
    tilt_.x = sensitivity_.x * (p.x - touch_start_.x) * (invert_x_ ? -1.0f : 1.0f);
    if (mode_ == kHorizontal) return;
  }
  tilt_.y = sensitivity_.y * (p.y - touch_start_.y) * (invert_y_ ? 1.0f : -1.0f);
}

void PuzzleItemHandle::Update() {
  UpdatePose();
  UpdateDirection();
}

void PuzzleItemHandle::UpdatePose() {
  if (!IsTouched())
    tilt_ = Vector2::Lerp(tilt_, Vector2::Zero(), return_speed_ * engine::Time::DeltaTime());
  engine::Transform* transform = GetTransform();
  // Starting from the rest pose each frame keeps the two turns below from piling up.
  transform->SetRotation(rest_rotation_);
  tilt_ = Vector2::ClampMagnitude(tilt_, max_tilt_);
  transform->Rotate(transform->Up(), tilt_.y, engine::Space::kWorld);
  transform->Rotate(rest_right_, tilt_.x, engine::Space::kWorld);
}

void PuzzleItemHandle::UpdateDirection() {
  float m = tilt_.Magnitude();
  // With a threshold of 0 an untilted handle still points nowhere.
  if (m < threshold_ || m <= 0.0f) {
    SetDirection(kNoDirection);
    return;
  }
  // Rounding may put the ratio a step beyond 1, where acos has no value.
  float c = Mathf::Acos(Mathf::Clamp(tilt_.y / m, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  // c is the angle from +y, 0 to 180. This unfolds it to a full circle from -y: a tilt of (20, 0)
  // has c = 90, becomes 270 - 180 = 90 and lands on sector 2.
  float a = Mathf::Repeat((tilt_.x > 0.0f ? 360.0f - c : c) - 180.0f, 360.0f);
  float half = 0.5f * SectorWidth(mode_, deadzone_);
  Sectors sectors = SectorsOf(mode_);
  for (int k = 0; k < sectors.count; ++k) {
    int i = sectors.index[k];
    float d = Mathf::Repeat(a - 45.0f * static_cast<float>(i) + 180.0f, 360.0f) - 180.0f;
    // Half open, so a shared border belongs to one sector: at 45 degrees in four-way mode, sector
    // 0 sees d = 45 and fails, sector 2 sees -45 and matches.
    if (d >= -half && d < half) {
      SetDirection(i);
      return;
    }
  }
  // In a gap between sectors: cleared quietly, or the last direction holds.
  if (clear_in_gaps_ == 1) direction_ = kNoDirection;
}

void PuzzleItemHandle::SetDirection(int direction) {
  // After a quiet clear in a gap, dropping below the threshold raises nothing, as the direction is
  // already none.
  if (direction == direction_) return;
  direction_ = direction;
  DirectionChanged.Invoke(this);
}

void PuzzleItemHandle::Validate() {
  sensitivity_.x = Mathf::Clamp(sensitivity_.x, 0.0f, kMaxSensitivity);
  sensitivity_.y = Mathf::Clamp(sensitivity_.y, 0.0f, kMaxSensitivity);
  deadzone_ = Mathf::Clamp(deadzone_, 0.0f, MaxDeadzone(mode_));
}

void PuzzleItemHandle::SetSensitivity(const Vector2& sensitivity) {
  sensitivity_ = sensitivity;
  Validate();
}

void PuzzleItemHandle::SetDeadzone(float degrees) {
  deadzone_ = degrees;
  Validate();
}

// A narrower mode cuts the deadzone for good: 60 becomes 42 in eight-way and stays 42 on switching
// back.
void PuzzleItemHandle::SetJoystickMode(int mode) {
  mode_ = mode;
  Validate();
}

void PuzzleItemHandle::RegisterType(engine::TypeBuilder<PuzzleItemHandle>& t) {
  t.Base<PuzzleItem>()
      .Description("Joystick input item for use with machinery")
      .Field("Sensitivity", &PuzzleItemHandle::sensitivity_)
      .Field("ReturnSpeed", &PuzzleItemHandle::return_speed_)
      .Field("MaxTilt", &PuzzleItemHandle::max_tilt_)
      .Field("InvertX", &PuzzleItemHandle::invert_x_)
      .Field("InvertY", &PuzzleItemHandle::invert_y_)
      .Field("Threshold", &PuzzleItemHandle::threshold_)
      .Field("Deadzone", &PuzzleItemHandle::deadzone_)
      .Field("ClearInGaps", &PuzzleItemHandle::clear_in_gaps_)
      .Field("Mode", &PuzzleItemHandle::mode_)
      .Message("OnTouchStart", &PuzzleItemHandle::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemHandle::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemHandle::OnTouchEnd)
      .Message("CancelTouches", &PuzzleItem::CancelTouches);
}

}  // namespace cindral
