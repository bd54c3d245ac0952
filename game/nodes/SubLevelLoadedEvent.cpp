/*
 * Relays the controller's sub-level events to whatever graph listens on this node. Start hooks one
 * handler to each of the two controller events, and each handler re-raises the same args on the
 * node's matching event. The two subscription members hold those hooks until OnDestroy resets
 * them.
 */
#include "game/nodes/SubLevelLoadedEvent.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"

namespace cindral {

SubLevelLoadedEvent::SubLevelLoadedEvent() = default;

SubLevelLoadedEvent::~SubLevelLoadedEvent() = default;

void SubLevelLoadedEvent::Start() {
  CindralController* controller = CindralController::Instance();
  // Start does not try again: both subscriptions stay empty, and a controller created later is not
  // picked up by this node.
  if (controller == nullptr) {
    engine::Log::Warning("SubLevelLoadedEvent started with no game controller; it will not fire",
                         this);
    return;
  }
  loaded_ = controller->SubLevelLoaded.Add(this, &SubLevelLoadedEvent::OnSubLevelLoaded);
  unloaded_ = controller->SubLevelUnloaded.Add(this, &SubLevelLoadedEvent::OnSubLevelUnloaded);
}

// The controller outlives an area's graphs.
void SubLevelLoadedEvent::OnDestroy() {
  // Without the resets the controller could still call handlers bound to a destroyed node.
  loaded_.Reset();
  unloaded_.Reset();
}

void SubLevelLoadedEvent::OnSubLevelLoaded(engine::Object* sender, const SubLevelEventArgs& args) {
  Raise(OnLevelLoaded, args);
}

void SubLevelLoadedEvent::OnSubLevelUnloaded(engine::Object* sender,
                                             const SubLevelEventArgs& args) {
  Raise(OnLevelUnloaded, args);
}

void SubLevelLoadedEvent::RegisterType(engine::TypeBuilder<SubLevelLoadedEvent>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
