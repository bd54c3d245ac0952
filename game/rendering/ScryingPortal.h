#pragma once

#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/save/SaveableBehaviour.h"
#include "game/scenefx/liquids/GoopSurface.h"
#include "game/scenefx/scene/SingleLayer.h"

namespace cindral {

struct FaceEventArgs;
struct GogglesEventArgs;

// A bowl of liquid that becomes a window onto another view of the scene. With the eyepiece on
// at the bowl's face, a cutscene carries the camera in: the player's rig then renders one layer
// into a square texture shown on the surface, a fixed camera draws the scene on screen, and
// touches are remapped through the surface so that the player steers the inner view by
// touching the bowl. The eyepiece going off, or Close, leaves through another cutscene and
// puts every camera, material and input hook back.
//
// The component is enabled only while the view is open.
class ScryingPortal : public SaveableBehaviour {
 public:
  static constexpr const char* kTextureProperty = "_ScryTex";
  static constexpr const char* kBlendProperty = "_ScryBlend";
  // The liquid animates this far from the camera while the view is open; otherwise its own.
  static constexpr float kInViewGoopDistance = 10000.0f;
  static constexpr float kRayLength = 100.0f;
  static constexpr int kFilterSlot = 1;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Attaches the eyepiece handlers (never twice); from then on the portal can open.
  void RegisterGogglesEvents();
  void UnregisterGogglesEvents();
  // The bowl's puzzle is over: leaves the view if open and plays the close cutscene.
  void Close();

  bool InView() const { return in_view_; }
  bool GogglesRegistered() const { return goggles_registered_; }
  float Blend() const { return blend_; }
  engine::RenderTexture* Texture() const { return texture_.Get(); }

  // The touch hooks of the open view: screen pixels through the surface's texture space.
  engine::Vector2 FilterTouchPosition(const engine::Vector2& position);
  bool AcceptTouch() const { return touch_on_surface_; }

  // Setters for code that builds the bowl.
  void SetPortalCamera(engine::Camera* camera) { portal_camera_ = camera; }
  void SetTextureSize(int size) { texture_size_ = size; }
  void SetFaces(Face* bowl, Face* return_face, Face* view, Face* close) {
    bowl_face_ = bowl;
    return_face_ = return_face;
    view_face_ = view;
    close_face_ = close;
  }
  void SetCutscenes(engine::Cutscene* enter, engine::Cutscene* exit, engine::Cutscene* close) {
    enter_cutscene_ = enter;
    exit_cutscene_ = exit;
    close_cutscene_ = close;
  }
  void SetGogglesMaterial(engine::Material* material) { goggles_material_ = material; }
  void SetBlend(float duration, float target) {
    blend_duration_ = duration;
    blend_target_ = target;
  }
  void SetSurface(engine::GameObject* object, engine::Collider* collider) {
    surface_object_ = object;
    surface_collider_ = collider;
  }
  void SetViewLayer(int layer) { view_layer_.SetLayer(layer); }

  static void RegisterType(engine::TypeBuilder<ScryingPortal>& t);

 private:
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);
  void OnGogglesActivated(engine::Object* sender, const GogglesEventArgs& args);
  void OnGogglesDeactivated(engine::Object* sender, const GogglesEventArgs& args);
  void OnCutsceneStopped(engine::Object* sender, const engine::CutsceneArgs& args);
  void StartEntry();
  void SubscribeCutsceneStopped();
  void EnterView();
  void ExitView();
  // The surface shows the scene's own material again, without the view.
  void RestoreSurface();
  void AcquireTexture(int side);
  void ReleaseTexture();
  engine::Camera* RigCamera() const;
  void SetBlendValue(float blend);

  engine::Ref<engine::Camera> portal_camera_;
  int texture_size_ = 1024;
  engine::Ref<Face> bowl_face_;
  engine::Ref<Face> return_face_;
  engine::Ref<Face> view_face_;
  engine::Ref<engine::Cutscene> enter_cutscene_;
  engine::Ref<engine::Cutscene> exit_cutscene_;
  engine::Ref<engine::Material> goggles_material_;
  float blend_duration_ = 1.0f;
  float blend_target_ = 0.2f;
  engine::Ref<engine::GameObject> surface_object_;
  engine::Ref<engine::Collider> surface_collider_;
  SingleLayer view_layer_;
  engine::Ref<engine::Cutscene> close_cutscene_;
  engine::Ref<Face> close_face_;

  engine::Ref<CameraController> rig_controller_;
  bool in_view_ = false;
  // The view's hold on new touches; a later claimant keeps its own when the view closes.
  TouchInterceptorClaim touch_claim_;
  bool touch_on_surface_ = false;
  bool end_touches_requested_ = false;
  engine::Vector2 last_screen_position_;
  engine::Ref<engine::RenderTexture> texture_;
  engine::Ref<engine::Material> default_material_;
  int texture_property_id_ = 0;
  int blend_property_id_ = 0;
  float blend_ = 0.0f;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<GoopSurface> goop_;
  int saved_culling_mask_ = -1;
  bool goggles_registered_ = false;
};

}  // namespace cindral
