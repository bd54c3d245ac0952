#include "game/scenefx/scene/TargetDestroyer.h"

#include "engine/scene/World.h"

namespace cindral {

void TargetDestroyer::Start() {
  started_ = true;
  if (destroyed_) DestroyTarget();
}

void TargetDestroyer::DestroyTarget() {
  if (engine::GameObject* target = target_.Get()) engine::Destroy(target);
  destroyed_ = true;
}

void TargetDestroyer::LoadState(const SavedState& state, int version) {
  // A scene restored after its start would otherwise keep what a load says is gone.
  if (started_ && destroyed_) DestroyTarget();
}

void TargetDestroyer::RegisterType(engine::TypeBuilder<TargetDestroyer>& t) {
  t.Base<SaveableBehaviour>()
      .Field("target", &TargetDestroyer::target_)
      .SaveField("destroyed", &TargetDestroyer::destroyed_)
      .Message("DestroyTarget", &TargetDestroyer::DestroyTarget);
}

}  // namespace cindral
