#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace cindral {

// On a trigger volume: a colliding slider that enters is turned round and its hit points are
// pointed at this trigger's transforms (each facing toggled); on leaving it is turned round
// again, its hit points kept as they were set.
class SliderFlipTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

  void SetProbeTransforms(std::vector<engine::Ref<engine::Transform>> transforms) {
    probe_transforms_ = std::move(transforms);
  }

  static void RegisterType(engine::TypeBuilder<SliderFlipTrigger>& t);

 private:
  std::vector<engine::Ref<engine::Transform>> probe_transforms_;
};

}  // namespace cindral
