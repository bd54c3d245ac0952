#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Stop Audio Event Source" node: stops every audio event source on each present target.
class StopAudioEventSourceNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Stop Audio Event Source";
  static constexpr const char* kCategory = "Actions/Cindral/Audio";
  static constexpr const char* kDescription = "Stop the specified Audio Event Source";

  // Socket "Target" ("The target GameObject(s) with the AudioEventSource component.").
  void In(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<StopAudioEventSourceNode>& a);
  static void RegisterType(engine::TypeBuilder<StopAudioEventSourceNode>& t);
};

}  // namespace cindral
