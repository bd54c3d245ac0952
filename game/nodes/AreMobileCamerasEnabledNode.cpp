#include "game/nodes/AreMobileCamerasEnabledNode.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void AreMobileCamerasEnabledNode::In() {
  engine::Event<engine::EventArgs>& event =
      GraphicsQualitySettings::Current().is_phone ? MobileCamerasEnabled : MobileCamerasDisabled;
  if (event.HasHandlers()) event.Invoke(this);
}

void AreMobileCamerasEnabledNode::RegisterType(engine::TypeBuilder<AreMobileCamerasEnabledNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
