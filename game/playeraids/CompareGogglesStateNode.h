#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Compare Goggles State" node: branches a level graph on whether the eyepiece is on.
class CompareGogglesStateNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Goggles State";
  static constexpr const char* kCategory = "Conditions/Cindral";
  static constexpr const char* kDescription = "Tests the state of the goggles";

  // Without an eyepiece in the scene it logs an error and answers "Goggles Off".
  CompareGogglesStateNode& In();

  bool GogglesOn() const { return goggles_on_; }
  bool GogglesOff() const { return !goggles_on_; }

  // Input In; outputs Goggles On and Goggles Off.
  static void DescribeSockets(engine::NodeAdapter<CompareGogglesStateNode>& a);

  static void RegisterType(engine::TypeBuilder<CompareGogglesStateNode>& t) {
    t.Base<engine::GraphLogic>().Description(kDescription);
  }

 private:
  bool goggles_on_ = false;
};

}  // namespace cindral
