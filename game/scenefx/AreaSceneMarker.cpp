/*
 * Tells area scenes from the game scene and holds the area's settings, such as its name and first
 * face. Awake decides the kind once, by looking for the game controller on the same object, and
 * registers an area with the manager if there is one.
 */
#include "game/scenefx/AreaSceneMarker.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Scene.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"

namespace cindral {

void AreaSceneMarker::Awake() {
  is_area_scene_ = GetComponent<CindralController>() == nullptr;
  // Without a manager yet, the manager finds the marker itself once the area has loaded.
  if (is_area_scene_ && SubLevelManager::Instance() != nullptr) {
    // The key is the scene's name, not AreaName(): a marker named "Attic" in scene "Area3"
    // registers as "Area3".
    if (engine::Scene* scene = GetGameObject()->GetScene())
      SubLevelManager::RegisterAreaData(scene->Name(), this);
  }
}

// The name set in the scene data wins over the scene's own; without either the result is empty.
std::string AreaSceneMarker::AreaName() const {
  if (!name_.empty()) return name_;
  engine::Scene* scene = GetGameObject()->GetScene();
  return scene != nullptr ? scene->Name() : std::string();
}

Face* AreaSceneMarker::FirstFace() const { return first_face_.Get(); }

void AreaSceneMarker::SetFirstFace(Face* face) { first_face_ = face; }

void AreaSceneMarker::RegisterType(engine::TypeBuilder<AreaSceneMarker>& t) {
  t.Base<engine::Behaviour>()
      .Field("name", &AreaSceneMarker::name_)
      .Field("firstFace", &AreaSceneMarker::first_face_)
      .Field("offersLeavePanel", &AreaSceneMarker::offers_leave_panel_)
      .Field("cameraStart", &AreaSceneMarker::camera_start_)
      .Field("cutscene", &AreaSceneMarker::cutscene_)
      .Field("cameraSpeed", &AreaSceneMarker::camera_speed_)
      .Field("sceneLoaderPrefab", &AreaSceneMarker::scene_loader_prefab_);
}

}  // namespace cindral
