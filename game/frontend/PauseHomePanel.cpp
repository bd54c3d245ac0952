/*
 * Showing the panel activates one object and deactivates another, skipping either if unset, and
 * then activates the panel's own object.
 */
#include "game/frontend/PauseHomePanel.h"

namespace cindral {

void PauseHomePanel::Show() {
  if (shown_object_) shown_object_->SetActive(true);
  // Comes second, so an object set as both ends up inactive.
  if (hidden_object_) hidden_object_->SetActive(false);
  GetGameObject()->SetActive(true);
}

void PauseHomePanel::SetObjects(engine::GameObject* hidden, engine::GameObject* shown) {
  hidden_object_ = hidden;
  shown_object_ = shown;
}

void PauseHomePanel::RegisterType(engine::TypeBuilder<PauseHomePanel>& t) {
  t.Base<engine::Behaviour>()
      .Field("hiddenObject", &PauseHomePanel::hidden_object_)
      .Field("shownObject", &PauseHomePanel::shown_object_);
}

}  // namespace cindral
