#pragma once

#include "engine/base/Ref.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class PathSliderPoint;

// A body that travels over the path network between two neighbouring points. This is its least
// form: the two points of the segment it is on, which the points read for availability and the
// switchable points for the active link. Dragging, snapping and saving come on top of it.
class PathFollower : public SaveableBehaviour {
 public:
  PathSliderPoint* FromPoint() const { return from_point_.Get(); }
  PathSliderPoint* ToPoint() const { return to_point_.Get(); }
  void SetSegment(PathSliderPoint* from, PathSliderPoint* to) {
    from_point_ = engine::Ref<PathSliderPoint>(from);
    to_point_ = engine::Ref<PathSliderPoint>(to);
  }

  static void RegisterType(engine::TypeBuilder<PathFollower>& t);

 private:
  engine::Ref<PathSliderPoint> from_point_;
  engine::Ref<PathSliderPoint> to_point_;
};

}  // namespace cindral
