#include "game/platform/autoplay/AutoPlayEnterArea.h"

#include "engine/base/StringUtil.h"
#include "game/core/CindralController.h"
#include "game/platform/autoplay/AutoPlayGiveItems.h"

namespace cindral {

bool AutoPlayEnterArea::Execute(engine::GameObject* /*target*/) {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr || area_.empty()) {
    engine::Log::Error(
        controller == nullptr ? "No game controller to enter an area with" : "No area to enter",
        this);
    return false;
  }
  // The states are set after the giving: they are what the area finds.
  if (!AutoPlayGiveItems::GiveInStates(items_, item_states_, this)) return false;
  // The house opens an area before a player goes in: opened here as its thread would, so that
  // its entrance is offered to a player who leaves and comes back.
  if (controller->IsSubLevelUnreached(area_)) controller->LockSubLevel(area_);
  engine::Log::Info(engine::Str("AutoPlay: Entering the area ", area_, " past its gate"));
  controller->EnterSubLevelBlack(area_, fade_time_);
  return true;
}

void AutoPlayEnterArea::RegisterType(engine::TypeBuilder<AutoPlayEnterArea>& t) {
  t.Base<AutoPlayAction>()
      .Field("area", &AutoPlayEnterArea::area_)
      .Field("items", &AutoPlayEnterArea::items_)
      .Field("itemStates", &AutoPlayEnterArea::item_states_)
      .Field("fadeTime", &AutoPlayEnterArea::fade_time_);
}

}  // namespace cindral
