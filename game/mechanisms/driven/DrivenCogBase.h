#pragma once

#include "game/save/SaveableEnabledBase.h"

namespace cindral {

// What a cog driver drives: cogs and racks that say how many teeth they can take and take
// them. The saved engaged flag says whether it meshes: drivers skip a disengaged one.
// Meshing parts turn the opposite way, so drivers always pass the negated amount.
class DrivenCogBase : public SaveableEnabledBase {
 public:
  // The part of `teeth` this part, and everything it drives, can take.
  virtual float GetAllowedTurn(float teeth) = 0;
  virtual void Turn(float teeth) = 0;

  static void RegisterType(engine::TypeBuilder<DrivenCogBase>& t) {
    t.Base<SaveableEnabledBase>();
  }
};

}  // namespace cindral
