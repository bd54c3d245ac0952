#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class ListHolder;
class PuzzleItemRotatable;

// Locks a rotatable and holds its angle (or has it follow a source rotatable) while one of a
// list of colliders sits inside every listed holder. The free state is written at start and on
// each change from locked to free only, so states set by others in between stand.
class RotatableOccupancyLock : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // Some listed collider is inside every holder (any collider with no holders; never with no
  // colliders).
  bool IsOccupied() const;
  bool Occupied() const { return occupied_; }
  bool Locked() const { return locked_; }
  float HeldAngle() const { return held_angle_; }

  void SetRotatable(PuzzleItemRotatable* rotatable);
  void SetSourceRotatable(PuzzleItemRotatable* source);
  void SetHolders(std::vector<engine::Ref<ListHolder>> holders);
  void SetObjects(std::vector<engine::Ref<engine::Collider>> objects) {
    objects_ = std::move(objects);
  }
  void SetFixedAngle(bool use, float degrees) {
    use_fixed_angle_ = use;
    fixed_angle_ = degrees;
  }

  static void RegisterType(engine::TypeBuilder<RotatableOccupancyLock>& t);

 private:
  void Free(PuzzleItemRotatable& rotatable);

  engine::Ref<PuzzleItemRotatable> rotatable_;
  engine::Ref<PuzzleItemRotatable> source_rotatable_;
  std::vector<engine::Ref<ListHolder>> holders_;
  std::vector<engine::Ref<engine::Collider>> objects_;
  bool use_fixed_angle_ = false;
  float fixed_angle_ = 0.0f;

  bool occupied_ = false;
  float held_angle_ = -1.0f;
  bool locked_ = false;
  bool missing_logged_ = false;
};

}  // namespace cindral
