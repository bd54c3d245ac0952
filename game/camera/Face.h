#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// A viewpoint of the game: the camera shows one face at a time. The camera issue gives it its
// limits, focus and arrival behaviour.
class Face : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<Face>& t);
};

}  // namespace cindral
