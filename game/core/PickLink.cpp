/*
 * Exposes the link's target to the type registry as "Target".
 */
#include "game/core/PickLink.h"

namespace cindral {

void PickLink::RegisterType(engine::TypeBuilder<PickLink>& t) {
  t.Base<engine::Component>().Field("Target", &PickLink::target_);
}

}  // namespace cindral
