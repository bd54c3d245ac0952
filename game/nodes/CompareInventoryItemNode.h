#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Whether a dropped inventory item is the right one and, when a state is asked for, in that state;
// the right item in the right state plays its place sound.
class CompareInventoryItemNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Inventory Item";
  static constexpr const char* kDescription = "Tests an inventory item and (optionally) its state";
  static constexpr const char* kCategory = "Conditions/Cindral";

  // Sockets "Object", "CorrectObject", "State" (empty: any state).
  void In(const std::string& object, const std::string& correct_object, const std::string& state);

  bool AllOk() const { return all_ok_; }              // "All OK"
  bool WrongState() const { return wrong_state_; }    // "Wrong State"
  bool WrongObject() const { return wrong_object_; }  // "Wrong Object"

  // Sockets Object, CorrectObject, State; outputs All OK, Wrong State, Wrong Object.
  static void DescribeSockets(engine::NodeAdapter<CompareInventoryItemNode>& a);

  static void RegisterType(engine::TypeBuilder<CompareInventoryItemNode>& t);

 private:
  bool all_ok_ = false;
  bool wrong_state_ = false;
  bool wrong_object_ = false;
};

}  // namespace cindral
