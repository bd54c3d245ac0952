#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// Placed in every area scene and in the game scene. At its wake it marks itself as an area
// scene when its object lacks the game controller (the game scene's companion).
class AreaSceneMarker : public engine::Behaviour {
 public:
  void Awake() override;
  bool IsAreaScene() const { return is_area_scene_; }

  static void RegisterType(engine::TypeBuilder<AreaSceneMarker>& t);

 private:
  bool is_area_scene_ = false;
};

}  // namespace cindral
