#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A trigger volume that keeps the colliders inside it: each is listed once on entering and
// taken off on leaving.
class ListHolder : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);
  bool Contains(const engine::Collider* collider) const;
  const std::vector<engine::Ref<engine::Collider>>& Inside() const { return inside_; }

  static void RegisterType(engine::TypeBuilder<ListHolder>& t);

 private:
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace cindral
