#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace engine {
class Collider;
class Cutscene;
class Transform;
}  // namespace engine

namespace cindral {

class CameraLimits;
class Face;

// A transition cutscene from the face that lists it toward another face.
struct CutsceneTransition {
  engine::Ref<CameraLimits> target;
  engine::Ref<engine::Cutscene> cutscene;
  // The pose the camera holds while following the cutscene, when set.
  engine::Ref<engine::Transform> end_transform;
  // Played only from inside one of these; none means from anywhere.
  std::vector<engine::Ref<engine::Collider>> zones;
  // The face that becomes current; the face being focused when empty.
  engine::Ref<Face> end_face;

  static void RegisterStruct(engine::StructBuilder<CutsceneTransition>& b);
};

}  // namespace cindral
