#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// What reflects a traced beam: the collider it strikes and the axis on which the beam and the
// mirror's facing are flattened before reflecting (0/3 x, 1/4 y, 2/5 z).
class BeamReflector : public engine::Behaviour {
 public:
  int FlattenAxis() const { return flatten_axis_; }
  void SetFlattenAxis(int axis) { flatten_axis_ = axis; }
  engine::Collider* Collider() const { return collider_.Get(); }
  void SetCollider(engine::Collider* collider) { collider_ = collider; }

  static void RegisterType(engine::TypeBuilder<BeamReflector>& t);

 private:
  int flatten_axis_ = 2;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace cindral
