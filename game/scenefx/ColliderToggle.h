#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of a collider toggle: the collider's enabled flag.
struct ColliderToggleState : SavedState {
  bool enabled = false;
  // False when there was no collider to describe: such a record sets nothing.
  bool has_target = false;

  static void RegisterFields(SavedStateBuilder<ColliderToggleState>& b) {
    b.Base<SavedState>()
        .Field("enabled", &ColliderToggleState::enabled)
        .Field("hasTarget", &ColliderToggleState::has_target);
  }
};

// Switches one collider on and off and keeps that switch in the save. Without a collider it
// does, saves and loads nothing.
class ColliderToggle : public SaveableBehaviour {
 public:
  // The toggle's own switch. Named apart from Behaviour::SetEnabled, which switches the
  // component; scene data and graphs reach it as "SetEnabled".
  void SetColliderEnabled(bool on);
  engine::Collider* Target() const { return target_.Get(); }
  void SetTarget(engine::Collider* target) { target_ = target; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ColliderToggle>& t);

 private:
  engine::Ref<engine::Collider> target_;
};

}  // namespace cindral
