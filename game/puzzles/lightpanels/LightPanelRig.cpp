/*
 * Registers the rig's four references as named fields on top of the Behaviour base, so the type
 * registry can reach them.
 */
#include "game/puzzles/lightpanels/LightPanelRig.h"

namespace cindral {

void LightPanelRig::RegisterType(engine::TypeBuilder<LightPanelRig>& t) {
  t.Base<engine::Behaviour>()
      .Field("SolvedObject", &LightPanelRig::solved_object_)
      .Field("GlowRenderer", &LightPanelRig::glow_renderer_)
      .Field("SpinnerA", &LightPanelRig::spinner_a_)
      .Field("SpinnerB", &LightPanelRig::spinner_b_);
}

}  // namespace cindral
