#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneShotClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Cutscene;

// Passed with the director camera's update; valid during the call only.
struct DirectorCameraArgs {
  Camera* camera = nullptr;  // the director's camera (the main camera while it has the view)
};

// The camera that shows cutscenes: one per World, on an object of its own in the persistent scene,
// tagged as the main camera and switched off while no cutscene has the view.
//
// When a cutscene with a camera track starts, the director takes the view from the main camera of
// that moment (the game camera): it copies the game camera's pose and lens, switches itself on and
// switches the game camera's object off. Each frame it blends from the game camera's pose to the
// cutscene camera by the track's weight and, once fully blended in, raises CameraUpdated. When the
// last such cutscene stops it switches the game camera's object back on (if it was on before) and
// itself off.
class DirectorCamera : public Component {
 public:
  DirectorCamera();
  ~DirectorCamera() override;

  // The World's director, made on first use; null without a World.
  static DirectorCamera* Instance();

  Camera* GetCamera() const;
  // The camera whose object is switched off for the cutscene, or null.
  Camera* GameCamera() const { return game_camera_.Get(); }
  // A cutscene with a camera track is playing.
  bool HasView() const;
  // How far the cutscene camera has taken over, 0..1.
  float BlendWeight() const { return weight_; }
  bool IsFullyBlendedIn() const { return HasView() && weight_ >= 1.0f; }

  // Raised on every frame's update of the director while it is fully blended in, after it has
  // taken its pose (sender: the director's camera).
  static Event<DirectorCameraArgs>& CameraUpdated();

  // Destroyed while it has the view (a scene tool, the World closing): the game camera's object
  // must not stay off.
  void OnDestroy() override;

  static void RegisterType(TypeBuilder<DirectorCamera>& t);

 private:
  friend class Cutscene;

  void TakeView(Cutscene* cutscene);
  // Only the cutscene that took the view last moves the camera.
  void Apply(const Cutscene* cutscene, const CutsceneCameraPose* pose, float weight, bool notify);
  void GiveViewBack(Cutscene* cutscene);
  void PruneUsers();

  std::vector<Ref<Cutscene>> users_;
  Ref<Camera> game_camera_;
  Ref<GameObject> game_object_;
  bool restore_game_object_ = false;
  // Pose to blend from when there was no game camera.
  CutsceneCameraPose start_pose_;
  float weight_ = 0.0f;
};

}  // namespace engine
