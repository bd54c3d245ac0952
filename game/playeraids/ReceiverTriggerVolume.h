#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Collider;
}

namespace cindral {

// Keeps the rigid bodies inside its trigger: a body's object joins on entering (when it has
// one of the named components, if names are given) and leaves on exit, or once it is gone or
// inactive.
class ReceiverTriggerVolume : public engine::Behaviour {
 public:
  void Update() override;

  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

  const std::vector<engine::Ref<engine::GameObject>>& BodiesInside() const { return inside_; }
  bool Contains(const engine::GameObject* object) const;
  void SetComponentNames(std::vector<std::string> names) { component_names_ = std::move(names); }

  static void RegisterType(engine::TypeBuilder<ReceiverTriggerVolume>& t);

 private:
  bool Accepts(const engine::GameObject& body) const;

  std::vector<std::string> component_names_;
  std::vector<engine::Ref<engine::GameObject>> inside_;
};

}  // namespace cindral
