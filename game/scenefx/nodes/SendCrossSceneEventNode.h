#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Send QM Event" node: fires a named cross-scene event once; a name already fired is
// only logged by the manager.
class SendCrossSceneEventNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Send QM Event";
  static constexpr const char* kDescription = "Adds event to cross-scene event manager";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::string& event_name);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SendCrossSceneEventNode>& a);
  static void RegisterType(engine::TypeBuilder<SendCrossSceneEventNode>& t);
};

}  // namespace cindral
