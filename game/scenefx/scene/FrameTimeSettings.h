#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Makes the physics step equal to the frame time and lets no frame advance game time by more
// than that. Applied once, in its first frame whose clock runs (a stopped clock has no frame
// time to take).
class FrameTimeSettings : public engine::Behaviour {
 public:
  void Update() override;

  bool Applied() const { return applied_; }

  static void RegisterType(engine::TypeBuilder<FrameTimeSettings>& t) {
    t.Base<engine::Behaviour>();
  }

 private:
  bool applied_ = false;
};

}  // namespace cindral
