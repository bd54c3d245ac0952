/*
 * Binds the members of LimitsLink to registered names, which are separate strings and so do not
 * follow a renamed member.
 */
#include "game/camera/LimitsLink.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

void LimitsLink::RegisterStruct(engine::StructBuilder<LimitsLink>& b) {
  b.Field("View", &LimitsLink::view)
      .Field("KeepHeading", &LimitsLink::keep_heading)
      .Field("LevelHeading", &LimitsLink::level_heading)
      .Field("ViaPoint", &LimitsLink::via_point);
}

}  // namespace cindral
