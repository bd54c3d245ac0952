#include "game/frontend/PauseManager.h"

#include "engine/base/Ref.h"
#include "game/core/ControlManagerBase.h"

namespace cindral {

namespace {
engine::Ref<PauseManager> g_instance;
}

PauseManager* PauseManager::Instance() { return g_instance.Get(); }

void PauseManager::Awake() { g_instance = this; }

void PauseManager::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void PauseManager::Pause() {
  if (paused_) return;
  Paused.Invoke(this);
  paused_ = true;
  if (ControlManagerBase* input = ControlManagerBase::Instance()) input->SetInputDisabled(true);
}

void PauseManager::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (ControlManagerBase* input = ControlManagerBase::Instance()) input->SetInputDisabled(false);
  Resumed.Invoke(this);
}

void PauseManager::RegisterType(engine::TypeBuilder<PauseManager>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
