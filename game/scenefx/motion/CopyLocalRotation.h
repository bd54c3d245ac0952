#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Copies a source's local rotation onto its own every frame. Local values are copied as they
// are, so the two objects should share a parent space.
class CopyLocalRotation : public engine::Behaviour {
 public:
  void Start() override { own_ = GetTransform(); }
  void Update() override;

  void SetSource(engine::Transform* source) { source_ = source; }

  static void RegisterType(engine::TypeBuilder<CopyLocalRotation>& t);

 private:
  engine::Ref<engine::Transform> source_;
  engine::Ref<engine::Transform> own_;
};

}  // namespace cindral
