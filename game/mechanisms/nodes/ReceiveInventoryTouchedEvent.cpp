/*
 * Relays the Touched event of the inventory receiver on the same object to the graph's On Touched
 * output. OnEnable finds the receiver and subscribes; disabling, destroying or deleting the
 * component removes that subscription.
 */
#include "game/mechanisms/nodes/ReceiveInventoryTouchedEvent.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

namespace cindral {

ReceiveInventoryTouchedEvent::~ReceiveInventoryTouchedEvent() { touched_.Remove(); }

void ReceiveInventoryTouchedEvent::OnEnable() {
  auto* receiver = GetComponent<PuzzleItemReceiveInventory>();
  if (receiver == nullptr) {
    // Logged once per component, however often it is enabled again; the lookup itself is repeated,
    // so a receiver added later is found at the next enable.
    if (!missing_logged_) {
      engine::Log::Error(
          engine::Str("Receive Inventory Touched Event on '", GetGameObject()->Name(),
                      "' has no inventory receiver beside it; it never fires"),
          this);
      missing_logged_ = true;
    }
    return;
  }
  // A repeated enable must not stack a second subscription, or one touch would raise OnTouched
  // twice.
  touched_.Remove();
  touched_ = receiver->Touched.Add(this, &ReceiveInventoryTouchedEvent::OnReceiverTouched);
}

void ReceiveInventoryTouchedEvent::OnDisable() { touched_.Remove(); }

void ReceiveInventoryTouchedEvent::OnDestroy() { touched_.Remove(); }

void ReceiveInventoryTouchedEvent::OnReceiverTouched(engine::Object*, const engine::EventArgs&) {
  if (OnTouched.HasHandlers()) Raise(OnTouched);
}

void ReceiveInventoryTouchedEvent::RegisterType(
    engine::TypeBuilder<ReceiveInventoryTouchedEvent>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
