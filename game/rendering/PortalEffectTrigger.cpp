/*
 * Starts a portal's visual effects on one call, restarting the material time driver and playing
 * the image sequence; either reference may be null and is then skipped without affecting the
 * other.
 */
#include "game/rendering/PortalEffectTrigger.h"

#include "game/platform/ImageSequencePlayer.h"
#include "game/scenefx/textures/MaterialTimeDriver.h"

namespace cindral {

void PortalEffectTrigger::Trigger() {
  if (MaterialTimeDriver* driver = time_driver_.Get()) driver->Restart();
  if (ImageSequencePlayer* player = image_sequence_.Get()) player->Play();
}

void PortalEffectTrigger::RegisterType(engine::TypeBuilder<PortalEffectTrigger>& t) {
  t.Base<engine::Behaviour>()
      .Field("timeDriver", &PortalEffectTrigger::time_driver_)
      .Field("imageSequence", &PortalEffectTrigger::image_sequence_)
      .Message("Trigger", &PortalEffectTrigger::Trigger);
}

}  // namespace cindral
