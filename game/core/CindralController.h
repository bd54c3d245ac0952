#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Ray.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/CameraGestureArgs.h"
#include "game/core/GameEventArgs.h"

namespace engine {
class Camera;
class Cutscene;
class GameObject;
}  // namespace engine

namespace cindral {

class CameraController;
class Face;
class SceneObjectRegistry;
class TouchInterface;

// The game scene's central controller. This holds what other subsystems rely on so far: the
// instance, the input-block counter, the current face and the game events; start-up, touch
// routing, face navigation and areas build on it.
class CindralController : public engine::Behaviour {
 public:
  // The controller of the game scene, or null outside it.
  static CindralController* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Raised once start-up has finished.
  engine::Event<engine::EventArgs> GameStarted;
  // Raised with the area name when an area is left.
  engine::Event<SubLevelEventArgs> SubLevelUnloaded;
  // --- Area events the sub-level event nodes pass on (raised by area entry and the area locks).
  // Raised with the area name once an area has been entered and made current.
  engine::Event<SubLevelEventArgs> SubLevelLoaded;
  // Raised with the area name when an area's entry is locked or unlocked.
  engine::Event<SubLevelEventArgs> SubLevelLocked;
  engine::Event<SubLevelEventArgs> SubLevelUnlocked;
  // ---
  // Raised with the new face whenever a face becomes current.
  engine::Event<FaceEventArgs> FaceChanged;

  // While the counter is above 0, or a transition cutscene plays, new touches are cancelled.
  void BlockInput();
  // Never below 0.
  void UnblockInput();
  bool IsInputBlocked() const { return input_block_count_ > 0 || cutscene_playing_; }
  int InputBlockCount() const { return input_block_count_; }
  bool IsCutscenePlaying() const { return cutscene_playing_; }

  Face* CurrentFace() const;

  // --- Camera and face navigation.
  using MoveFinishedHandler = std::function<void()>;
  using CutsceneCallback = std::function<void(engine::Cutscene*)>;
  using BackHandler = std::function<void(bool instant)>;

  // Raised with the face being left and the face heading for when a face change begins.
  engine::Event<FaceChangingEventArgs> FaceChanging;
  // Raised with the cutscene object's name when a transition cutscene has ended.
  engine::Event<CutsceneEventArgs> CutsceneFinished;

  // Makes the camera rig's driver the active one.
  void Start() override;

  engine::Transform* CameraRig() const { return camera_rig_.Get(); }
  void SetCameraRig(engine::Transform* rig) { camera_rig_ = rig; }
  // The main camera driver: the one on the camera rig.
  CameraController* GetCameraController() const;
  CameraController* ActiveCameraController() const { return active_camera_controller_.Get(); }
  // The receiver on the active driver's object: unclaimed touches go there.
  TouchInterface* CameraTouchReceiver() const { return camera_touch_receiver_.Get(); }
  Face* ReturnFace() const { return return_face_.Get(); }
  engine::Cutscene* RunningCutscene() const { return running_cutscene_.Get(); }

  // Switches the active driver (and its gestures) and makes the face current at once.
  void SetActiveCamera(CameraController* driver, Face* face);
  // An instant change of face; false when the object has no face with a view, or the camera
  // already shows it.
  bool SetCurrentFace(engine::GameObject* target);
  // An animated change of face, through a zoom view or a transition cutscene when one applies.
  // False when refused; a focus onto the face already shown calls the callback and is false.
  bool FocusOnFace(engine::GameObject* target, MoveFinishedHandler callback, bool fast,
                   engine::Transform* transition_point, bool play_sound);
  bool FocusOnFaceSimple(engine::GameObject* target) {
    return FocusOnFace(target, nullptr, false, nullptr, true);
  }
  void MoveCameraWithinFace(engine::Transform* target, MoveFinishedHandler callback);
  // Ignored while another transition cutscene runs; input counts as blocked until it ends.
  void PlayTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                              engine::Transform* end_transform, CutsceneCallback callback);
  // The back handler when one is set, else GoBack.
  void Back();
  // To the current face's parent, unless it is locked or the face may not go back.
  void GoBack(bool instant);
  void SetBackHandler(BackHandler handler) { back_handler_ = std::move(handler); }
  // The nearest unlocked face under the ray that the camera may pick, or null; a blocking
  // collider that blocks faces ends the search.
  engine::GameObject* PickFace(const engine::Ray& ray, const engine::Camera* camera) const;
  // The camera driver's gestures: a spread beyond 1.5 focuses the face under the fingers, a
  // pinch below 0.7 goes back; a double tap on one face focuses it.
  void OnPinch(engine::Object* sender, const CameraPinchArgs& args);
  void OnDoubleTap(engine::Object* sender, const CameraDoubleTapArgs& args);
  void RequestSubLevelPreload(const std::string& name, bool priority);
  void SetBackSound(const AudioEventReference& sound) { back_sound_ = sound; }
  int PickMask() const { return pick_mask_; }
  void SetPickMask(int mask) { pick_mask_ = mask; }
  // ---

  // --- Named objects (the scene object registry).
  // The registered registry's lookup while a controller with one is live, else
  // GameObject::Find.
  static engine::GameObject* FindNamedObject(const std::string& name);
  void RegisterObjectRegistry(SceneObjectRegistry* registry);
  // Clears the registry only when it is this one.
  void UnregisterObjectRegistry(SceneObjectRegistry* registry);
  SceneObjectRegistry* ObjectRegistry() const;
  // ---

  // Localisation keys of the cloud alert and the method that receives its answer.
  static constexpr const char* kCloudTitleKey = "ICLOUD_CONFLICT_TITLE";
  static constexpr const char* kCloudMessageKey = "ICLOUD_CONFLICT_MESSAGE";
  static constexpr const char* kCloudYesKey = "ICLOUD_CONFLICT_YES";
  static constexpr const char* kCloudNoKey = "ICLOUD_CONFLICT_NO";
  static constexpr const char* kCloudAnswerMethod = "OnCloudConflictAnswer";

  // Asks the player once when the cloud holds a more advanced copy of the current slot.
  void ShowCloudConflictPrompt();
  // The alert's answer, outside text: "true" in any case is yes, anything else no.
  void OnCloudConflictAnswer(std::string answer);
  bool IsCloudPromptShown() const { return cloud_prompt_shown_; }

  static void RegisterType(engine::TypeBuilder<CindralController>& t);

 protected:
  void SetCurrentFaceValue(Face* face);
  void SetCutscenePlaying(bool playing) { cutscene_playing_ = playing; }

 private:
  int input_block_count_ = 0;
  bool cloud_prompt_shown_ = false;
  bool cutscene_playing_ = false;
  engine::Ref<Face> current_face_;

  // --- Camera and face navigation.
  void OnTransitionCutsceneFinished();
  void OnFocusCutsceneDone(engine::Cutscene* cutscene);
  void SetFace(Face* face);
  int EffectivePickMask() const;

  engine::Ref<engine::Transform> camera_rig_;
  AudioEventReference back_sound_;
  int pick_mask_ = 0;
  engine::Ref<CameraController> active_camera_controller_;
  engine::Ref<TouchInterface> camera_touch_receiver_;
  engine::Ref<Face> return_face_;
  engine::Ref<Face> pending_face_;
  engine::Ref<engine::Cutscene> running_cutscene_;
  std::vector<CutsceneCallback> cutscene_callbacks_;
  MoveFinishedHandler pending_focus_callback_;
  BackHandler back_handler_;
  // ---
  engine::Ref<SceneObjectRegistry> object_registry_;
};

}  // namespace cindral
