/*
 * Reparents in Start alone, so a parent set after that has no effect; an empty reference leaves
 * the hierarchy as it is.
 */
#include "game/scenefx/motion/StartParent.h"

namespace cindral {

void StartParent::Start() {
  if (engine::Transform* parent = new_parent_.Get())
    GetTransform()->SetParent(parent, /*world_position_stays=*/true);
}

void StartParent::RegisterType(engine::TypeBuilder<StartParent>& t) {
  t.Base<engine::Behaviour>().Field("newParent", &StartParent::new_parent_);
}

}  // namespace cindral
