#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The lens box, which hands the player the eyepiece: each solved switch lights its indicator;
// the solve that leaves all three switches on activates the release item; solving that
// activates the eyepiece pickup; dismissing the pickup's message adds the eyepiece, leaves the
// examine view and, after a blocked half second, removes two items and sends a cross-scene
// event.
class DOL_LensBox : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/DOL_LensBox";
  // Level data. Switch A lights indicator 1, B indicator 2, C indicator 3.
  static constexpr const char* kInventory = "Inventory";
  static constexpr const char* kIndicator2 = "DOL_LensBoxLamp2";
  static constexpr const char* kRelease = "DOL_LensBoxRelease";
  static constexpr const char* kSwitchC = "DOL_LensBoxSwitchC";
  static constexpr const char* kSwitchA = "DOL_LensBoxSwitchA";
  static constexpr const char* kIndicator3 = "DOL_LensBoxLamp3";
  static constexpr const char* kPickup = "DOL_LensBoxEyepiece";
  static constexpr const char* kSwitchB = "DOL_LensBoxSwitchB";
  static constexpr const char* kIndicator1 = "DOL_LensBoxLamp1";
  static constexpr const char* kIndicatorComponent = "Light";
  // The box stands at the house: its pickup gives the box itself (item B), which the clean-up
  // takes back once the eyepiece is out of it. The box has no key in this level data, so the
  // removal of item A finds nothing to take.
  static constexpr const char* kRemovedA = "DOL_LensBoxKey";
  static constexpr const char* kRemovedB = "DOL_LensBox";
  static constexpr const char* kPickupItem = kRemovedB;
  // The tutorial's eyepiece milestone: opened before the lesson, the box stands in for it.
  static constexpr const char* kEvent = kTutorialEyepieceEvent;

  DOL_LensBox();

  static void RegisterType(engine::TypeBuilder<DOL_LensBox>& t) { t.Base<engine::ScriptGraph>(); }
};

}  // namespace cindral::levels
