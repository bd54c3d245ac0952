/*
 * Opens a second view on the surface of a bowl when the goggles are active while the bowl's face
 * is current. StartEntry plays the enter cutscene, and its end, reported to OnCutsceneStopped,
 * calls EnterView, which redirects the rig camera into a texture, hands the scene to the portal
 * camera and hooks touch input. Taking the goggles off, closing or destroying the portal leads to
 * ExitView, which undoes all that. in_view_ guards both directions, and the component is enabled
 * only while the view is open, so Update runs only then.
 */
#include "game/rendering/ScryingPortal.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/GameEventArgs.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

using engine::Camera;
using engine::Log;
using engine::Vector2;

void ScryingPortal::Awake() {
  SaveableBehaviour::Awake();
  if (engine::GameObject* surface = surface_object_.Get()) {
    renderer_ = surface->GetComponent<engine::Renderer>();
    goop_ = surface->GetComponent<GoopSurface>();
  } else {
    Log::Error("ScryingPortal: no surface object", this);
  }
  texture_property_id_ = engine::Shader::PropertyToID(kTextureProperty);
  blend_property_id_ = engine::Shader::PropertyToID(kBlendProperty);
  // The portal camera stays off until EnterView needs it.
  if (Camera* camera = portal_camera_.Get()) camera->SetEnabled(false);
  // Must be recorded before the goggles swap the material, since RestoreSurface puts this one
  // back.
  if (engine::Renderer* renderer = renderer_.Get()) default_material_ = renderer->Material();
}

void ScryingPortal::Start() {
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanged.Add(this, &ScryingPortal::OnFaceChanged);
  } else {
    Log::Warning("ScryingPortal: no game controller; the bowl's face never opens the view", this);
  }
  // Only Update depends on being enabled; the event handlers are subscribed directly, and
  // EnterView enables the component again.
  SetEnabled(false);
}

// Enabling only renews a registration that was asked for earlier; it does not start one.
void ScryingPortal::OnEnable() {
  if (goggles_registered_) RegisterGogglesEvents();
}

// Removing before adding keeps one subscription however often this runs. Without goggles the flag
// stays as it was.
void ScryingPortal::RegisterGogglesEvents() {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) return;
  goggles->Activated.Remove(this, &ScryingPortal::OnGogglesActivated);
  goggles->Deactivated.Remove(this, &ScryingPortal::OnGogglesDeactivated);
  goggles->Activated.Add(this, &ScryingPortal::OnGogglesActivated);
  goggles->Deactivated.Add(this, &ScryingPortal::OnGogglesDeactivated);
  goggles_registered_ = true;
}

void ScryingPortal::UnregisterGogglesEvents() {
  if (GogglesController* goggles = GogglesController::Instance()) {
    goggles->Activated.Remove(this, &ScryingPortal::OnGogglesActivated);
    goggles->Deactivated.Remove(this, &ScryingPortal::OnGogglesDeactivated);
  }
  // Cleared even when the goggles are gone. OnFaceChanged also tests this flag, so from here on
  // the bowl's face no longer starts an entry.
  goggles_registered_ = false;
}

// Covers the order goggles first, bowl second; OnGogglesActivated covers the other one. The
// in_view_ test stops a second entry while the view is open.
void ScryingPortal::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  Face* bowl = bowl_face_.Get();
  GogglesController* goggles = GogglesController::Instance();
  if (bowl != nullptr && args.face == bowl && goggles != nullptr && goggles->IsActive() &&
      !in_view_ && goggles_registered_) {
    StartEntry();
  }
}

void ScryingPortal::OnGogglesActivated(engine::Object*, const GogglesEventArgs&) {
  // The swap comes first because SetBlendValue writes to whichever material the renderer holds at
  // that moment.
  if (engine::Renderer* renderer = renderer_.Get()) renderer->SetMaterial(goggles_material_.Get());
  SetBlendValue(1.0f);
  CindralController* controller = CindralController::Instance();
  Face* bowl = bowl_face_.Get();
  if (controller != nullptr && bowl != nullptr && controller->CurrentFace() == bowl) StartEntry();
}

// The surface is restored even if the view was not open, because putting the goggles on changes
// the material anywhere. The rest applies only to leaving an open view.
void ScryingPortal::OnGogglesDeactivated(engine::Object*, const GogglesEventArgs&) {
  RestoreSurface();
  if (!in_view_) return;
  ExitView();
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  if (Face* face = return_face_.Get()) controller->SetCurrentFace(face->GetGameObject());
  // Subscribed before the exit cutscene plays, because its end is what unblocks the goggles toggle
  // again.
  SubscribeCutsceneStopped();
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(true);
  controller->PlayTransitionCutscene(exit_cutscene_.Get(), bowl_face_.Get(), nullptr, nullptr);
}

// AnyStopped is shared by all cutscenes; removing first keeps a single subscription when entry and
// exit both ask for it.
void ScryingPortal::SubscribeCutsceneStopped() {
  engine::Cutscene::AnyStopped().Remove(this, &ScryingPortal::OnCutsceneStopped);
  engine::Cutscene::AnyStopped().Add(this, &ScryingPortal::OnCutsceneStopped);
}

void ScryingPortal::StartEntry() {
  SubscribeCutsceneStopped();
  // The goggles cannot be toggled while the cutscene runs; OnCutsceneStopped lifts the block.
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(true);
  if (CindralController* controller = CindralController::Instance())
    controller->PlayTransitionCutscene(enter_cutscene_.Get(), view_face_.Get(), nullptr, nullptr);
}

void ScryingPortal::OnCutsceneStopped(engine::Object*, const engine::CutsceneArgs& args) {
  engine::Cutscene* cutscene = args.cutscene;
  if (cutscene == nullptr) return;
  // Any cutscene's end arrives here, so others must be told apart. The enter cutscene opens the
  // view and unblocks the toggle; the exit cutscene only unblocks it.
  bool enter = cutscene == enter_cutscene_.Get();
  if (!in_view_ && enter) {
    engine::Cutscene::AnyStopped().Remove(this, &ScryingPortal::OnCutsceneStopped);
    EnterView();
  }
  if (enter || cutscene == exit_cutscene_.Get()) {
    if (GogglesController* goggles = GogglesController::Instance())
      goggles->SetToggleBlocked(false);
  }
}

// Prefers a camera on the rig object itself and searches its children only when there is none;
// null without a rig.
Camera* ScryingPortal::RigCamera() const {
  CameraController* rig = rig_controller_.Get();
  if (rig == nullptr) return nullptr;
  if (auto* camera = rig->GetComponent<Camera>()) return camera;
  return rig->GetComponentInChildren<Camera>(true);
}

// Takes over the rig, the input and the effects in turn, and switches Update on last. A missing
// rig or portal camera is logged, and the steps that need it are skipped.
void ScryingPortal::EnterView() {
  in_view_ = true;
  CindralController* controller = CindralController::Instance();
  rig_controller_ = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (rig_controller_.Get() == nullptr)
    Log::Error("ScryingPortal: no camera rig to look through", this);

  Face* view = view_face_.Get();
  Camera* view_camera = view != nullptr ? view->ViewCamera() : nullptr;
  // Puts the rig exactly where the view face's own camera stands.
  if (CameraController* rig = rig_controller_.Get(); rig != nullptr && view_camera != nullptr) {
    engine::Transform* pose = view_camera->GetTransform();
    rig->GetTransform()->SetPositionAndRotation(pose->Position(), pose->Rotation());
  }
  if (GoopSurface* goop = goop_.Get()) goop->SetActivationDistance(kInViewGoopDistance);

  if (ControlManagerBase* input = ControlManagerBase::Instance()) {
    // The callbacks hold a Ref instead of a bare this, so if the portal is gone when they run,
    // touches are accepted and positions pass unchanged.
    engine::Ref<ScryingPortal> self = this;
    touch_claim_.Install([self](const Vector2&) {
      ScryingPortal* portal = self.Get();
      return portal == nullptr || portal->AcceptTouch();
    });
    input->SetPositionFilter(
        [self](const Vector2& position) {
          ScryingPortal* portal = self.Get();
          return portal != nullptr ? portal->FilterTouchPosition(position) : position;
        },
        kFilterSlot);
  }

  // Low-end devices get half the side, so 1024 becomes 512 and a quarter of the pixels.
  int side = texture_size_;
  if (GraphicsQualitySettings::Current().low_end)
    side = static_cast<int>(std::nearbyint(static_cast<float>(texture_size_) * 0.5f));
  AcquireTexture(side);

  Camera* rig_camera = RigCamera();
  if (engine::Renderer* renderer = renderer_.Get()) {
    if (engine::Material* material = renderer->Material())
      material->SetTexture(texture_property_id_, texture_.Get());
  }
  if (rig_camera != nullptr) rig_camera->SetTargetTexture(texture_.Get());

  // The screen effects move with the scene: they leave the rig and director cameras and go to the
  // portal camera, which gets a mirror component if it has none.
  PostFXStackMirror::RemoveEffects(rig_camera);
  if (engine::DirectorCamera* director = engine::DirectorCamera::Instance())
    PostFXStackMirror::RemoveEffects(director->GetCamera());
  Camera* portal_camera = portal_camera_.Get();
  if (portal_camera != nullptr) {
    if (auto* mirror = portal_camera->GetComponent<PostFXStackMirror>()) {
      mirror->CopyEffects();
    } else {
      portal_camera->GetGameObject()->AddComponent<PostFXStackMirror>();
    }
  } else {
    Log::Error("ScryingPortal: no portal camera to draw the scene while the view is open", this);
  }

  if (rig_camera != nullptr) {
    // Saved before it is overwritten: the portal camera takes over what the rig used to draw, and
    // the rig keeps only the view layer. ExitView gives the saved mask back.
    saved_culling_mask_ = rig_camera->CullingMask();
    if (portal_camera != nullptr) portal_camera->SetCullingMask(saved_culling_mask_);
    rig_camera->SetCullingMask(view_layer_.Mask());
  }
  if (portal_camera != nullptr) portal_camera->SetEnabled(true);
  SetEnabled(true);
}

void ScryingPortal::ExitView() {
  Camera* rig_camera = RigCamera();
  if (rig_camera != nullptr) rig_camera->SetCullingMask(saved_culling_mask_);
  if (Camera* portal_camera = portal_camera_.Get()) {
    portal_camera->SetEnabled(false);
    PostFXStackMirror::RemoveEffects(portal_camera);
  }
  if (CindralController* controller = CindralController::Instance()) {
    // Asked for again, as the controller's current rig may differ from the one taken in EnterView;
    // the effects are copied back to this one.
    rig_controller_ = controller->GetCameraController();
    rig_camera = RigCamera();
    if (rig_camera != nullptr) {
      if (auto* mirror = rig_camera->GetComponent<PostFXStackMirror>()) mirror->CopyEffects();
    }
    if (engine::DirectorCamera* director = engine::DirectorCamera::Instance()) {
      Camera* camera = director->GetCamera();
      if (auto* mirror = camera != nullptr ? camera->GetComponent<PostFXStackMirror>() : nullptr)
        mirror->CopyEffects();
    }
  }
  // The rig's target is cleared whether or not the controller is still there: a camera must
  // not keep drawing into a texture that goes back to the pool.
  if (rig_camera != nullptr && rig_camera->TargetTexture() == texture_.Get())
    rig_camera->SetTargetTexture(nullptr);
  // The material drops the texture before ReleaseTexture returns it to the pool.
  RestoreSurface();
  ReleaseTexture();
  if (ControlManagerBase* input = ControlManagerBase::Instance()) {
    input->SetPositionFilter(nullptr, kFilterSlot);
  }
  touch_claim_.Release();
  if (GoopSurface* goop = goop_.Get())
    goop->SetActivationDistance(GoopSurface::kDefaultActivationDistance);
  in_view_ = false;
  SetEnabled(false);
}

// The texture is cleared first, while the renderer still holds the material that shows it; after
// the swap, Material() would return the default one.
void ScryingPortal::RestoreSurface() {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return;
  if (engine::Material* material = renderer->Material())
    material->SetTexture(texture_property_id_, nullptr);
  renderer->SetMaterial(default_material_.Get());
}

void ScryingPortal::Close() {
  // Done before Deactivate, so that a Deactivated event cannot reach OnGogglesDeactivated and
  // start the exit cutscene alongside the close cutscene.
  UnregisterGogglesEvents();
  RestoreSurface();
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  if (in_view_) ExitView();
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  if (Face* face = return_face_.Get()) controller->SetCurrentFace(face->GetGameObject());
  // Closing only plays the camera back to the close face; nothing follows its end, so the portal
  // takes the end itself rather than leave the cutscene unclaimed.
  controller->PlayTransitionCutscene(close_cutscene_.Get(), close_face_.Get(), nullptr,
                                     [](engine::Cutscene*) {});
}

// A held texture of the right size is kept; one of another size goes back to the pool before a new
// one is taken.
void ScryingPortal::AcquireTexture(int side) {
  engine::RenderTexture* held = texture_.Get();
  if (held != nullptr && held->Width() == side && held->Height() == side) return;
  ReleaseTexture();
  texture_ = engine::RenderTexture::GetTemporary(side, side, 16, engine::kRenderTextureDefault);
}

void ScryingPortal::ReleaseTexture() {
  if (engine::RenderTexture* texture = texture_.Get())
    engine::RenderTexture::ReleaseTemporary(texture);
  // Forgetting the texture keeps a second call from releasing it twice.
  texture_.Reset();
}

void ScryingPortal::SetBlendValue(float blend) {
  // Remembered even without a renderer, because Update continues from this value.
  blend_ = blend;
  if (engine::Renderer* renderer = renderer_.Get()) {
    if (engine::Material* material = renderer->Material())
      material->SetFloat(blend_property_id_, blend_);
  }
}

void ScryingPortal::Update() {
  // Handles a request left by FilterTouchPosition, and clears it even if there is no input manager
  // to end the touches.
  if (end_touches_requested_) {
    if (ControlManagerBase* input = ControlManagerBase::Instance()) input->EndAllTouches();
    end_touches_requested_ = false;
  }
  if (!in_view_) return;
  // A duration of zero or less would divide by zero: the blend takes its target at once.
  float t = blend_duration_ > 0.0f ? engine::Time::DeltaTime() / blend_duration_ : 1.0f;
  // Moves by a share of what is left, not at a steady rate. With a frame of 0.02 s and a duration
  // of 0.5 s the share is 0.04, so a blend from 1 towards 0 goes to 0.96 and then 0.9216.
  SetBlendValue(engine::Mathf::Lerp(blend_, blend_target_, t));
}

// Turns a touch on the surface into a position on the whole screen. Only the middle half of the
// surface's texture range counts: a coordinate of 0.4 maps to (0.4 - 0.25) / 0.5 = 0.3, or pixel
// 300 on a screen 1000 wide, and anything outside 0.25 to 0.75 is held at the screen's edge.
Vector2 ScryingPortal::FilterTouchPosition(const Vector2& position) {
  touch_on_surface_ = false;
  Camera* camera = portal_camera_.Get();
  engine::Collider* collider = surface_collider_.Get();
  engine::RaycastHit hit;
  if (camera != nullptr && collider != nullptr &&
      collider->Raycast(camera->ScreenPointToRay(engine::Vector3(position.x, position.y, 0.0f)),
                        hit, kRayLength)) {
    float u = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(0.25f, 0.75f, hit.texture_coord.x));
    float v = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(0.25f, 0.75f, hit.texture_coord.y));
    last_screen_position_ = Vector2(u * static_cast<float>(engine::Screen::Width()),
                                    v * static_cast<float>(engine::Screen::Height()));
    touch_on_surface_ = true;
    return last_screen_position_;
  }
  // A miss, or a missing camera or collider, repeats the last good position so the pointer does
  // not jump; the touches themselves are ended in Update.
  end_touches_requested_ = true;
  return last_screen_position_;
}

void ScryingPortal::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // This event does not belong to the portal and lives on after it, so the handler has to be taken
  // off here.
  engine::Cutscene::AnyStopped().Remove(this, &ScryingPortal::OnCutsceneStopped);
  if (CindralController* controller = CindralController::Instance())
    controller->FaceChanged.Remove(this, &ScryingPortal::OnFaceChanged);
  UnregisterGogglesEvents();
  // Destroyed inside the view: the input hooks, the rig's mask and target and the texture must
  // not outlive the component.
  if (in_view_) ExitView();
}

// The three messages let RegisterGogglesEvents, UnregisterGogglesEvents and Close be invoked by
// name, so these strings must change together with whatever sends them.
void ScryingPortal::RegisterType(engine::TypeBuilder<ScryingPortal>& t) {
  t.Base<SaveableBehaviour>()
      .Field("PortalCamera", &ScryingPortal::portal_camera_)
      .Field("TextureSize", &ScryingPortal::texture_size_)
      .Field("BowlFace", &ScryingPortal::bowl_face_)
      .Field("ReturnFace", &ScryingPortal::return_face_)
      .Field("ViewFace", &ScryingPortal::view_face_)
      .Field("EnterCutscene", &ScryingPortal::enter_cutscene_)
      .Field("ExitCutscene", &ScryingPortal::exit_cutscene_)
      .Field("GogglesMaterial", &ScryingPortal::goggles_material_)
      .Field("BlendDuration", &ScryingPortal::blend_duration_)
      .Field("BlendTarget", &ScryingPortal::blend_target_)
      .Field("SurfaceObject", &ScryingPortal::surface_object_)
      .Field("SurfaceCollider", &ScryingPortal::surface_collider_)
      .Field("ViewLayer", &ScryingPortal::view_layer_)
      .Field("CloseCutscene", &ScryingPortal::close_cutscene_)
      .Field("CloseFace", &ScryingPortal::close_face_)
      .Message("RegisterGogglesEvents", &ScryingPortal::RegisterGogglesEvents)
      .Message("UnregisterGogglesEvents", &ScryingPortal::UnregisterGogglesEvents)
      .Message("Close", &ScryingPortal::Close)
      // Before the input manager: a touch that slid off the surface in one frame's input ends
      // every touch at the start of the next.
      .ExecutionOrder(-300);
}

}  // namespace cindral
