#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/scenefx/textures/MaterialTimeDriver.h"

namespace cindral {

// Restarts a flip-book and an image sequence together, for effects that go with a portal
// animation; called by name from an animation event or a bound scene event.
class PortalEffectTrigger : public engine::Behaviour {
 public:
  void Trigger();

  void SetTimeDriver(MaterialTimeDriver* driver) { time_driver_ = driver; }
  void SetImageSequence(ImageSequencePlayer* player) { image_sequence_ = player; }

  static void RegisterType(engine::TypeBuilder<PortalEffectTrigger>& t);

 private:
  engine::Ref<MaterialTimeDriver> time_driver_;
  engine::Ref<ImageSequencePlayer> image_sequence_;
};

}  // namespace cindral
