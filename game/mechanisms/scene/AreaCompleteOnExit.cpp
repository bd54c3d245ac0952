/*
 * Turns two controller events into one delayed screen. The unlock event stores the area's name,
 * the unload event raises a flag if a name is stored, and Update opens the screen once no
 * sub-level is active or pending. An unload that comes before the unlock therefore opens nothing.
 */
#include "game/mechanisms/scene/AreaCompleteOnExit.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/CindralController.h"

namespace cindral {

void AreaCompleteOnExit::Start() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Warning("No game controller: completed areas open no area-complete screen",
                         this);
    return;
  }
  unlocked_ = controller->SubLevelUnlocked.Add(this, &AreaCompleteOnExit::OnAreaUnlocked);
  unloaded_ = controller->SubLevelUnloaded.Add(this, &AreaCompleteOnExit::OnAreaUnloaded);
}

void AreaCompleteOnExit::OnDestroy() {
  unlocked_.Reset();
  unloaded_.Reset();
}

// A second unlock before the exit replaces the stored name; the finale's unlock leaves it as it
// was.
void AreaCompleteOnExit::OnAreaUnlocked(engine::Object*, const SubLevelEventArgs& args) {
  CindralController* controller = CindralController::Instance();
  if (controller != nullptr && args.Name == controller->FinaleAreaName()) return;
  completed_ = args.Name;
}

// The event's own arguments are ignored: the screen gets the name stored at the unlock.
void AreaCompleteOnExit::OnAreaUnloaded(engine::Object*, const SubLevelEventArgs&) {
  left_ = !completed_.empty();
}

// The screen opens once the exit is over, at the hub, not inside the exit's own event.
void AreaCompleteOnExit::Update() {
  if (!left_) return;
  CindralController* controller = CindralController::Instance();
  if (controller != nullptr && (controller->IsInSubLevel() || controller->IsSubLevelPending()))
    return;
  // Both fields are reset before the screen opens, so one exit gives one screen. The explicit
  // clear matters because a moved-from string has no guaranteed content.
  left_ = false;
  std::string area = std::move(completed_);
  completed_.clear();
  engine::Log::Info(engine::Str("The area ", area, " is complete"), this);
  CindralController::ShowAreaComplete(area);
}

void AreaCompleteOnExit::RegisterType(engine::TypeBuilder<AreaCompleteOnExit>& t) {
  t.Base<engine::Behaviour>().Description(
      "Opens the area-complete screen when an area marked unlocked has been left.");
}

}  // namespace cindral
