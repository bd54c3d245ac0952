#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace cindral {

// On a collider's object: a pick through this collider stands for its target (a collider
// placed away from its item forwards picks to it).
class PickLink : public engine::Component {
 public:
  engine::Component* Target() const { return target_.Get(); }
  void SetTarget(engine::Component* target) { target_ = target; }

  static void RegisterType(engine::TypeBuilder<PickLink>& t);

 private:
  engine::Ref<engine::Component> target_;
};

}  // namespace cindral
