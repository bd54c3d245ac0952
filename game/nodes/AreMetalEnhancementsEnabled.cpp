#include "game/nodes/AreMetalEnhancementsEnabled.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void AreMetalEnhancementsEnabled::In() { enabled_ = GraphicsQualitySettings::Current().use_metal; }

void AreMetalEnhancementsEnabled::RegisterType(engine::TypeBuilder<AreMetalEnhancementsEnabled>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
