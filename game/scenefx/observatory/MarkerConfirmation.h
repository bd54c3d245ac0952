#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class SaveableMaterialState;

// The answer an observatory panel gives about a sky target's marker: whether the player has
// confirmed it there. Devices that guide the player toward targets skip the confirmed ones.
class MarkerConfirmation : public engine::Behaviour {
 public:
  virtual bool IsMarkerConfirmed(const SaveableMaterialState& marker) const = 0;

  static void RegisterType(engine::TypeBuilder<MarkerConfirmation>& t) {
    t.Base<engine::Behaviour>();
  }
};

}  // namespace cindral
