#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One collider a suspender switched off, and whether it was on before.
struct ColliderState {
  ColliderState(engine::Collider* collider, bool was_enabled)
      : Collider(collider), WasEnabled(was_enabled) {}

  engine::Ref<engine::Collider> Collider;
  bool WasEnabled = false;
};

// While enabled, every collider on its object and below it (active ones) is off; on disable
// each gets back its earlier state, and one switched on meanwhile stays on.
class ColliderSuspender : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Empty while disabled.
  const std::optional<std::vector<ColliderState>>& Suspended() const { return suspended_; }

  static void RegisterType(engine::TypeBuilder<ColliderSuspender>& t);

 private:
  std::optional<std::vector<ColliderState>> suspended_;
};

}  // namespace cindral
