/*
 * Follows a reference direction, perpendicular to the axis, as the object's local rotation carries
 * it round. Update compares it with the direction at the last step to decide on a click, and with
 * the previous frame's direction to get the speed that sets the volume. Start must run first,
 * since it chooses the reference and fills in both stored directions.
 */
#include "game/mechanisms/scene/RotationClickAudio.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveManager.h"

namespace cindral {

namespace {
engine::Vector3 AxisOf(int code) {
  // Only 0..5 may be cast to SignedAxis; other codes give the zero vector.
  if (code < 0 || code > 5) return engine::Vector3::Zero();
  return MathUtil::AxisVector(static_cast<SignedAxis>(code));
}
}  // namespace

void RotationClickAudio::Start() {
  engine::Vector3 a = AxisOf(axis_);
  if (auto* rotatable = GetComponent<PuzzleItemRotatable>()) a = rotatable->Axis();
  engine::Vector3 forward = engine::Vector3::Forward();
  // The cross product with a parallel vector is zero, so a forward or back axis takes right
  // instead. For the up axis, (0,1,0) x (0,0,1) gives (1,0,0).
  reference_direction_ = (a == forward || a == -forward)
                             ? engine::Vector3::Right()
                             : engine::Vector3::Cross(a, forward).Normalized();
  if (SaveManager* manager = SaveManager::Instance()) {
    game_loaded_ = manager->GameLoaded.Add(this, &RotationClickAudio::OnGameLoaded);
  }
  // Both directions start at the object's present one, so a rotation it already has is not counted
  // as a turn.
  last_click_direction_ = Direction(reference_direction_);
  previous_direction_ = last_click_direction_;
  last_click_time_ = engine::Time::CurrentTime();
}

engine::Vector3 RotationClickAudio::Direction(const engine::Vector3& reference) const {
  return GetTransform()->LocalRotation() * reference;
}

bool RotationClickAudio::OutOfEarshot() {
  if (!near_camera_only_) return false;
  CindralController* controller = CindralController::Instance();
  CameraController* camera = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (camera == nullptr) {
    if (!camera_logged_) {
      engine::Log::Error(engine::Str("RotationClickAudio '", GetGameObject()->Name(),
                                     "': near the camera only, but there is no camera driver"),
                         this);
      camera_logged_ = true;
    }
    // With no camera to measure from, the object counts as out of earshot and stays silent; the
    // error is logged once, not on each frame.
    return true;
  }
  engine::Vector3 d = camera->GetTransform()->Position() - GetTransform()->Position();
  return d.SqrMagnitude() > audible_distance_ * audible_distance_;
}

float RotationClickAudio::VolumeAt(float degrees_per_second) const {
  if (!(full_volume_speed_ > 0.0f)) return 1.0f;
  // With a minimum of 0.3 and a full-volume speed of 100, a turn of 50 degrees per second clicks
  // at 0.65.
  return engine::Mathf::Lerp(
      min_volume_, 1.0f, engine::Mathf::InverseLerp(0.0f, full_volume_speed_, degrees_per_second));
}

void RotationClickAudio::Update() {
  if (OutOfEarshot()) return;
  engine::Vector3 dir = Direction(reference_direction_);
  // The angle has no sign, so turning either way clicks. It must exceed the step: at 4 degrees a
  // frame with a step of 10, the third frame passes it at 12.
  if (engine::Vector3::Angle(dir, last_click_direction_) > step_angle_) {
    float now = engine::Time::CurrentTime();
    if (now - last_click_time_ > min_interval_) {
      float dt = engine::Time::DeltaTime();
      // A frame of no time has no speed.
      float speed = dt > 0.0f ? engine::Vector3::Angle(dir, previous_direction_) / dt : 0.0f;
      if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAtScaled(sound_, {}, VolumeAt(speed), 1.0f, GetTransform()->Position());
      }
      last_click_time_ = now;
    }
    // Moved even when the interval kept the click silent, so skipped steps are not made up later.
    // The next step counts from here, not from an exact multiple of the step angle.
    last_click_direction_ = dir;
  }
  previous_direction_ = dir;
}

void RotationClickAudio::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  // Not the reference taken at start: the axis's perpendicular in its own xy plane.
  engine::Vector3 b = AxisOf(axis_);
  engine::Vector2 p = MathUtil::Perpendicular2D({b.x, b.y});
  last_click_direction_ = Direction({p.x, p.y, 0.0f});
  // A step within the minimum interval after a load is silent, and Update then moves the stored
  // direction to the restored one.
  last_click_time_ = engine::Time::CurrentTime();
}

void RotationClickAudio::RegisterType(engine::TypeBuilder<RotationClickAudio>& t) {
  using C = RotationClickAudio;
  t.Base<engine::Behaviour>()
      .Field("Sound", &C::sound_)
      .Field("StepAngle", &C::step_angle_)
      .Field("MinInterval", &C::min_interval_)
      .Field("FullVolumeSpeed", &C::full_volume_speed_)
      .Field("MinVolume", &C::min_volume_)
      .Field("Axis", &C::axis_)
      .Field("NearCameraOnly", &C::near_camera_only_)
      .Field("AudibleDistance", &C::audible_distance_);
}

}  // namespace cindral
