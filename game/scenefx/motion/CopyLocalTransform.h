#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Copies a source's local position, rotation and scale, each when asked, onto its own every
// frame.
class CopyLocalTransform : public engine::Behaviour {
 public:
  void Start() override { own_ = GetTransform(); }
  void Update() override;

  void SetSource(engine::Transform* source) { source_ = source; }
  void SetCopies(bool position, bool rotation, bool scale) {
    copy_position_ = position;
    copy_rotation_ = rotation;
    copy_scale_ = scale;
  }

  static void RegisterType(engine::TypeBuilder<CopyLocalTransform>& t);

 private:
  engine::Ref<engine::Transform> source_;
  bool copy_position_ = true;
  bool copy_rotation_ = true;
  bool copy_scale_ = true;
  engine::Ref<engine::Transform> own_;
};

}  // namespace cindral
