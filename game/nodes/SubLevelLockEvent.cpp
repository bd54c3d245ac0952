/*
 * Relays the controller's sub-level lock events to the graph listening on this node. Start
 * subscribes a private handler to each controller event, the handler raises the node's own event
 * with the args it received, and OnDestroy ends both subscriptions.
 */
#include "game/nodes/SubLevelLockEvent.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"

namespace cindral {

SubLevelLockEvent::SubLevelLockEvent() = default;

SubLevelLockEvent::~SubLevelLockEvent() = default;

void SubLevelLockEvent::Start() {
  CindralController* controller = CindralController::Instance();
  // With no controller the node stays unsubscribed for good, since nothing calls this lookup again
  // later.
  if (controller == nullptr) {
    engine::Log::Warning("SubLevelLockEvent started with no game controller; it will not fire",
                         this);
    return;
  }
  unlocked_ = controller->SubLevelUnlocked.Add(this, &SubLevelLockEvent::OnSubLevelUnlocked);
  locked_ = controller->SubLevelLocked.Add(this, &SubLevelLockEvent::OnSubLevelLocked);
}

// The controller outlives an area's graphs.
void SubLevelLockEvent::OnDestroy() {
  // Ends the hooks while the node still exists, so the controller keeps no handler bound to it.
  unlocked_.Reset();
  locked_.Reset();
}

void SubLevelLockEvent::OnSubLevelLocked(engine::Object* sender, const SubLevelEventArgs& args) {
  Raise(OnLevelLocked, args);
}

void SubLevelLockEvent::OnSubLevelUnlocked(engine::Object* sender, const SubLevelEventArgs& args) {
  Raise(OnLevelUnlocked, args);
}

void SubLevelLockEvent::RegisterType(engine::TypeBuilder<SubLevelLockEvent>& t) {
  t.Base<engine::GraphEventNode>();
}

}  // namespace cindral
