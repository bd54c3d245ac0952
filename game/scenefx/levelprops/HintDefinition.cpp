/*
 * Builds a hint key from a component's object name and registers the fields through which hint
 * assets are filled.
 */
#include "game/scenefx/levelprops/HintDefinition.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cindral {

namespace {
constexpr const char* kKeyPrefix = "HINT_";
}

std::string HintDefinition::KeyForObject(const engine::Component* component) {
  // A component that is no longer alive gives the bare prefix; one on an object named Lamp gives
  // HINT_Lamp.
  if (!engine::IsAlive(component)) return kKeyPrefix;
  return kKeyPrefix + component->GetGameObject()->Name();
}

void HintDefinition::RegisterType(engine::TypeBuilder<HintDefinition>& t) {
  t.Base<CrossSceneReference>()
      .Field("hintSets", &HintDefinition::hint_sets_)
      .Field("initiallyAvailable", &HintDefinition::initially_available_)
      .Field("priority", &HintDefinition::priority_)
      .Field("leaveAreaHint", &HintDefinition::leave_area_hint_)
      .Field("delay", &HintDefinition::delay_);
}

}  // namespace cindral
