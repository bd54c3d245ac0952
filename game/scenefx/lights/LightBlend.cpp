/*
 * Moves a light between two stored ends, each made of a rotation, a colour and an intensity.
 * Toggle captures or swaps the ends and then switches the component on; Update advances and eases
 * the progress, and Apply writes the mix to the light. The enabled state therefore means that a
 * timed blend is running.
 */
#include "game/scenefx/lights/LightBlend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Log;

void LightBlend::Awake() {
  if (FindTargetLight() == nullptr)
    Log::Error("LightBlend: no child light gives the target colour and intensity", this);
  SetEnabled(false);
}

// The found light is kept, so Awake and a toggle that comes before it can both call this. The
// first child with a light in its hierarchy wins, inactive objects included.
engine::Light* LightBlend::FindTargetLight() {
  if (engine::Light* found = target_light_.Get()) return found;
  engine::Transform* own = GetTransform();
  for (int i = 0; i < own->ChildCount() && target_light_.Get() == nullptr; ++i)
    target_light_ = own->GetChild(i)->GetGameObject()->GetComponentInChildren<engine::Light>(true);
  engine::Light* target = target_light_.Get();
  if (target != nullptr) target->SetEnabled(false);
  return target;
}

void LightBlend::Toggle(float duration) {
  engine::Light* light = light_.Get();
  if (light == nullptr) {
    Log::Error("LightBlend: no light to blend", this);
    return;
  }
  if (capture_next_) {
    // A blend on an inactive object has not woken yet, yet is toggled all the same.
    engine::Light* target = FindTargetLight();
    rotation_a_ = light->GetTransform()->Rotation();
    rotation_b_ = GetTransform()->Rotation();
    color_a_ = light->Color();
    intensity_a_ = light->Intensity();
    // Without a target light the blend only turns the light.
    color_b_ = target != nullptr ? target->Color() : color_a_;
    intensity_b_ = target != nullptr ? target->Intensity() : intensity_a_;
    capture_next_ = false;
  } else {
    // After a blend from intensity 1 to 3 the ends become 3 and 1. The way back starts from the
    // stored target, not from what the light shows now.
    std::swap(rotation_a_, rotation_b_);
    std::swap(color_a_, color_b_);
    std::swap(intensity_a_, intensity_b_);
    capture_next_ = true;
  }
  if (duration > 0.0f) {
    SetEnabled(true);
    progress_ = 0.0f;
    rate_ = 1.0f / duration;
  } else {
    progress_ = 1.0f;
    Apply(1.0f);
    SetEnabled(false);
  }
}

void LightBlend::Apply(float e) {
  engine::Light* light = light_.Get();
  if (light == nullptr) return;
  light->GetTransform()->SetRotation(engine::Quaternion::Slerp(rotation_a_, rotation_b_, e));
  light->SetColor(engine::Color::Lerp(color_a_, color_b_, e));
  light->SetIntensity(intensity_a_ + (intensity_b_ - intensity_a_) * e);
}

void LightBlend::Update() {
  // The clamp makes the last step land on the end itself, however long the frame was.
  progress_ = std::min(1.0f, progress_ + rate_ * engine::Time::DeltaTime());
  // Slow at both ends: progress 0.25 gives about 0.146, 0.5 gives 0.5 and 1 gives 1.
  float e = (1.0f - std::cos(std::numbers::pi_v<float> * progress_)) / 2.0f;
  Apply(e);
  if (progress_ >= 1.0f) SetEnabled(false);
}

void LightBlend::RegisterType(engine::TypeBuilder<LightBlend>& t) {
  t.Base<engine::Behaviour>()
      .Field("light", &LightBlend::light_)
      .Message("Toggle", &LightBlend::Toggle);
}

}  // namespace cindral
