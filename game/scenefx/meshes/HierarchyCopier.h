#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Makes one hierarchy look like another: children matched by name at each level get the
// source's local transforms, meshes and renderer materials (mesh components are added or
// removed to match) and source children without a counterpart are copied in. Destination
// children the source lacks are only reported, and only outside play.
class HierarchyCopier : public engine::Behaviour {
 public:
  void CopyNow();

  static void CopyObject(engine::GameObject* destination, const engine::GameObject* source,
                         bool copy_transform);
  static void CopyChildren(engine::GameObject* destination, const engine::GameObject* source);

  void SetDestination(engine::GameObject* object) { destination_ = object; }
  void SetSource(engine::GameObject* object) { source_ = object; }
  void SetCopyRootTransform(bool copy) { copy_root_transform_ = copy; }

  static void RegisterType(engine::TypeBuilder<HierarchyCopier>& t);

 private:
  engine::Ref<engine::GameObject> destination_;
  engine::Ref<engine::GameObject> source_;
  bool copy_root_transform_ = true;
};

}  // namespace cindral
