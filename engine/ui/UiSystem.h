#pragma once

#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class BaseRaycaster;
class Material;
class EventSystem;

// The interface's per-World lists: enabled event systems (the first is current) and enabled
// raycasters, in the order they were enabled.
class UiSystem : public WorldModule {
 public:
  // The current World's, or null without a World.
  static UiSystem* Current();

  void AddEventSystem(EventSystem* system);
  void RemoveEventSystem(EventSystem* system);
  EventSystem* CurrentEventSystem() const;

  void AddRaycaster(BaseRaycaster* raycaster);
  void RemoveRaycaster(BaseRaycaster* raycaster);
  const std::vector<BaseRaycaster*>& Raycasters() const { return raycasters_; }

  // What graphics without a material of their own draw with; made on first use.
  Material* DefaultMaterial();

 private:
  std::vector<EventSystem*> event_systems_;
  std::vector<BaseRaycaster*> raycasters_;
  std::unique_ptr<Material> default_material_;
};

}  // namespace engine
