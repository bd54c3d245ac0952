#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class FaceLockSequence;
class PathSliderPoint;

// One place a movable box can stand: its four neighbouring places by direction (0/1 and 2/3 are
// opposite pairs), the box standing here and the path point the box stops at. Boxes save the
// place they stand in by its component path.
class FaceLockSlot : public SaveableBehaviour {
 public:
  void Awake() override;

  // Indexed by direction; a scene may give fewer than four (the rest count as none).
  std::vector<engine::Ref<FaceLockSlot>>& Neighbours() { return neighbours_; }
  FaceLockSlot* Neighbour(int direction) const;
  void SetNeighbour(int direction, FaceLockSlot* slot);

  FaceLockSequence* Occupant() const { return occupant_.Get(); }
  void SetOccupant(FaceLockSequence* box);

  PathSliderPoint* PathPoint() const { return path_point_.Get(); }
  void SetPathPoint(PathSliderPoint* point);

  // Taken at wake; worked out on first use for a slot asked before it woke.
  const std::string& SavePath();

  static void RegisterType(engine::TypeBuilder<FaceLockSlot>& t);

 private:
  std::vector<engine::Ref<FaceLockSlot>> neighbours_ = std::vector<engine::Ref<FaceLockSlot>>(4);
  engine::Ref<FaceLockSequence> occupant_;
  engine::Ref<PathSliderPoint> path_point_;
  std::string save_path_;
};

}  // namespace cindral
