/*
 * Keeps one place's links to the places around it, through which a box finds who stands beside it,
 * and caches the path that boxes save for it.
 */
#include "game/mechanisms/machines/FaceLockSlot.h"

#include "game/mechanisms/machines/FaceLockSequence.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void FaceLockSlot::Awake() {
  SaveableBehaviour::Awake();
  save_path_ = GetComponentPath(this);
}

FaceLockSlot* FaceLockSlot::Neighbour(int direction) const {
  // The bound is the list's real length, since a scene may fill in fewer than four.
  if (direction < 0 || direction >= static_cast<int>(neighbours_.size())) return nullptr;
  return neighbours_[direction].Get();
}

// The link is one-way: the other slot needs its own entry before a box there sees one here.
void FaceLockSlot::SetNeighbour(int direction, FaceLockSlot* slot) {
  if (direction < 0 || direction >= 4) return;
  if (neighbours_.size() < 4) neighbours_.resize(4);
  neighbours_[direction] = slot;
}

const std::string& FaceLockSlot::SavePath() {
  if (save_path_.empty()) save_path_ = GetComponentPath(this);
  return save_path_;
}

void FaceLockSlot::RegisterType(engine::TypeBuilder<FaceLockSlot>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Neighbours", &FaceLockSlot::neighbours_)
      .Field("PathPoint", &FaceLockSlot::path_point_);
}

void FaceLockSlot::SetOccupant(FaceLockSequence* box) { occupant_ = box; }

void FaceLockSlot::SetPathPoint(PathSliderPoint* point) { path_point_ = point; }

}  // namespace cindral
