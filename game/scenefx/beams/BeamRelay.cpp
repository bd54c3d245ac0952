/*
 * Registers the relay's exit and collider on top of the glow fields of BeamHitGlow.
 */
#include "game/scenefx/beams/BeamRelay.h"

namespace cindral {

void BeamRelay::RegisterType(engine::TypeBuilder<BeamRelay>& t) {
  t.Base<BeamHitGlow>().Field("exit", &BeamRelay::exit_).Field("collider", &BeamRelay::collider_);
}

}  // namespace cindral
