#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

class Face;

// The area data placed in every area scene and on the game controller's object (the hub's). At
// its wake it marks itself as an area scene when its object lacks the game controller, and an
// area scene registers itself with the sub-level manager.
class LevelSceneInfo : public engine::Behaviour {
 public:
  void Awake() override;
  bool IsArea() const { return is_area_scene_; }

  // The area's title; empty gives the scene's name.
  std::string AreaName() const;
  void SetAreaName(std::string name) { name_ = std::move(name); }
  // The area's first view (the hub's start face on the controller's object).
  Face* FirstFace() const;
  void SetFirstFace(Face* face);
  bool OffersLeavePanel() const { return offers_leave_panel_; }
  engine::Transform* CameraStart() const { return camera_start_.Get(); }
  void SetCameraStart(engine::Transform* start) { camera_start_ = start; }
  // The intro cutscene played on entry, or null.
  engine::Cutscene* IntroCutscene() const { return cutscene_.Get(); }
  void SetIntroCutscene(engine::Cutscene* cutscene) { cutscene_ = cutscene; }
  float CameraSpeed() const { return camera_speed_; }
  engine::GameObject* SceneLoaderPrefab() const { return scene_loader_prefab_.Get(); }

  static void RegisterType(engine::TypeBuilder<LevelSceneInfo>& t);

 private:
  bool is_area_scene_ = false;
  std::string name_;
  engine::Ref<Face> first_face_;
  bool offers_leave_panel_ = true;
  engine::Ref<engine::Transform> camera_start_;
  engine::Ref<engine::Cutscene> cutscene_;
  float camera_speed_ = 1.0f;
  engine::Ref<engine::GameObject> scene_loader_prefab_;
};

}  // namespace cindral
