#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/beams/BeamHitGlow.h"

namespace cindral {

// A pass-through for a traced beam: a beam striking its collider from the front leaves again
// from its exit, along the exit's forward. It glows while a beam passes a relay (SetLit).
class BeamRelay : public BeamHitGlow {
 public:
  // Where the beam leaves; the relay's own transform (or none) ends the beam there.
  engine::Transform* Exit() const { return exit_.Get(); }
  void SetExit(engine::Transform* exit) { exit_ = exit; }
  engine::Collider* Collider() const { return collider_.Get(); }
  void SetCollider(engine::Collider* collider) { collider_ = collider; }

  static void RegisterType(engine::TypeBuilder<BeamRelay>& t);

 private:
  engine::Ref<engine::Transform> exit_;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace cindral
