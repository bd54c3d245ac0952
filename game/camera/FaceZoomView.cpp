#include "game/camera/FaceZoomView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Screen.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/lights/AmbientLightFader.h"
#include "game/scenefx/lights/LightIntensityFader.h"

namespace cindral {

using engine::Camera;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

CameraController* FaceZoomView::Driver() {
  CindralController* controller = CindralController::Instance();
  return controller != nullptr ? controller->GetCameraController() : nullptr;
}

Camera* FaceZoomView::DriverCamera() const {
  CameraController* driver = Driver();
  return driver != nullptr ? driver->OwnCamera() : nullptr;
}

void FaceZoomView::Awake() {
  // Known before the wake hides the full-size copy under it.
  VisibilityController::RegisterKey(typeid(FaceZoomView), false);
  PrepareSpaces();
}

void FaceZoomView::PrepareSpaces() {
  SetFullSizeVisible(false);
  CreatePivots();
  if (zoom_mode_ == kMoveMode) {
    if (Face* owner = owner_face_.Get()) MoveFaceToMiniature(owner);
  }
  if (Camera* zoom_camera = zoom_camera_.Get()) zoom_camera->SetEnabled(false);
}

void FaceZoomView::CreatePivots() {
  if (zoom_mode_ != kMoveMode && zoom_camera_.Get() == nullptr) return;
  auto make = [this](engine::Ref<Transform>& pivot, Transform* root, const char* suffix) {
    if (pivot.Get() != nullptr) return;
    if (root == nullptr) {
      engine::Log::Error("A zoom view needs its miniature and full-size roots", this);
      return;
    }
    engine::GameObject* object = engine::GameObject::Create(GetGameObject()->Name() + suffix, root);
    Transform* t = object->GetTransform();
    t->SetPositionAndRotation(root->Position(), root->Rotation());
    t->SetLocalScale(Vector3::One());
    pivot = t;
  };
  make(miniature_pivot_, miniature_root_.Get(), kMiniaturePivotSuffix);
  make(full_size_pivot_, full_size_root_.Get(), kFullSizePivotSuffix);
}

void FaceZoomView::Start() {
  if (Face* owner = owner_face_.Get()) {
    owner->SetZoomView(this);
    Face* parent = owner->FindParentFace();
    bool listed = std::any_of(carried_faces_.begin(), carried_faces_.end(),
                              [parent](const engine::Ref<Face>& f) { return f.Get() == parent; });
    if (parent != nullptr && !listed) carried_faces_.push_back(parent);
  }
  saved_parents_.reserve(carried_faces_.size());
  if (zoom_camera_.Get() != nullptr && zoom_surface_.Get() != nullptr) CreateRenderTexture();
  if (!zoom_in_sound_.IsValid()) zoom_in_sound_ = {kDefaultBank, kDefaultZoomInEvent};
  if (!zoom_out_sound_.IsValid()) zoom_out_sound_ = {kDefaultBank, kDefaultZoomOutEvent};
  if (!flash_sound_.IsValid()) flash_sound_ = {kDefaultBank, kDefaultFlashEvent};
}

void FaceZoomView::CreateRenderTexture() {
  bool reduced =
      reduce_texture_on_low_quality_ && !GraphicsQualitySettings::Current().high_frame_rate;
  int divisor = reduced ? 3 : 2;
  render_texture_ = std::make_unique<engine::RenderTexture>(engine::Screen::Width() / divisor,
                                                            engine::Screen::Height() / divisor, 16);
  render_texture_->SetName(kRenderTextureName);
  render_texture_->Create();
  zoom_camera_.Get()->SetTargetTexture(render_texture_.get());
  surface_material_ = std::make_unique<engine::Material>(surface_shader_.Get());
  surface_material_->SetMainTexture(render_texture_.get());
  zoom_surface_.Get()->SetMaterial(surface_material_.get());
}

void FaceZoomView::Update() {
  Camera* main = Camera::Main();
  auto ease_near_plane = [&] {
    if (main != nullptr)
      main->SetNearClipPlane(Mathf::Lerp(main->NearClipPlane(), zoom_near_plane_, 0.1f));
  };
  if (zooming_in_) {
    ease_near_plane();
    if (zoom_mode_ == kMoveMode && IsNearTeleportPoint()) Teleport(true);
  } else if (zooming_out_) {
    ease_near_plane();
    if (zoom_mode_ == kMoveMode) {
      if (!IsNearTeleportPoint()) {
        Teleport(true);
      } else if (use_light_faders_) {
        Face* owner = owner_face_.Get();
        CameraLimits* limits = owner != nullptr ? owner->FocusSettings() : nullptr;
        float d = TeleportDistanceError();
        float e = teleport_distance_ * scale_ - (limits != nullptr ? limits->Radius() : 0.0f);
        if (d < e && e > 0.0f) {
          float f = (1.0f - d / e) * (1.0f - d / e);
          for (const auto& entry : light_faders_)
            if (LightIntensityFader* fader = entry.Get()) fader->FadeOff(f);
          if (AmbientLightFader* ambient = AmbientLightFader::Instance()) ambient->SetBlend(f);
        }
      }
    }
  }
  SyncZoomCamera();
}

float FaceZoomView::DistanceToOwnerPivot() const {
  CameraController* driver = Driver();
  Face* owner = owner_face_.Get();
  CameraLimits* limits = owner != nullptr ? owner->FocusSettings() : nullptr;
  if (driver == nullptr || limits == nullptr || limits->Pivot() == nullptr) return Mathf::Infinity;
  return Vector3::Distance(driver->GetTransform()->Position(), limits->Pivot()->Position());
}

bool FaceZoomView::IsNearTeleportPoint() const {
  float reach = teleport_distance_ * (is_zoomed_in_ ? scale_ : 1.0f);
  return DistanceToOwnerPivot() < reach;
}

float FaceZoomView::TeleportDistanceError() const {
  return Mathf::Abs(teleport_distance_ * (is_zoomed_in_ ? scale_ : 1.0f) - DistanceToOwnerPivot());
}

void FaceZoomView::SyncZoomCamera() {
  Camera* zoom_camera = zoom_camera_.Get();
  Camera* main = Camera::Main();
  if (!is_zoomed_in_ || zoom_camera == nullptr || main == nullptr) return;
  Transform* source = main->GetTransform();
  zoom_camera->GetTransform()->SetPositionAndRotation(
      FullSizeToMiniaturePoint(source->Position()),
      FullSizeToMiniatureRotation(source->Rotation()));
}

void FaceZoomView::HoldBlocks() {
  input_block_.Want();
  if (!holds_toggle_block_) {
    if (GogglesController* goggles = GogglesController::Instance()) {
      goggles->SetToggleBlocked(true);
      holds_toggle_block_ = true;
    }
  }
}

void FaceZoomView::ReleaseBlocks() {
  if (holds_toggle_block_) {
    if (GogglesController* goggles = GogglesController::Instance())
      goggles->SetToggleBlocked(false);
    holds_toggle_block_ = false;
  }
  input_block_.Release();
}

engine::GameObject* FaceZoomView::BeginZoomIn(Transform*& end_point) {
  end_point = nullptr;
  if (is_zoomed_in_) {
    engine::Log::Warning("A zoom in was asked for while already zoomed in; ignored", this);
    return nullptr;
  }
  zooming_out_ = false;
  zooming_in_ = true;
  CameraController* driver = Driver();
  if (driver != nullptr) {
    driver->SetClipPlaneEasing(false);
    if (use_zoom_effect_) driver->StartZoomEffect(GetTransform(), zoom_effect_amount_);
  }
  HoldBlocks();
  ZoomInStarted.Invoke(this, {});
  if (zoom_mode_ == kMoveMode) {
    zoom_in_sound_.PlayAttached(nullptr);
    return nullptr;
  }
  engine::GameObject* cutscene = zoom_in_cutscene_.Get();
  if (cutscene == nullptr || cutscene->GetComponent<AudioEventSource>() == nullptr)
    zoom_in_sound_.PlayAttached(nullptr);
  end_point = zoom_in_end_point_.Get();
  return cutscene;
}

engine::GameObject* FaceZoomView::BeginZoomOut(Transform*& end_point, bool play_sound) {
  end_point = nullptr;
  if (!is_zoomed_in_) {
    engine::Log::Warning("A zoom out was asked for while not zoomed in; ignored", this);
    return nullptr;
  }
  zooming_in_ = false;
  zooming_out_ = true;
  if (CameraController* driver = Driver()) driver->SetClipPlaneEasing(false);
  HoldBlocks();
  if (use_light_faders_) {
    for (const auto& entry : light_faders_)
      if (LightIntensityFader* fader = entry.Get()) fader->CaptureIntensity();
    if (AmbientLightFader* ambient = AmbientLightFader::Instance()) ambient->Capture();
  }
  ZoomOutStarted.Invoke(this, {});
  if (zoom_mode_ == kMoveMode) {
    if (play_sound) zoom_out_sound_.PlayAttached(nullptr);
    return nullptr;
  }
  engine::GameObject* cutscene = zoom_out_cutscene_.Get();
  if (play_sound && (cutscene == nullptr || cutscene->GetComponent<AudioEventSource>() == nullptr))
    zoom_out_sound_.PlayAttached(nullptr);
  end_point = zoom_out_end_point_.Get();
  return cutscene;
}

void FaceZoomView::Teleport(bool flash) {
  if (zooming_in_) {
    SwapIn(flash);
  } else if (zooming_out_) {
    SwapOut(flash);
  }
}

void FaceZoomView::SwapIn(bool flash) {
  CameraController* driver = Driver();
  Camera* main = Camera::Main();
  if (main != nullptr && driver != nullptr) main->SetNearClipPlane(driver->DefaultNearClip());
  if (zoom_mode_ == kMoveMode) {
    if (Face* owner = owner_face_.Get()) MoveFaceToFullSize(owner);
    saved_parents_.clear();
    for (const auto& entry : carried_faces_) {
      Face* face = entry.Get();
      saved_parents_.push_back(face != nullptr ? face->GetTransform()->Parent() : nullptr);
      if (face != nullptr) MoveFaceToFullSize(face);
    }
    if (driver != nullptr) {
      driver->RemapSpace([this](const Vector3& p) { return MiniatureToFullSizePoint(p); },
                         [this](const Quaternion& q) { return MiniatureToFullSizeRotation(q); },
                         scale_);
    }
  }
  if (driver != nullptr) {
    if (zoom_camera_.Get() == nullptr) driver->SetClipPlaneEasing(true);
    if (use_zoom_effect_) driver->StopZoomEffect();
  }
  is_zoomed_in_ = true;
  SetFullSizeVisible(true);
  SetWhileZoomedBehaviours(true);
  ApplyZoomedCameraSettings();
  ZoomedIn.Invoke(this, {});
  if (flash) Flash();
  if (AmbientAudioRequest* ambience = zoomed_ambience_.Get()) {
    if (AmbientAudioManager* manager = AmbientAudioManager::Instance())
      manager->AddRequest(ambience);
  }
  ReleaseBlocks();
  zooming_in_ = false;
}

void FaceZoomView::SwapOut(bool flash) {
  CameraController* driver = Driver();
  Camera* main = Camera::Main();
  if (main != nullptr && driver != nullptr) main->SetNearClipPlane(driver->DefaultNearClip());
  if (zoom_mode_ == kMoveMode) {
    if (Face* owner = owner_face_.Get()) MoveFaceToMiniature(owner);
    MoveCarriedFacesToMiniature();
    if (driver != nullptr) {
      driver->RemapSpace([this](const Vector3& p) { return FullSizeToMiniaturePoint(p); },
                         [this](const Quaternion& q) { return FullSizeToMiniatureRotation(q); },
                         1.0f / scale_);
    }
  }
  is_zoomed_in_ = false;
  SetFullSizeVisible(false);
  SetWhileZoomedBehaviours(false);
  ApplyNormalCameraSettings();
  ZoomedOut.Invoke(this, {});
  if (flash) Flash();
  ReleaseBlocks();
  if (use_light_faders_) {
    for (const auto& entry : light_faders_)
      if (LightIntensityFader* fader = entry.Get()) fader->SetIntensity(false);
    if (AmbientLightFader* ambient = AmbientLightFader::Instance()) ambient->SetBlack(false);
  }
  if (AmbientAudioRequest* ambience = zoomed_ambience_.Get()) {
    if (AmbientAudioManager* manager = AmbientAudioManager::Instance())
      manager->RemoveRequest(ambience);
  }
  zooming_out_ = false;
}

void FaceZoomView::Flash() {
  FadeManager* fade = FadeManager::Instance();
  if (fade != nullptr) fade->SetCovered(engine::Color::White());
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  if (fade != nullptr) fade->FadeIn(flash_fade_time_);
  flash_sound_.PlayAttached(nullptr);
}

void FaceZoomView::MoveCarriedFacesToMiniature() {
  for (size_t i = 0; i < carried_faces_.size(); ++i) {
    Face* face = carried_faces_[i].Get();
    if (face == nullptr) continue;
    MoveFaceToMiniature(face);
    if (i < saved_parents_.size()) face->GetTransform()->SetParent(saved_parents_[i].Get());
  }
}

void FaceZoomView::HideFullSize() { SetFullSizeVisible(false); }

void FaceZoomView::ResetZoom() {
  if (is_zoomed_in_) {
    if (zoom_mode_ == kMoveMode) {
      if (Face* owner = owner_face_.Get()) MoveFaceToMiniature(owner);
      MoveCarriedFacesToMiniature();
    }
    ApplyNormalCameraSettings();
    if (CameraController* driver = Driver()) driver->SetClipPlaneEasing(true);
    SetFullSizeVisible(false);
    SetWhileZoomedBehaviours(false);
    is_zoomed_in_ = false;
  }
  // A zoom that was under way ends here too, with whatever it held.
  zooming_in_ = false;
  zooming_out_ = false;
  ReleaseBlocks();
  if (CameraController* driver = Driver()) {
    if (auto* transition = driver->GetComponent<CameraTransition>()) {
      transition->SetSpeedFactor(1.0f);
      transition->ResetSpaceScale();
    }
  }
}

void FaceZoomView::OnDisable() {
  // Without updates no swap would come to release the blocks.
  if (zooming_in_ || zooming_out_) {
    zooming_in_ = false;
    zooming_out_ = false;
    if (CameraController* driver = Driver()) {
      driver->SetClipPlaneEasing(true);
      if (use_zoom_effect_) driver->StopZoomEffect();
    }
  }
  ReleaseBlocks();
}

void FaceZoomView::OnDestroy() {
  ReleaseBlocks();
  if (Camera* zoom_camera = zoom_camera_.Get()) {
    if (zoom_camera->TargetTexture() == render_texture_.get())
      zoom_camera->SetTargetTexture(nullptr);
  }
  if (render_texture_) render_texture_->Release();
}

Vector3 FaceZoomView::MapPoint(const Transform* from, const Transform* to, const Vector3& point,
                               float factor) {
  if (from == nullptr || to == nullptr) return point;
  return to->TransformPoint(from->InverseTransformPoint(point) * factor);
}

Quaternion FaceZoomView::MapRotation(const Transform* from, const Transform* to,
                                     const Quaternion& rotation) {
  if (from == nullptr || to == nullptr) return rotation;
  return to->Rotation() * Quaternion::Inverse(from->Rotation()) * rotation;
}

Vector3 FaceZoomView::MiniatureToFullSizePoint(const Vector3& point) const {
  return MapPoint(miniature_pivot_.Get(), full_size_pivot_.Get(), point, scale_);
}

Vector3 FaceZoomView::FullSizeToMiniaturePoint(const Vector3& point) const {
  return MapPoint(full_size_pivot_.Get(), miniature_pivot_.Get(), point, 1.0f / scale_);
}

Quaternion FaceZoomView::MiniatureToFullSizeRotation(const Quaternion& rotation) const {
  return MapRotation(miniature_pivot_.Get(), full_size_pivot_.Get(), rotation);
}

Quaternion FaceZoomView::FullSizeToMiniatureRotation(const Quaternion& rotation) const {
  return MapRotation(full_size_pivot_.Get(), miniature_pivot_.Get(), rotation);
}

void FaceZoomView::MoveFaceToFullSize(Face* face) {
  if (miniature_pivot_.Get() == nullptr || full_size_pivot_.Get() == nullptr) return;
  Transform* t = face->GetTransform();
  Vector3 position = MiniatureToFullSizePoint(t->Position());
  Quaternion rotation = MiniatureToFullSizeRotation(t->Rotation());
  t->SetLocalScale(t->LocalScale() * scale_);
  t->SetParent(full_size_pivot_.Get());
  t->SetPositionAndRotation(position, rotation);
  if (CameraLimits* limits = face->FocusSettings()) limits->CalculateRadius();
}

void FaceZoomView::MoveFaceToMiniature(Face* face) {
  if (miniature_pivot_.Get() == nullptr || full_size_pivot_.Get() == nullptr) return;
  Transform* t = face->GetTransform();
  Vector3 position = FullSizeToMiniaturePoint(t->Position());
  Quaternion rotation = FullSizeToMiniatureRotation(t->Rotation());
  t->SetLocalScale(t->LocalScale() / scale_);
  t->SetParent(miniature_pivot_.Get());
  t->SetPositionAndRotation(position, rotation);
  if (CameraLimits* limits = face->FocusSettings()) limits->CalculateRadius();
}

void FaceZoomView::SetLayersHidden(Camera* camera, bool hidden) const {
  if (camera == nullptr) return;
  int mask = camera->CullingMask();
  for (const char* name : {kHiddenLayerA, kHiddenLayerB}) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) continue;
    mask = hidden ? (mask & ~(1 << layer)) : (mask | (1 << layer));
  }
  camera->SetCullingMask(mask);
}

void FaceZoomView::ApplyZoomedCameraSettings() {
  Camera* zoom_camera = zoom_camera_.Get();
  if (zoom_camera == nullptr) return;
  float far_plane = far_plane_factor_ * scale_;
  Camera* driver_camera = DriverCamera();
  std::vector<Camera*> cameras = ZoomedCameras();
  for (Camera* camera : cameras) {
    camera->SetClearFlags(engine::CameraClearFlags::kSolidColor);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->SetFarClipPlane(far_plane);
  }
  if (driver_camera != nullptr) zoom_camera->SetCullingMask(driver_camera->CullingMask());
  if (hide_layers_when_zoomed_)
    for (Camera* camera : cameras) SetLayersHidden(camera, true);
  std::vector<const Face*> visited;
  SetFarPlaneRecursive(owner_face_.Get(), visited, far_plane);
  zoom_camera->SetEnabled(true);
  zoom_camera->SetNearClipPlane(far_plane_factor_ - 0.1f);
  // Depth of field is off exactly where depth textures are not to be had.
  zoom_camera->SetDepthTextureMode(GraphicsQualitySettings::Current().DepthOfFieldAllowed()
                                       ? engine::kDepthTextureDepth
                                       : engine::kDepthTextureNone);
  if (engine::Renderer* surface = zoom_surface_.Get()) surface->GetGameObject()->SetActive(true);
}

std::vector<Camera*> FaceZoomView::ZoomedCameras() const {
  Camera* driver_camera = DriverCamera();
  Camera* main = Camera::Main();
  std::vector<Camera*> cameras;
  if (driver_camera != nullptr) cameras.push_back(driver_camera);
  if (zoom_mode_ == kCutsceneMode && main != nullptr && main != driver_camera)
    cameras.push_back(main);
  return cameras;
}

void FaceZoomView::SetFarPlaneRecursive(Face* face, std::vector<const Face*>& visited,
                                        float far_plane) {
  if (face == nullptr) return;
  if (std::find(visited.begin(), visited.end(), face) != visited.end()) return;
  visited.push_back(face);
  if (Camera* view = face->ViewCamera()) view->SetFarClipPlane(far_plane);
  if (CameraLimits* limits = face->FocusSettings()) limits->SetUseViewClipPlanes(true);
  for (const auto& entry : face->ChildFaces()) {
    Transform* child = entry.Get();
    if (child != nullptr)
      SetFarPlaneRecursive(child->GetGameObject()->GetComponent<Face>(), visited, far_plane);
  }
}

void FaceZoomView::ApplyNormalCameraSettings() {
  Camera* zoom_camera = zoom_camera_.Get();
  if (zoom_camera == nullptr) return;
  CameraController* driver = Driver();
  for (Camera* camera : ZoomedCameras()) {
    camera->SetClearFlags(engine::CameraClearFlags::kSkybox);
    if (driver != nullptr) camera->SetFarClipPlane(driver->DefaultFarClip());
    if (hide_layers_when_zoomed_) SetLayersHidden(camera, false);
  }
  if (Face* owner = owner_face_.Get()) {
    if (CameraLimits* limits = owner->FocusSettings()) limits->SetUseViewClipPlanes(false);
  }
  zoom_camera->SetEnabled(false);
  if (driver != nullptr) driver->SetClipPlaneEasing(true);
  if (engine::Renderer* surface = zoom_surface_.Get()) surface->GetGameObject()->SetActive(false);
}

void FaceZoomView::SetWhileZoomedBehaviours(bool zoomed) {
  for (const auto& entry : disabled_while_zoomed_)
    if (engine::Behaviour* b = entry.Get()) b->SetEnabled(!zoomed);
  for (const auto& entry : enabled_while_zoomed_)
    if (engine::Behaviour* b = entry.Get()) b->SetEnabled(zoomed);
}

void FaceZoomView::SetFullSizeVisible(bool visible) {
  if (VisibilityController* visibility = full_size_visibility_.Get())
    visibility->SetVisible(visible, typeid(FaceZoomView));
}

void FaceZoomView::SetOwnerFace(Face* face) { owner_face_ = face; }

void FaceZoomView::SetFullSizeVisibility(VisibilityController* visibility) {
  full_size_visibility_ = visibility;
}

void FaceZoomView::SetZoomedAmbience(AmbientAudioRequest* request) { zoomed_ambience_ = request; }

void FaceZoomView::RegisterType(engine::TypeBuilder<FaceZoomView>& t) {
  VisibilityController::RegisterKey(typeid(FaceZoomView), false);
  using V = FaceZoomView;
  t.Base<engine::Behaviour>()
      .Field("OwnerFace", &V::owner_face_)
      .Field("ZoomMode", &V::zoom_mode_)
      .Field("ZoomInCutscene", &V::zoom_in_cutscene_)
      .Field("ZoomInEndPoint", &V::zoom_in_end_point_)
      .Field("ZoomOutCutscene", &V::zoom_out_cutscene_)
      .Field("ZoomOutEndPoint", &V::zoom_out_end_point_)
      .Field("MiniatureRoot", &V::miniature_root_)
      .Field("FullSizeRoot", &V::full_size_root_)
      .Field("Scale", &V::scale_)
      .Field("TeleportDistance", &V::teleport_distance_)
      .Field("CarriedFaces", &V::carried_faces_)
      .Field("ZoomInSound", &V::zoom_in_sound_)
      .Field("ZoomOutSound", &V::zoom_out_sound_)
      .Field("FlashFadeTime", &V::flash_fade_time_)
      .Field("FlashSound", &V::flash_sound_)
      .Field("FullSizeVisibility", &V::full_size_visibility_)
      .Field("ZoomedAmbience", &V::zoomed_ambience_)
      .Field("ZoomCamera", &V::zoom_camera_)
      .Field("ZoomSurface", &V::zoom_surface_)
      .Field("SurfaceShader", &V::surface_shader_)
      .Field("FarPlaneFactor", &V::far_plane_factor_)
      .Field("HideLayersWhenZoomed", &V::hide_layers_when_zoomed_)
      .Field("ReduceTextureOnLowQuality", &V::reduce_texture_on_low_quality_)
      .Field("UseLightFaders", &V::use_light_faders_)
      .Field("LightFaders", &V::light_faders_)
      .Field("DisabledWhileZoomed", &V::disabled_while_zoomed_)
      .Field("EnabledWhileZoomed", &V::enabled_while_zoomed_)
      .Field("ZoomNearPlane", &V::zoom_near_plane_)
      .Field("UseZoomEffect", &V::use_zoom_effect_)
      .Field("ZoomEffectAmount", &V::zoom_effect_amount_);
}

}  // namespace cindral
