#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "game/nodes/CrossSceneReference.h"

namespace engine {
class Component;
}

namespace cindral {

// Names one puzzle item across scenes and gives its authored default puzzle state (0 disabled,
// 1 locked, 2 active). The registry loads every one at wake from kResourceFolder.
class PuzzleStateDefinition : public CrossSceneReference {
 public:
  // The Resources folder of the definition assets.
  static constexpr const char* kResourceFolder = "PuzzleStates";

  int DefaultState() const { return default_state_; }
  void SetDefaultState(int state) { default_state_ = state; }

  // Editing aid: the asset name a new definition for the component would get.
  static std::string DefaultAssetName(const engine::Component* component);

  static void RegisterType(engine::TypeBuilder<PuzzleStateDefinition>& t);

 private:
  int default_state_ = 0;
};

}  // namespace cindral
