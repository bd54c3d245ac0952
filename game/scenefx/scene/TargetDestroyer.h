#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Destroys one object on a level script's command and remembers it in the save, so the object
// is destroyed again when its scene comes back.
class TargetDestroyer : public SaveableBehaviour {
 public:
  void Start() override;

  void DestroyTarget();
  bool Destroyed() const { return destroyed_; }
  void SetTarget(engine::GameObject* target) { target_ = target; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<TargetDestroyer>& t);

 private:
  engine::Ref<engine::GameObject> target_;
  bool destroyed_ = false;
  bool started_ = false;
};

}  // namespace cindral
