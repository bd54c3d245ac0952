#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Marks objects of the observatory set piece for the scenes; it does nothing itself.
class ObservatoryTag : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeBuilder<ObservatoryTag>& t) { t.Base<engine::Behaviour>(); }
};

}  // namespace cindral
