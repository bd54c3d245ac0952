#include "game/frontend/PauseScreen.h"

#include "game/frontend/PauseManager.h"

namespace cindral {

void PauseScreen::Show() {
  if (showing_) return;
  showing_ = true;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
  if (PauseManager* pause = PauseManager::Instance()) pause->Pause();
}

void PauseScreen::Hide() {
  if (!showing_) return;
  showing_ = false;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(false);
  if (PauseManager* pause = PauseManager::Instance()) pause->Resume();
}

void PauseScreen::RegisterType(engine::TypeBuilder<PauseScreen>& t) {
  t.Base<engine::Behaviour>().Field("panel", &PauseScreen::panel_);
}

}  // namespace cindral
