#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Focus On Face Instant" node: the face becomes current at once, the camera placed on it.
class FocusOnFaceInstantNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Focus On Face Instant";
  static constexpr const char* kDescription = "Focus on specified face";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Face" ("Target face").
  void In(engine::GameObject* face);

  bool Out() const { return true; }

  // Input In (Face); output Out.

  static void DescribeSockets(engine::NodeAdapter<FocusOnFaceInstantNode>& a);

  static void RegisterType(engine::TypeBuilder<FocusOnFaceInstantNode>& t);
};

}  // namespace cindral
