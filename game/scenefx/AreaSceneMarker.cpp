#include "game/scenefx/AreaSceneMarker.h"

#include "game/core/CindralController.h"

namespace cindral {

void AreaSceneMarker::Awake() { is_area_scene_ = GetComponent<CindralController>() == nullptr; }

void AreaSceneMarker::RegisterType(engine::TypeBuilder<AreaSceneMarker>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
