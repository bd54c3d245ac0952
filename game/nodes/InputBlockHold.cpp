/*
 * Keeps at most one input block on the controller. Callers only change the two flags; Sync
 * compares what they ask for with what is held and blocks or unblocks on a difference.
 */
#include "game/nodes/InputBlockHold.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"

namespace cindral {

InputBlockHold::~InputBlockHold() {
  wanted_ = false;
  Sync();
}

void InputBlockHold::Want() {
  wanted_ = true;
  Sync();
}

void InputBlockHold::Release() {
  wanted_ = false;
  Sync();
}

void InputBlockHold::SetOwnerActive(bool active) {
  owner_active_ = active;
  Sync();
}

void InputBlockHold::Sync() {
  bool hold = wanted_ && owner_active_;
  if (hold == held_) return;
  if (hold) {
    CindralController* controller = CindralController::Instance();
    if (controller == nullptr) {
      // held_ stays false, so the next Want or SetOwnerActive(true) tries again.
      engine::Log::Error("A script node cannot block input: there is no game controller");
      return;
    }
    controller->BlockInput();
    controller_ = controller;
    held_ = true;
    return;
  }
  // A controller destroyed meanwhile took its counter with it.
  if (CindralController* controller = controller_.Get()) controller->UnblockInput();
  controller_.Reset();
  held_ = false;
}

}  // namespace cindral
