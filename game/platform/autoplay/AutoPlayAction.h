#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// What an action step of the automated play does to its target. Each kind is a small
// component on a prefab; the runner makes a copy of the prefab and calls Execute once.
class AutoPlayAction : public engine::Behaviour {
 public:
  // False when the action could not run (no target, or not the component it drives); the
  // reason is logged and the runner counts the step failed.
  virtual bool Execute(engine::GameObject* target) = 0;

  static void RegisterType(engine::TypeBuilder<AutoPlayAction>& t) { t.Base<engine::Behaviour>(); }

 protected:
  // The target's component of type T; null, with an error naming `what`, when either is
  // missing.
  template <class T>
  T* TargetComponent(engine::GameObject* target, const char* what) const {
    if (target == nullptr) {
      engine::Log::Error(
          engine::Str(GetGameObject()->Name(), " has no target; it needs one with ", what), this);
      return nullptr;
    }
    T* component = target->GetComponent<T>();
    if (component == nullptr)
      engine::Log::Error(
          engine::Str(GetGameObject()->Name(), ": '", target->Name(), "' has no ", what), this);
    return component;
  }
};

}  // namespace cindral
