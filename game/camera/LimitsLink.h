#pragma once

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace cindral {

// How the camera enters another face from the face that lists this link.
struct LimitsLink {
  engine::Ref<engine::Camera> view;
  // Enter keeping the camera's heading.
  bool keep_heading = false;
  // Enter with the camera's heading flattened to the horizon.
  bool level_heading = false;
  // Enter as seen from this point instead of the camera.
  engine::Ref<engine::Transform> via_point;

  static void RegisterStruct(engine::StructBuilder<LimitsLink>& b);
};

}  // namespace cindral
