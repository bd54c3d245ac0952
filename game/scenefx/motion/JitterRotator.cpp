/*
 * Drives a tilt and a material float from one amount. SetAmount stores the amount and enables the
 * component; Update then has Advance move current_ towards a jittered target, pose the object and
 * disable the component at rest. A load sets the same fields directly and may come before Start,
 * which then leaves them alone.
 */
#include "game/scenefx/motion/JitterRotator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

void JitterRotator::Start() {
  // A load may already have run Advance, which captures the pose before turning the object;
  // capturing again could take a tilted pose for the rest pose.
  if (!rest_captured_) {
    rest_rotation_ = GetTransform()->LocalRotation();
    rest_captured_ = true;
  }
  // A load before the first frame has already set amount and state.
  if (restored_) {
  } else if (start_amount_ != 0.0f) {
    amount_ = current_ = start_amount_;
    SetEnabled(true);
  } else {
    SetEnabled(false);
  }
  if (engine::Renderer* renderer = material_renderer_.Get()) {
    std::vector<engine::Material*> materials = renderer->Materials();
    if (material_slot_ >= 0 && material_slot_ < static_cast<int>(materials.size()) &&
        materials[material_slot_] != nullptr) {
      material_ = materials[material_slot_];
      material_.Get()->SetFloat(property_name_, 0.0f);
    } else {
      engine::Log::Error("JitterRotator: the renderer has no material in the given slot", this);
    }
  }
}

void JitterRotator::SetAmount(float amount) {
  // A NaN would reach the material through the target, and since NaN < kRest is false the
  // component would not come to rest.
  if (!std::isfinite(amount)) {
    engine::Log::Error("JitterRotator: an amount that is not a number is ignored", this);
    return;
  }
  amount_ = amount;
  // An amount of 0 does not switch off here: Advance first brings the tilt down at the limited
  // rate. Any other amount plays the sound on each call, even while already running.
  if (amount == 0.0f) return;
  SetEnabled(true);
  if (engine::AudioClip* clip = start_sound_.Get())
    GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(), GetTransform()->Position(),
                             1.0f);
}

void JitterRotator::Update() { Advance(engine::Time::DeltaTime()); }

void JitterRotator::Advance(float dt) {
  float r = engine::Random::Range(-1.0f, 1.0f);
  // The tremble scales with the amount: 0.5 with jitter 0.1 gives targets from 0.45 to 0.55.
  float target = amount_ + amount_ * r * jitter_;
  float gap = target - current_;
  // Capping the step at the gap prevents overshoot. At rate 3 a frame of 1/60 s moves at most
  // 0.05, and a dt of 0 moves nothing.
  float step = std::min(follow_rate_ * dt, std::fabs(gap));
  current_ += (gap > 0.0f ? step : gap < 0.0f ? -step : 0.0f);
  // Both must be low, since after SetAmount(0) current_ still has to run down. The pose is written
  // below with current_ at 0, so the last frame shows the exact rest pose.
  if (amount_ < kRest && current_ < kRest) {
    SetEnabled(false);
    amount_ = current_ = 0.0f;
  }
  if (!rest_captured_) {
    rest_rotation_ = GetTransform()->LocalRotation();
    rest_captured_ = true;
  }
  GetTransform()->SetLocalRotation(rest_rotation_ *
                                   engine::Quaternion::AngleAxis(max_angle_ * current_, axis_));
  if (engine::Material* material = material_.Get())
    material->SetFloat(property_name_, target * property_scale_);
}

std::unique_ptr<SavedState> JitterRotator::CreateSavedState() {
  return std::make_unique<JitterRotatorState>();
}

void JitterRotator::SaveState(SavedState& state) {
  auto* record = dynamic_cast<JitterRotatorState*>(&state);
  if (record == nullptr) return;
  // Only the record becomes idle; the running rotator carries on.
  record->enabled = save_as_idle_ ? false : Enabled();
  record->amount = save_as_idle_ ? 0.0f : amount_;
}

void JitterRotator::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const JitterRotatorState*>(&state);
  if (record == nullptr) return;
  float amount = record->amount;
  if (!std::isfinite(amount)) {
    engine::Log::Warning("JitterRotator: the saved amount is not a number; 0 is used", this);
    amount = 0.0f;
  }
  SetEnabled(record->enabled);
  // Setting both skips the climb from 0, and going round SetAmount keeps the start sound from
  // playing on a load.
  amount_ = current_ = amount;
  restored_ = true;
  // A rotator restored at rest shows its rest pose at once.
  if (!record->enabled) Advance(0.0f);
}

void JitterRotator::RegisterType(engine::TypeBuilder<JitterRotator>& t) {
  t.Base<SaveableBehaviour>()
      .Field("axis", &JitterRotator::axis_)
      .Field("maxAngle", &JitterRotator::max_angle_)
      .Field("jitter", &JitterRotator::jitter_)
      .Field("followRate", &JitterRotator::follow_rate_)
      .Field("materialRenderer", &JitterRotator::material_renderer_)
      .Field("materialSlot", &JitterRotator::material_slot_)
      .Field("propertyName", &JitterRotator::property_name_)
      .Field("propertyScale", &JitterRotator::property_scale_)
      .Field("startAmount", &JitterRotator::start_amount_)
      .Field("startSound", &JitterRotator::start_sound_)
      .Message("SetAmount", &JitterRotator::SetAmount)
      .Message("SaveAsIdle", &JitterRotator::SaveAsIdle);
}

}  // namespace cindral
