/*
 * Answers a yes/no question through two outputs that are opposites of one stored flag, so exactly
 * one of them is true at any time. In has to run before the answer means anything.
 */
#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Whether the graphics settings allow the Metal enhancements.
class AreMetalEnhancementsEnabled : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "AreMetalEnhancementsEnabled";
  static constexpr const char* kDescription =
      "Checks platform settings to see if metal enhancements are allowed (iPad Air and above)";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In();

  bool Out() const { return true; }
  bool Enabled() const { return enabled_; }
  bool Disabled() const { return !enabled_; }

  // Input In; outputs Out, Enabled and Disabled.

  static void DescribeSockets(engine::NodeAdapter<AreMetalEnhancementsEnabled>& a);

  static void RegisterType(engine::TypeBuilder<AreMetalEnhancementsEnabled>& t);

 private:
  // Until In has run, this reads as a plain no: Enabled is false and Disabled is true.
  bool enabled_ = false;
};

}  // namespace cindral
