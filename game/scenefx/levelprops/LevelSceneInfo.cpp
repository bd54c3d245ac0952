/*
 * Tells the area code which scene it stands in and passes the eyepiece's switch events on to its
 * own listeners. Waking decides between area and main scene and registers an area under its
 * scene's name. Enabling first listens for eyepieces that wake and then attaches to the one
 * already there; every later wake attaches afresh, and disabling drops both kinds of subscription.
 */
#include "game/scenefx/levelprops/LevelSceneInfo.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Scene.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"

namespace cindral {

void LevelSceneInfo::Awake() {
  // The game controller's object is the main scene's; every other is an area's.
  is_area_ = GetComponent<CindralController>() == nullptr;
  // Without a manager yet, the manager finds the component itself once the area has loaded.
  if (is_area_ && SubLevelManager::Instance() != nullptr) {
    // Areas are registered by scene name, so an object outside a scene has nothing to register
    // under.
    if (engine::Scene* scene = GetGameObject()->GetScene())
      SubLevelManager::RegisterAreaData(scene->Name(), this);
  }
}

void LevelSceneInfo::OnEnable() {
  // An eyepiece that wakes later, or replaces the one heard, is heard from its wake on.
  goggles_woke_ = GogglesController::InstanceWoke().Add(
      this, [this](engine::Object*, const engine::EventArgs&) {
        if (IsActiveAndEnabled()) Relay();
      });
  // An eyepiece that woke before this point will not announce itself again, so it is looked up
  // directly.
  Relay();
}

void LevelSceneInfo::OnDisable() {
  // Dropped before the relay, so that no later wake can attach it again while the component is
  // disabled.
  goggles_woke_.Reset();
  StopRelay();
}

void LevelSceneInfo::Relay() {
  // Done before the lookup, so that when there is no eyepiece the old one is no longer heard and
  // IsRelaying gives false.
  StopRelay();
  // A scene without an eyepiece has nothing to hear yet.
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) return;
  activated_ = goggles->Activated.Add(this, &LevelSceneInfo::OnGogglesOn);
  deactivated_ = goggles->Deactivated.Add(this, &LevelSceneInfo::OnGogglesOff);
  heard_ = goggles;
}

void LevelSceneInfo::StopRelay() {
  activated_.Reset();
  deactivated_.Reset();
  heard_.Reset();
}

void LevelSceneInfo::OnGogglesOn(engine::Object*, const GogglesEventArgs& args) {
  if (GogglesActivated.HasHandlers()) GogglesActivated.Invoke(this, args);
}

void LevelSceneInfo::OnGogglesOff(engine::Object*, const GogglesEventArgs& args) {
  if (GogglesDeactivated.HasHandlers()) GogglesDeactivated.Invoke(this, args);
}

std::string LevelSceneInfo::AreaName() const {
  if (!name_.empty()) return name_;
  engine::Scene* scene = GetGameObject()->GetScene();
  // An object outside any scene and without a title gives an empty name.
  return scene != nullptr ? scene->Name() : std::string();
}

Face* LevelSceneInfo::FirstFace() const { return first_face_.Get(); }

void LevelSceneInfo::SetFirstFace(Face* face) { first_face_ = face; }

Face* LevelSceneInfo::FirstFaceOf(const engine::Scene& scene) {
  // An info without a face does not end the search; the next one, in this root or a later one, is
  // tried.
  for (engine::GameObject* root : scene.GetRootGameObjects())
    for (LevelSceneInfo* info : root->GetComponentsInChildren<LevelSceneInfo>(true))
      if (Face* first = info->FirstFace()) return first;
  return nullptr;
}

void LevelSceneInfo::RegisterType(engine::TypeBuilder<LevelSceneInfo>& t) {
  // The area mark and the relay's state are not fields, since Awake and OnEnable work them out
  // anew.
  t.Base<engine::Behaviour>()
      .Field("name", &LevelSceneInfo::name_)
      .Field("firstFace", &LevelSceneInfo::first_face_)
      .Field("offersLeavePanel", &LevelSceneInfo::offers_leave_panel_)
      .Field("cameraStart", &LevelSceneInfo::camera_start_)
      .Field("cutscene", &LevelSceneInfo::cutscene_)
      .Field("cameraSpeed", &LevelSceneInfo::camera_speed_)
      .Field("secondFlag", &LevelSceneInfo::second_flag_)
      .Field("objects", &LevelSceneInfo::objects_)
      .Field("index", &LevelSceneInfo::index_)
      .Field("sceneLoaderPrefab", &LevelSceneInfo::scene_loader_prefab_);
}

}  // namespace cindral
