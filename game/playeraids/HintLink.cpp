/*
 * Looks up the linked hint's key when asked, and registers the link as the field "Hint".
 */
#include "game/playeraids/HintLink.h"

namespace cindral {

std::string HintLink::Key() const {
  const CrossSceneReference* hint = hint_.Get();
  return hint != nullptr ? hint->Key() : std::string();
}

void HintLink::RegisterType(engine::TypeBuilder<HintLink>& t) {
  t.Base<engine::Component>().Field("Hint", &HintLink::hint_);
}

}  // namespace cindral
