/*
 * Supplies the maritime names and settings for the shared final-item graph, whose base class
 * receives them as one layout; the component then creates that graph and owns it.
 */
#include "game/levels/maritime/MAR_FinalItem.h"

#include <memory>

#include "game/levels/CrossAreaData.h"
#include "game/levels/maritime/MaritimeData.h"

namespace cindral::levels {
namespace {

// A free function, because the base class takes the finished layout in its constructor, before the
// derived object exists.
FinalItemGraph::Layout MaritimeLayout() {
  using namespace maritime;
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // The pickup in two variables: the target the reveal wakes and the events' source (its
  // unsolve and locked touch are heard and lead nowhere).
  layout.bindings = {
      {"O001", Role::kInventory, kInventoryHost},
      {"O002", Role::kReveal, MAR_FinalItem::kReveal},
      {"O003", Role::kCameraPoint, MAR_FinalItem::kCameraPoint},
      {"O004", Role::kTrigger, MAR_FinalItem::kMechanism},
      {"O005", Role::kPickup, MAR_FinalItem::kPickup},
      {"O006", Role::kPickupEvents, MAR_FinalItem::kPickup},
  };
  // From here on objects, hints and the flag are given by name alone; they are not among the
  // labelled bindings above.
  layout.removed_item = MAR_FinalItem::kSpentItem;
  layout.examined_item = kFinalItemExamined;
  layout.hint_scene = kFinalItemHintScene;
  // The two hints share one scene and differ only in target name.
  layout.hint_name = kFinalItemHintTargets[0];
  layout.second_hint_name = kFinalItemHintTargets[1];
  layout.flag_object = kFinalItemBlackboardObject;
  layout.flag_variable = kFinalItemBlackboardVariable;
  layout.checkpoint = MAR_FinalItem::kCheckpoint;
  layout.camera_point_needed = true;
  return layout;
}

}  // namespace

MAR_FinalItem::MAR_FinalItem() : FinalItemGraph(MaritimeLayout()) {}

MAR_FinalItemComponent::MAR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<MAR_FinalItem>()) {}

}  // namespace cindral::levels
