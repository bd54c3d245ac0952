#include "game/platform/autoplay/AutoPlayGiveItems.h"

#include "engine/base/StringUtil.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

bool AutoPlayGiveItems::Execute(engine::GameObject* /*target*/) {
  if (items_.empty()) {
    engine::Log::Error("No items to give", this);
    return false;
  }
  return Give(items_, this);
}

bool AutoPlayGiveItems::Give(const std::vector<std::string>& items,
                             const engine::Object* context) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("No inventory to give the items to", context);
    return false;
  }
  for (const std::string& item : items) {
    engine::Log::Info(engine::Str("AutoPlay: Giving the item ", item), context);
    inventory->AddItem(item, nullptr, true);
  }
  return true;
}

void AutoPlayGiveItems::RegisterType(engine::TypeBuilder<AutoPlayGiveItems>& t) {
  t.Base<AutoPlayAction>().Field("items", &AutoPlayGiveItems::items_);
}

}  // namespace cindral
