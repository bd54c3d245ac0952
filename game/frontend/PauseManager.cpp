#include "game/frontend/PauseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/ControlManagerBase.h"

namespace cindral {

namespace {
engine::Ref<PauseManager> g_pause_manager;
}

PauseManager* PauseManager::Instance() { return g_pause_manager.Get(); }

PauseManager* PauseManager::EnsureInstance() {
  if (PauseManager* existing = Instance()) return existing;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  if (object == nullptr) return nullptr;
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<PauseManager>();
}

// No line in the log: every game scene's controller makes the manager at its wake.
void PauseManager::Awake() { g_pause_manager = this; }

void PauseManager::OnDestroy() {
  if (g_pause_manager.Get() == this) g_pause_manager.Reset();
}

void PauseManager::SetPaused(bool paused, float fade_seconds) {
  if (paused == paused_) return;
  if (paused) {
    Pause(fade_seconds);
  } else {
    Resume(fade_seconds);
  }
  paused_ = paused;
}

void PauseManager::Pause(float fade_seconds) {
  Paused.Invoke(this);
  RampTo(0.0f, fade_seconds);
  if (ControlManagerBase* input = ControlManagerBase::Instance()) input->SetInputDisabled(true);
}

void PauseManager::Resume(float fade_seconds) {
  Resumed.Invoke(this);
  RampTo(1.0f, fade_seconds);
  if (ControlManagerBase* input = ControlManagerBase::Instance()) input->SetInputDisabled(false);
}

void PauseManager::RampTo(float target, float fade_seconds) {
  // A negative rate from a negative time would ramp the wrong way: such times act at once.
  if (std::isfinite(fade_seconds) && fade_seconds > 0.0f) {
    float rate = (target > 0.0f ? 1.0f : -1.0f) / fade_seconds;
    if (std::isfinite(rate)) {
      time_scale_rate_ = rate;
      return;
    }
  }
  engine::Time::SetTimeScale(target);
  time_scale_rate_ = 0.0f;
}

void PauseManager::Update() {
  // A finished ramp keeps its rate and so keeps holding the end value.
  if (time_scale_rate_ == 0.0f) return;
  float scale = engine::Time::TimeScale() + time_scale_rate_ * engine::Time::UnscaledDeltaTime();
  engine::Time::SetTimeScale(std::clamp(scale, 0.0f, 1.0f));
}

void PauseManager::RegisterType(engine::TypeBuilder<PauseManager>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
