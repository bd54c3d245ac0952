#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace cindral {

class DrivenCog;
class DrivenCogBase;

// A set of cog meshes that a mover engages on arriving at a position and disengages on leaving.
struct CogTrain {
  struct Link {
    engine::Ref<DrivenCog> driving;
    engine::Ref<DrivenCogBase> driven;

    static void RegisterStruct(engine::StructBuilder<Link>& b);
  };

  std::vector<Link> links;

  // Adds each driven part to its driving cog's list unless it is there already.
  void Engage() const;
  // Takes each driven part out of its driving cog's list (its first place there).
  void Disengage() const;

  static void RegisterStruct(engine::StructBuilder<CogTrain>& b);
};

}  // namespace cindral
