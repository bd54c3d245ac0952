#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotateSegments;

// A trigger that holds a segment dial still while an object marked with MarkerComponentB rests
// in it. Arrivals and departures count only while the dial stands at a right angle, so an
// object leaving while the dial is between right angles does not release it.
class RotatableAngleLock : public engine::Behaviour {
 public:
  static constexpr float kRightAngleTolerance = 1.0f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

  bool IsAtRightAngle() const;
  int BlockCount() const { return block_count_; }
  void SetRotatable(PuzzleItemRotateSegments* rotatable);

  static void RegisterType(engine::TypeBuilder<RotatableAngleLock>& t);

 private:
  // The other object is marked and the dial stands at a right angle.
  bool Counts(const engine::Collider* other) const;

  engine::Ref<PuzzleItemRotateSegments> rotatable_;
  std::vector<float> right_angles_;
  int block_count_ = 0;
};

}  // namespace cindral
