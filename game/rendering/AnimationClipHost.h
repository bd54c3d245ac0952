#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// Marks the scene's one object whose animation plays the clips that forwarders hand it.
class AnimationClipHost : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<AnimationClipHost>& t) {
    t.Base<engine::Behaviour>();
  }
};

}  // namespace cindral
