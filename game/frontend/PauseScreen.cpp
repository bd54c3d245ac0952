#include "game/frontend/PauseScreen.h"

#include "engine/base/Log.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

void PauseScreen::Show() {
  if (showing_) return;
  showing_ = true;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
  // The manager may not exist yet when the game scene was started on its own.
  PauseManager* pause = PauseManager::EnsureInstance();
  if (pause == nullptr) {
    engine::Log::Error("PauseScreen: no pause manager; the game is not paused", this);
    return;
  }
  if (!pause->IsPaused()) {
    pause->Pause(0.0f);
    pause->MarkPaused(true);
  }
}

void PauseScreen::Hide() {
  if (!showing_) return;
  showing_ = false;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(false);
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused()) {
    pause->Resume(0.0f);
    pause->MarkPaused(false);
  }
}

void PauseScreen::RegisterType(engine::TypeBuilder<PauseScreen>& t) {
  t.Base<engine::Behaviour>().Field("panel", &PauseScreen::panel_);
}

}  // namespace cindral
