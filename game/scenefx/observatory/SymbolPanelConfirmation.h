#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/scenefx/materials/SaveableMaterialState.h"
#include "game/scenefx/observatory/MarkerConfirmation.h"

namespace cindral {

// The symbol panel's answer to the finder device: a symbol is confirmed once the panel has
// found it. It sits beside the panel, which cannot itself be a second kind of behaviour.
class SymbolPanelConfirmation : public MarkerConfirmation {
 public:
  bool IsMarkerConfirmed(const SaveableMaterialState& marker) const override {
    return marker.Found();
  }

  static void RegisterType(engine::TypeBuilder<SymbolPanelConfirmation>& t) {
    t.Base<MarkerConfirmation>();
  }
};

}  // namespace cindral
