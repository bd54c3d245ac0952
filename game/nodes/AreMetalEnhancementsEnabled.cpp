/*
 * Copies the current use_metal setting into the node when In runs; the outputs read that copy, not
 * the live setting.
 */
#include "game/nodes/AreMetalEnhancementsEnabled.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

// A later change of the setting shows in the outputs after the next In. The test is the use_metal
// flag alone; no device model is looked at here.
void AreMetalEnhancementsEnabled::In() { enabled_ = GraphicsQualitySettings::Current().use_metal; }

void AreMetalEnhancementsEnabled::RegisterType(
    engine::TypeBuilder<AreMetalEnhancementsEnabled>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AreMetalEnhancementsEnabled::DescribeSockets(
    engine::NodeAdapter<AreMetalEnhancementsEnabled>& a) {
  a.Input("In", [](AreMetalEnhancementsEnabled& n, const engine::SocketValues&) { n.In(); })
      .Output("Out", &AreMetalEnhancementsEnabled::Out)
      .Output("Enabled", &AreMetalEnhancementsEnabled::Enabled)
      .Output("Disabled", &AreMetalEnhancementsEnabled::Disabled);
}

}  // namespace cindral
