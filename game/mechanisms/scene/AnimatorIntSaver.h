#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct AnimatorIntSaverState : SavedState {
  int value = 0;

  static void RegisterFields(SavedStateBuilder<AnimatorIntSaverState>& b) {
    b.Base<SavedState>().Field("Value", &AnimatorIntSaverState::value);
  }
};

// Keeps one integer parameter of the animator on its object in the save, so that an
// animator-driven prop comes back in the state it was left in.
class AnimatorIntSaver : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultParameter = "State";

  void Start() override;

  void SetValue(int value);
  // The parameter's value now; 0 without an animator.
  int Value();
  void SetParameterName(const std::string& name) { parameter_name_ = name; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AnimatorIntSaver>& t);

 private:
  // The animator on the object (taken at start, or at a restore that comes first); null is
  // logged once.
  engine::Animator* Animator();

  engine::Ref<engine::Animator> animator_;
  std::string parameter_name_ = kDefaultParameter;
  bool missing_logged_ = false;
};

}  // namespace cindral
