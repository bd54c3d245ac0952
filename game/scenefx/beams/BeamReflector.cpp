/*
 * Registers the mirror's flatten axis and collider, which the beam tracer reads to match and
 * reflect hits.
 */
#include "game/scenefx/beams/BeamReflector.h"

namespace cindral {

void BeamReflector::RegisterType(engine::TypeBuilder<BeamReflector>& t) {
  t.Base<engine::Behaviour>()
      .Field("flattenAxis", &BeamReflector::flatten_axis_)
      .Field("collider", &BeamReflector::collider_);
}

}  // namespace cindral
