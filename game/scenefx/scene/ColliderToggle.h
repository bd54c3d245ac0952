#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of a collider toggle: whether its collider is on.
struct ColliderToggleState : SavedState {
  bool enabled = false;

  static void RegisterFields(SavedStateBuilder<ColliderToggleState>& b) {
    b.Base<SavedState>().Field("enabled", &ColliderToggleState::enabled);
  }
};

// Switches one collider on and off for scripts and puzzles, and saves whether it is on.
// Without a collider it switches, saves and loads nothing.
class ColliderToggle : public SaveableBehaviour {
 public:
  void SetEnabled(bool on);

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
