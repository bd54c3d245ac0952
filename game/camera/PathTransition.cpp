/*
 * Registers the members of PathTransition by name. The includes bring in the full Camera, Collider
 * and CameraPath, which the header only forward-declares.
 */
#include "game/camera/PathTransition.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraPath.h"

namespace cindral {

void PathTransition::RegisterStruct(engine::StructBuilder<PathTransition>& b) {
  b.Field("View", &PathTransition::view)
      .Field("Path", &PathTransition::path)
      .Field("Reverse", &PathTransition::reverse)
      .Field("LookBack", &PathTransition::look_back)
      .Field("Zones", &PathTransition::zones);
}

}  // namespace cindral
