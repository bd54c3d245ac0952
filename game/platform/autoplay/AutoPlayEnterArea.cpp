#include "game/platform/autoplay/AutoPlayEnterArea.h"

#include "engine/base/StringUtil.h"
#include "game/core/CindralController.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

bool AutoPlayEnterArea::Execute(engine::GameObject* /*target*/) {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr || area_.empty()) {
    engine::Log::Error(
        controller == nullptr ? "No game controller to enter an area with" : "No area to enter",
        this);
    return false;
  }
  if (!items_.empty()) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (inventory == nullptr) {
      engine::Log::Error(engine::Str("No inventory to give the items for ", area_, " to"), this);
      return false;
    }
    for (const std::string& item : items_) inventory->AddItem(item, nullptr, true);
  }
  engine::Log::Info(engine::Str("AutoPlay: Entering the area ", area_, " past its gate"));
  controller->EnterSubLevelBlack(area_, fade_time_);
  return true;
}

void AutoPlayEnterArea::RegisterType(engine::TypeBuilder<AutoPlayEnterArea>& t) {
  t.Base<AutoPlayAction>()
      .Field("area", &AutoPlayEnterArea::area_)
      .Field("items", &AutoPlayEnterArea::items_)
      .Field("fadeTime", &AutoPlayEnterArea::fade_time_);
}

}  // namespace cindral
