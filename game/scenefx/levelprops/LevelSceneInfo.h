#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

class Face;

// Describes its scene to the area code: placed once in every area scene and on the game
// controller's object (the main scene's). At its wake it is an area's unless its object carries
// the game controller, and an area's registers itself with the sub-level manager. While enabled
// it passes the eyepiece's switch-on and switch-off on to listeners of its own scene; the main
// scene's one marks the save system's main registration.
class LevelSceneInfo : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsArea() const { return is_area_; }

  // The area's title; empty gives the scene's name.
  std::string AreaName() const;
  void SetAreaName(std::string name) { name_ = std::move(name); }
  // The entry face (the hub's start face on the controller's object).
  Face* FirstFace() const;
  void SetFirstFace(Face* face);
  // The first face of the scene's area (the hub's start face in the game scene), from the first
  // LevelSceneInfo that has one, inactive ones included; null without one.
  static Face* FirstFaceOf(const engine::Scene& scene);
  // Going back from the entry face offers to leave the area.
  bool OffersLeavePanel() const { return offers_leave_panel_; }
  engine::Transform* CameraStart() const { return camera_start_.Get(); }
  void SetCameraStart(engine::Transform* start) { camera_start_ = start; }
  // The transition cutscene played on entry (and on leaving when the caller names none).
  engine::Cutscene* IntroCutscene() const { return cutscene_.Get(); }
  void SetIntroCutscene(engine::Cutscene* cutscene) { cutscene_ = cutscene; }
  float CameraSpeed() const { return camera_speed_; }
  engine::GameObject* SceneLoaderPrefab() const { return scene_loader_prefab_.Get(); }
  // Read by the area code only.
  bool SecondFlag() const { return second_flag_; }
  const std::vector<engine::Ref<engine::GameObject>>& Objects() const { return objects_; }
  int Index() const { return index_; }

  // The eyepiece's events, passed on unchanged with this component as sender.
  engine::Event<GogglesEventArgs> GogglesActivated;
  engine::Event<GogglesEventArgs> GogglesDeactivated;
  // Whether the relay currently hears an eyepiece.
  bool IsRelaying() const { return heard_.Get() != nullptr; }

  static void RegisterType(engine::TypeBuilder<LevelSceneInfo>& t);

 private:
  // Hears the current eyepiece, when there is one.
  void Relay();
  void StopRelay();
  void OnGogglesOn(engine::Object* sender, const GogglesEventArgs& args);
  void OnGogglesOff(engine::Object* sender, const GogglesEventArgs& args);

  bool is_area_ = false;
  std::string name_;
  engine::Ref<Face> first_face_;
  bool offers_leave_panel_ = true;
  engine::Ref<engine::Transform> camera_start_;
  engine::Ref<engine::Cutscene> cutscene_;
  float camera_speed_ = 1.0f;
  bool second_flag_ = true;
  std::vector<engine::Ref<engine::GameObject>> objects_;
  int index_ = -1;
  engine::Ref<engine::GameObject> scene_loader_prefab_;

  engine::Ref<GogglesController> heard_;
  engine::ScopedSubscription activated_;
  engine::ScopedSubscription deactivated_;
  engine::ScopedSubscription goggles_woke_;
};

}  // namespace cindral
