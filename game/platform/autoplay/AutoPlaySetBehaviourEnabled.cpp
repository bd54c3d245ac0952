/*
 * Switches a behaviour whose type is known only as text. Execute looks the name up in the global
 * type registry, then finds that component on the target, and changes nothing unless each step
 * succeeds.
 */
#include "game/platform/autoplay/AutoPlaySetBehaviourEnabled.h"

namespace cindral {

bool AutoPlaySetBehaviourEnabled::Execute(engine::GameObject* target) {
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(type_name_);
  if (type == nullptr) {
    engine::Log::Error(
        engine::Str(GetGameObject()->Name(), ": no type is named '", type_name_, "'"), this);
    return false;
  }
  // This looks at the type alone, so an unsuitable name is reported as such even when the target
  // is null too.
  if (!type->IsA("Behaviour")) {
    engine::Log::Error(engine::Str(GetGameObject()->Name(), ": ", type_name_,
                                   " is not a behaviour that can be switched"),
                       this);
    return false;
  }
  if (target == nullptr) {
    engine::Log::Error(
        engine::Str(GetGameObject()->Name(), " has no target; it needs one with ", type_name_),
        this);
    return false;
  }
  // A missing component stays null through the cast, so the one test below covers it.
  auto* behaviour = dynamic_cast<engine::Behaviour*>(target->GetComponent(type_name_));
  if (behaviour == nullptr) {
    engine::Log::Error(
        engine::Str(GetGameObject()->Name(), ": '", target->Name(), "' has no ", type_name_), this);
    return false;
  }
  behaviour->SetEnabled(enabled_);
  return true;
}

void AutoPlaySetBehaviourEnabled::RegisterType(
    engine::TypeBuilder<AutoPlaySetBehaviourEnabled>& t) {
  t.Base<AutoPlayAction>()
      .Field("typeName", &AutoPlaySetBehaviourEnabled::type_name_)
      .Field("enabled", &AutoPlaySetBehaviourEnabled::enabled_);
}

}  // namespace cindral
