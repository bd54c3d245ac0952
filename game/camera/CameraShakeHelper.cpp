/*
 * Runs one named shake at a time by writing noise speed and magnitude into the camera controller
 * on the same object. Shake finds the data, turns shaking on and enables the component. Update
 * then advances the clock and reapplies the curves until the duration has passed, when it switches
 * both off.
 */
#include "game/camera/CameraShakeHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"

namespace cindral {

void CameraShakeHelper::Awake() {
  SetEnabled(false);
  controller_ = GetComponent<CameraController>();
  if (controller_.Get() == nullptr)
    engine::Log::Error("A camera shake needs a camera controller on its object", this);
}

bool CameraShakeHelper::HasShake(const std::string& name) const {
  for (const auto& entry : shakes_)
    if (entry.Get() != nullptr && entry.Get()->Name() == name) return true;
  return false;
}

void CameraShakeHelper::Shake(const std::string& name, float duration, float magnitude) {
  CameraShakeData* data = nullptr;
  for (const auto& entry : shakes_) {
    if (entry.Get() != nullptr && entry.Get()->Name() == name) {
      data = entry.Get();
      break;
    }
  }
  // An unknown name leaves before any state changes, so a shake already running carries on.
  if (data == nullptr) return;
  CameraController* controller = controller_.Get();
  if (controller == nullptr) return;
  controller->SetShaking(true);
  current_ = data;
  duration_ = duration;
  magnitude_ = magnitude;
  elapsed_ = 0.0f;
  // Gives the controller this shake's values at time 0, without waiting for the next Update.
  Apply();
  SetEnabled(true);
}

void CameraShakeHelper::Apply() {
  CameraController* controller = controller_.Get();
  CameraShakeData* data = current_.Get();
  if (controller == nullptr || data == nullptr) return;
  // A duration of zero reads the curves at their end and avoids the division.
  float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
  controller->noise_speed = data->speed_curve.Evaluate(t);
  controller->noise_magnitude = data->magnitude_curve.Evaluate(t) * magnitude_;
}

void CameraShakeHelper::Update() {
  elapsed_ += engine::Time::DeltaTime();
  if (elapsed_ < duration_) {
    Apply();
    return;
  }
  if (CameraController* controller = controller_.Get()) controller->SetShaking(false);
  SetEnabled(false);
  current_.Reset();
}

void CameraShakeHelper::RegisterType(engine::TypeBuilder<CameraShakeHelper>& t) {
  t.Base<engine::Behaviour>().Field("Shakes", &CameraShakeHelper::shakes_);
}

}  // namespace cindral
