#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace cindral {

class CameraPath;

// A camera path from the face that lists it toward another face's view.
struct PathTransition {
  engine::Ref<engine::Camera> view;
  engine::Ref<CameraPath> path;
  // Run the path from its end.
  bool reverse = false;
  // The camera looks back along the path.
  bool look_back = false;
  // The path is taken only from inside one of these; none means from anywhere.
  std::vector<engine::Ref<engine::Collider>> zones;

  static void RegisterStruct(engine::StructBuilder<PathTransition>& b);
};

}  // namespace cindral
