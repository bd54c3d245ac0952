#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Copy Transform" node: places the destination where the source is, in local or world
// space; the scale is not copied.
class CopyTransformNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Copy Transform";
  static constexpr const char* kDescription = "Copy a transform from source to dest";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Source", "Dest", "Copy local space (world if false)".
  void In(engine::GameObject* source, engine::GameObject* dest, bool copy_local);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<CopyTransformNode>& a);
  static void RegisterType(engine::TypeBuilder<CopyTransformNode>& t);
};

}  // namespace cindral
