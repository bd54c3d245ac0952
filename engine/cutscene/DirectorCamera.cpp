/*
 * Moves one camera on behalf of a list of cutscenes. TakeView adds a cutscene and, for the first
 * one, takes the view over from the game camera; Apply poses the camera for the cutscene at the
 * back of the list; GiveViewBack removes one and, when none is left, undoes the hand-over. They
 * share users_ and drop entries whose cutscene is gone before relying on it.
 */
#include "engine/cutscene/DirectorCamera.h"

#include <algorithm>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
const char kDirectorName[] = "Director Camera";
const char kMainCameraTag[] = "MainCamera";
}  // namespace

DirectorCamera::DirectorCamera() = default;
DirectorCamera::~DirectorCamera() = default;

DirectorCamera* DirectorCamera::Instance() {
  CutsceneSystem* system = CutsceneSystem::Current();
  if (system == nullptr) return nullptr;
  // Once that director is gone the reference reads null, and a new one is made below.
  if (DirectorCamera* director = system->director.Get()) return director;
  World* world = World::Current();
  GameObject* object = GameObject::CreateIn(world->Scenes().PersistentScene(), kDirectorName);
  if (object == nullptr) return nullptr;
  object->SetTag(kMainCameraTag);
  // Switched off before the Camera is added, so that a second active camera does not carry the
  // main camera tag until TakeView asks for it.
  object->SetActive(false);
  object->AddComponent<Camera>();
  DirectorCamera* director = object->AddComponent<DirectorCamera>();
  system->director = director;
  return director;
}

Camera* DirectorCamera::GetCamera() const {
  return GetGameObject() != nullptr ? GetGameObject()->GetComponent<Camera>() : nullptr;
}

bool DirectorCamera::HasView() const {
  return std::any_of(users_.begin(), users_.end(),
                     [](const Ref<Cutscene>& user) { return user.Get() != nullptr; });
}

Event<DirectorCameraArgs>& DirectorCamera::CameraUpdated() {
  CutsceneSystem* system = CutsceneSystem::Current();
  // Without a World there is nothing to raise it; handlers added then go nowhere.
  static Event<DirectorCameraArgs> detached;
  return system != nullptr ? system->camera_updated : detached;
}

void DirectorCamera::PruneUsers() {
  std::erase_if(users_, [](const Ref<Cutscene>& user) { return user.Get() == nullptr; });
}

void DirectorCamera::TakeView(Cutscene* cutscene) {
  PruneUsers();
  if (std::find(users_.begin(), users_.end(), Ref<Cutscene>(cutscene)) != users_.end()) return;
  bool first = users_.empty();
  users_.push_back(cutscene);
  // Reset for a later cutscene too, so the director does not count as fully blended in until that
  // cutscene has applied its own weight.
  weight_ = 0.0f;
  // The hand-over is done once: for a later cutscene the game camera is already off and its state
  // saved.
  if (!first) return;

  Camera* own = GetCamera();
  Camera* main = Camera::Main();
  // The director's camera carries the main camera tag as well. Taken for the game camera, it would
  // be switched off at the end of this method.
  game_camera_ = main != own ? main : nullptr;
  game_object_ = nullptr;
  restore_game_object_ = false;
  Transform* transform = GetTransform();
  if (Camera* game = game_camera_.Get()) {
    Transform* from = game->GetTransform();
    start_pose_.position = from->Position();
    start_pose_.rotation = from->Rotation();
    start_pose_.field_of_view = game->FieldOfView();
    transform->SetPositionAndRotation(start_pose_.position, start_pose_.rotation);
    if (own != nullptr) {
      own->SetFieldOfView(game->FieldOfView());
      own->SetNearClipPlane(game->NearClipPlane());
      own->SetFarClipPlane(game->FarClipPlane());
      own->SetCullingMask(game->CullingMask());
    }
    game_object_ = game->GetGameObject();
    restore_game_object_ = game->GetGameObject()->ActiveSelf();
  } else {
    // With no game camera the blend starts from wherever the director was left.
    start_pose_.position = transform->Position();
    start_pose_.rotation = transform->Rotation();
    start_pose_.field_of_view = own != nullptr ? own->FieldOfView() : 60.0f;
  }
  // The director first, so that a main camera exists throughout the hand-over.
  GetGameObject()->SetActive(true);
  if (GameObject* game_object = game_object_.Get()) game_object->SetActive(false);
}

void DirectorCamera::Apply(const Cutscene* cutscene, const CutsceneCameraPose* pose, float weight,
                           bool notify) {
  PruneUsers();
  // If A and then B took the view, calls for A return here and B moves the camera; once B gives
  // the view back, A moves it again.
  if (users_.empty() || users_.back().Get() != cutscene) return;
  CutsceneCameraPose from = start_pose_;
  if (Camera* game = game_camera_.Get()) {
    // Blend from where the game camera is now: a follower may have moved it while it was off.
    from.position = game->GetTransform()->Position();
    from.rotation = game->GetTransform()->Rotation();
    from.field_of_view = game->FieldOfView();
  }
  // A weight of 0.25 between fields of view of 60 and 40 gives 55. Without a pose the camera stays
  // at the pose blended from, whatever the weight.
  weight_ = Mathf::Clamp01(weight);
  CutsceneCameraPose result = from;
  if (pose != nullptr) {
    result.position = Vector3::Lerp(from.position, pose->position, weight_);
    result.rotation = Quaternion::Slerp(from.rotation, pose->rotation, weight_);
    result.field_of_view = Mathf::Lerp(from.field_of_view, pose->field_of_view, weight_);
  }
  GetTransform()->SetPositionAndRotation(result.position, result.rotation);
  Camera* own = GetCamera();
  if (own != nullptr) own->SetFieldOfView(result.field_of_view);
  if (notify && weight_ >= 1.0f) {
    DirectorCameraArgs args;
    args.camera = own;
    CameraUpdated().Invoke(own, args);
  }
}

void DirectorCamera::GiveViewBack(Cutscene* cutscene) {
  std::erase_if(users_, [cutscene](const Ref<Cutscene>& user) {
    return user.Get() == nullptr || user.Get() == cutscene;
  });
  if (!users_.empty()) return;
  weight_ = 0.0f;
  // Copied to locals and the fields cleared before anything is switched on: waking the game object
  // may start a cutscene whose TakeView fills the same fields again.
  GameObject* game_object = game_object_.Get();
  bool restore = restore_game_object_;
  game_camera_ = nullptr;
  game_object_ = nullptr;
  restore_game_object_ = false;
  // The game camera first, so that a main camera exists throughout the hand-back.
  if (game_object != nullptr && restore) game_object->SetActive(true);
  // Waking the game camera may have started another cutscene that wants the view.
  if (users_.empty() && !IsDestroyed()) GetGameObject()->SetActive(false);
}

void DirectorCamera::OnDestroy() {
  // Emptied first, so that HasView is already false when the game camera's object wakes below.
  users_.clear();
  GameObject* game_object = game_object_.Get();
  bool restore = restore_game_object_;
  game_camera_ = nullptr;
  game_object_ = nullptr;
  restore_game_object_ = false;
  if (game_object != nullptr && restore) game_object->SetActive(true);
}

void DirectorCamera::RegisterType(TypeBuilder<DirectorCamera>& t) { t.Base<Component>(); }

}  // namespace engine
