#include "game/nodes/FlashHudNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

void FlashHudNode::In(const std::string& item_name, bool inv_back, bool goggles,
                      const std::string& lens, bool hints, bool exit_level_button) {
  HudRoot* hud = HudRoot::Instance();
  if (hud == nullptr) {
    engine::Log::Error("Flash HUD: there is no HUD");
    return;
  }
  if (!item_name.empty()) hud->FlashInventoryItem(item_name);
  if (inv_back) hud->SetBackButtonFlashing(true);
  if (goggles) hud->SetGogglesButtonFlashing(true);
  if (hints) hud->SetHintButtonFlashing(true);
}

void FlashHudNode::RegisterType(engine::TypeBuilder<FlashHudNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
