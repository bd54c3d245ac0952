/*
 * Passes a message named SetActive straight on to the component's own game object and keeps no
 * state itself.
 */
#include "game/scenefx/scene/ActiveToggle.h"

#include "engine/scene/GameObject.h"

namespace cindral {

void ActiveToggle::SetActive(bool active) { GetGameObject()->SetActive(active); }

void ActiveToggle::RegisterType(engine::TypeBuilder<ActiveToggle>& t) {
  t.Base<engine::Behaviour>().Message("SetActive", &ActiveToggle::SetActive);
}

}  // namespace cindral
