#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Level Complete" node: the controller enters its level-complete state.
class LevelCompleteNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Level Complete";
  static constexpr const char* kDescription = "Tell the game controller that the level is finished";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In();

  bool Out() const { return true; }

  // Input In without sockets; output Out.
  static void DescribeSockets(engine::NodeAdapter<LevelCompleteNode>& a);

  static void RegisterType(engine::TypeBuilder<LevelCompleteNode>& t);
};

}  // namespace cindral
