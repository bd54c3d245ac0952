/*
 * Turns the current is_phone setting into one of two events, raised during the call to In. Nothing
 * is stored, so each In reads the setting afresh.
 */
#include "game/nodes/AreMobileCamerasEnabledNode.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void AreMobileCamerasEnabledNode::In() {
  // Both operands are members of the same type, so the conditional yields the chosen event itself
  // and the reference binds to it without a copy. With is_phone true, MobileCamerasEnabled is the
  // one picked.
  engine::Event<engine::EventArgs>& event =
      GraphicsQualitySettings::Current().is_phone ? MobileCamerasEnabled : MobileCamerasDisabled;
  // With no handlers on the chosen event, the step ends quietly; the other event is not tried
  // instead.
  if (event.HasHandlers()) event.Invoke(this);
}

void AreMobileCamerasEnabledNode::RegisterType(
    engine::TypeBuilder<AreMobileCamerasEnabledNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AreMobileCamerasEnabledNode::DescribeSockets(
    engine::NodeAdapter<AreMobileCamerasEnabledNode>& a) {
  a.Input("In", [](AreMobileCamerasEnabledNode& n, const engine::SocketValues&) { n.In(); })
      .Raises("Mobile Cameras Enabled", &AreMobileCamerasEnabledNode::MobileCamerasEnabled)
      .Raises("Mobile Cameras Disabled", &AreMobileCamerasEnabledNode::MobileCamerasDisabled);
}

}  // namespace cindral
