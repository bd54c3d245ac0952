/*
 * Hands the stored index to the target's SharedMaterialSwapper, and returns false when
 * TargetComponent finds none.
 */
#include "game/platform/autoplay/AutoPlaySetMaterialIndex.h"

#include "game/scenefx/materials/SharedMaterialSwapper.h"

namespace cindral {

bool AutoPlaySetMaterialIndex::Execute(engine::GameObject* target) {
  auto* swapper = TargetComponent<SharedMaterialSwapper>(target, "SharedMaterialSwapper");
  if (swapper == nullptr) return false;
  // Success means only that the swapper was found and given the index.
  swapper->SetIndex(index_);
  return true;
}

void AutoPlaySetMaterialIndex::RegisterType(engine::TypeBuilder<AutoPlaySetMaterialIndex>& t) {
  t.Base<AutoPlayAction>().Field("index", &AutoPlaySetMaterialIndex::index_);
}

}  // namespace cindral
