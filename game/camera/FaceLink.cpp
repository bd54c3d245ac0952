/*
 * Caches the nearest Face at or above this object on waking, inactive ones included.
 */
#include "game/camera/FaceLink.h"

#include "game/camera/Face.h"

namespace cindral {

void FaceLink::Awake() { face_ = GetComponentInParent<Face>(/*include_inactive=*/true); }

void FaceLink::RegisterType(engine::TypeBuilder<FaceLink>& t) { t.Base<engine::Component>(); }

}  // namespace cindral
