#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Whether a switch is on; an object without a switch leaves the outputs as they were.
class CompareSwitchStateNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Switch State";
  static constexpr const char* kDescription = "Tests the state of a PuzzleItemSwitch";
  static constexpr const char* kCategory = "Conditions/Cindral";

  // Socket "Switch".
  void In(engine::GameObject* switch_object);

  bool On() const { return on_; }    // "On"
  bool Off() const { return !on_; }  // "Off"

  static void DescribeSockets(engine::NodeAdapter<CompareSwitchStateNode>& a);
  static void RegisterType(engine::TypeBuilder<CompareSwitchStateNode>& t);

 private:
  bool on_ = false;
};

}  // namespace cindral
