#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Shows or hides its own object; scenes bind it to their events by name.
class ActiveToggle : public engine::Behaviour {
 public:
  void SetActive(bool active);

  static void RegisterType(engine::TypeBuilder<ActiveToggle>& t);
};

}  // namespace cindral
