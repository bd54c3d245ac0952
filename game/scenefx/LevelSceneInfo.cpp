/*
 * Identifies an area and serves its scene data. Awake tells an area scene from the hub by the
 * absence of a controller on the same object, and registers area scenes with the sub-level manager
 * if one exists.
 */
#include "game/scenefx/LevelSceneInfo.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Scene.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"

namespace cindral {

void LevelSceneInfo::Awake() {
  is_area_scene_ = GetComponent<CindralController>() == nullptr;
  // Without a manager yet, the manager finds the marker itself once the area has loaded.
  if (is_area_scene_ && SubLevelManager::Instance() != nullptr) {
    // The key is the scene's name, not the title: a scene "Cave" titled "Old Cave" registers as
    // "Cave".
    if (engine::Scene* scene = GetGameObject()->GetScene())
      SubLevelManager::RegisterAreaData(scene->Name(), this);
  }
}

std::string LevelSceneInfo::AreaName() const {
  if (!name_.empty()) return name_;
  engine::Scene* scene = GetGameObject()->GetScene();
  return scene != nullptr ? scene->Name() : std::string();
}

// Defined here because the header only forward-declares Face.
Face* LevelSceneInfo::FirstFace() const { return first_face_.Get(); }

void LevelSceneInfo::SetFirstFace(Face* face) { first_face_ = face; }

void LevelSceneInfo::RegisterType(engine::TypeBuilder<LevelSceneInfo>& t) {
  t.Base<engine::Behaviour>()
      .Field("name", &LevelSceneInfo::name_)
      .Field("firstFace", &LevelSceneInfo::first_face_)
      .Field("offersLeavePanel", &LevelSceneInfo::offers_leave_panel_)
      .Field("cameraStart", &LevelSceneInfo::camera_start_)
      .Field("cutscene", &LevelSceneInfo::cutscene_)
      .Field("cameraSpeed", &LevelSceneInfo::camera_speed_)
      .Field("sceneLoaderPrefab", &LevelSceneInfo::scene_loader_prefab_);
}

}  // namespace cindral
