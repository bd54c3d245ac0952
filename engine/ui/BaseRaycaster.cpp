/*
 * Lists a raycaster with the current interface system while it is enabled, and does nothing when
 * there is no such system.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() {
  if (UiSystem* ui = UiSystem::Current()) ui->AddRaycaster(this);
}

void BaseRaycaster::OnDisable() {
  if (UiSystem* ui = UiSystem::Current()) ui->RemoveRaycaster(this);
}

void BaseRaycaster::RegisterType(TypeBuilder<BaseRaycaster>& t) { t.Base<Behaviour>(); }

}  // namespace engine
