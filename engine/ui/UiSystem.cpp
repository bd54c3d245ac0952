/*
 * Keeps the World's event systems and raycasters as borrowed pointers in the order they were
 * added. Adding one that is already listed changes nothing, so it keeps its place. Removal is by
 * pointer, and an unlisted pointer is ignored.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {

UiSystem* UiSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<UiSystem>() : nullptr;
}

void UiSystem::AddEventSystem(EventSystem* system) {
  if (std::find(event_systems_.begin(), event_systems_.end(), system) == event_systems_.end())
    event_systems_.push_back(system);
}

void UiSystem::RemoveEventSystem(EventSystem* system) { std::erase(event_systems_, system); }

// With A then B added, A is current. Removing A makes B current, and adding A again puts it behind
// B.
EventSystem* UiSystem::CurrentEventSystem() const {
  return event_systems_.empty() ? nullptr : event_systems_.front();
}

// The module owns the material and hands out the same pointer on each call.
Material* UiSystem::DefaultMaterial() {
  if (!default_material_) {
    default_material_ = std::make_unique<Material>();
    default_material_->SetName("Default UI Material");
  }
  return default_material_.get();
}

void UiSystem::AddRaycaster(BaseRaycaster* raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
    raycasters_.push_back(raycaster);
}

void UiSystem::RemoveRaycaster(BaseRaycaster* raycaster) { std::erase(raycasters_, raycaster); }

}  // namespace engine
