#include "game/mechanisms/path/PathFollower.h"

#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void PathFollower::RegisterType(engine::TypeBuilder<PathFollower>& t) {
  t.Base<SaveableBehaviour>()
      .Field("FromPoint", &PathFollower::from_point_)
      .Field("ToPoint", &PathFollower::to_point_);
}

}  // namespace cindral
