#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Moves its object under another parent at start, keeping its place in the world.
class StartParent : public engine::Behaviour {
 public:
  void Start() override;

  void SetNewParent(engine::Transform* parent) { new_parent_ = parent; }

  static void RegisterType(engine::TypeBuilder<StartParent>& t);

 private:
  engine::Ref<engine::Transform> new_parent_;
};

}  // namespace cindral
