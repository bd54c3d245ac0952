/*
 * Declares a graph event component that depends on a PuzzleItemReceiveInventory on its own object
 * and re-raises its touches. The enable and disable callbacks govern a single subscription handle,
 * and the private handler forwards to the public event.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// "Receive Inventory Touched Event": tells a level graph that the inventory receiver on its
// object was touched. Listens while enabled.
class ReceiveInventoryTouchedEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/ReceiveInventoryTouchedEvent";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Receive Inventory Touched Event";
  static constexpr const char* kDescription =
      "Fired when the attached PuzzleItemReceiveInventory is touched.";

  engine::Event<engine::EventArgs> OnTouched;  // output "On Touched"

  ~ReceiveInventoryTouchedEvent() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void DescribeSockets(engine::NodeAdapter<ReceiveInventoryTouchedEvent>& a) {
    // Names the needed component by string; OnEnable still looks it up and copes with its absence.
    a.Requires("PuzzleItemReceiveInventory")
        .Raises("On Touched", &ReceiveInventoryTouchedEvent::OnTouched);
  }

  static void RegisterType(engine::TypeBuilder<ReceiveInventoryTouchedEvent>& t);

 private:
  void OnReceiverTouched(engine::Object* sender, const engine::EventArgs& args);

  // Handle to the receiver's Touched event, held from a successful OnEnable until disable, destroy
  // or destruction.
  engine::Subscription touched_;
  // Set at the first failed lookup and not reset afterwards.
  bool missing_logged_ = false;
};

}  // namespace cindral
