#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/GameEventArgs.h"
#include "game/scenefx/scene/SingleLayer.h"
#include "game/scenefx/views/MaterialRenderEffectSettings.h"

namespace cindral {

class GoopSurface;
class PuzzleItemEnterSubLevel;
class VisibilityController;

// A surface of the game scene that becomes a window onto an object that is not really there: a
// clone of the source object on a private layer, seen by a second camera placed at the main
// camera with an off-centre frustum through the surface's box, rendered into a temporary
// texture the surface's material shows. The window is live only at its faces and fades in and
// out over a second; with the eyepiece on the real object shows instead of the clone.
//
// The area manager begins a window when its area is locked and ends it, removing the source
// and the clone for good, when the area is unlocked.
class MaterialRenderEffect : public engine::Behaviour {
 public:
  enum class WindowState { kLive = 0, kFadingIn = 1, kFadingOut = 2, kIdle = 3 };

  static constexpr const char* kSourceLayerName = "WindowSource";
  static constexpr const char* kCloneLayerName = "WindowClone";
  static constexpr const char* kKeepOutLayerName = "WindowKeepOut";
  static constexpr const char* kCameraSuffix = " WindowCamera";
  static constexpr const char* kPivotSuffix = " WindowPivot";
  static constexpr const char* kCloneChildSuffix = " (window)";
  // Hides the real object while the window shows its clone; never saved.
  static constexpr const char* kSourceKey = "WindowSource";
  static constexpr const char* kFadeProperty = "_WindowFade";
  static constexpr const char* kWindowMatrixProperty = "_WindowMatrix";
  static constexpr int kMaxTextureSize = 1024;
  static constexpr float kFarClip = 30.0f;

  MaterialRenderEffect();
  ~MaterialRenderEffect() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Begin();
  void End();
  void SetLive(bool on);
  void ApplyMaterial(engine::Material* material);
  engine::RenderTexture* AcquireTexture(int size);
  void ReleaseTexture();
  // The side of the square texture for the current screen, settings and graphics record.
  int TextureSize() const;

  WindowState State() const { return state_; }
  bool IsLive() const { return is_live_; }
  float Fade() const { return fade_; }
  engine::Camera* WindowCamera() const { return window_camera_.Get(); }
  engine::Transform* Pivot() const { return pivot_.Get(); }
  engine::GameObject* Clone() const { return clone_.Get(); }
  engine::RenderTexture* Texture() const { return render_texture_.Get(); }
  engine::Material* LiveMaterial() const { return live_material_.Get(); }
  // The matrix last written to the surface materials.
  const engine::Matrix4x4& WindowMatrix() const { return window_matrix_; }

  void SetSettings(MaterialRenderEffectSettings* settings) { settings_ = settings; }
  void SetSourceObject(engine::GameObject* source) { source_object_ = source; }
  void SetSurfaceRenderer(engine::Renderer* renderer) { surface_renderer_ = renderer; }
  void SetGoop(GoopSurface* goop);
  void SetSecondRenderer(engine::Renderer* renderer) { second_renderer_ = renderer; }
  void SetEnterItem(PuzzleItemEnterSubLevel* item);
  void SetActiveFaces(std::vector<engine::Ref<Face>> faces) { active_faces_ = std::move(faces); }
  void SetMaterials(engine::Material* transition, engine::Material* idle) {
    transition_material_ = transition;
    idle_material_ = idle;
  }
  void SetBeginOnStart(bool begin) { begin_on_start_ = begin; }
  void SetExtraLayer(int layer) { extra_layer_.SetLayer(layer); }
  void SetAlwaysLive(bool always) { always_live_ = always; }
  void SetFlipPivot(bool flip) { flip_pivot_ = flip; }
  void SetHalfResolution(bool half) { half_resolution_ = half; }

  static void RegisterType(engine::TypeBuilder<MaterialRenderEffect>& t);

 private:
  bool IsLiveFace(const Face* face) const;
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);
  void OnFaceChanging(engine::Object* sender, const FaceChangingEventArgs& args);
  void StartFadeIn();
  void StartFadeOut();
  void SetFadeAmount(float amount);
  void UpdateWindowCamera();
  void UpdateVisibility();
  void MakeClone(engine::GameObject* source);
  void MakeCamera();
  void ClearTextureOn(engine::Material* material);
  void SetItemState(int state);
  void Calm();
  void Stir();

  engine::Ref<MaterialRenderEffectSettings> settings_;
  engine::Ref<engine::GameObject> source_object_;
  engine::Ref<engine::Renderer> surface_renderer_;
  engine::Ref<GoopSurface> goop_;
  engine::Ref<engine::Renderer> second_renderer_;
  engine::Ref<PuzzleItemEnterSubLevel> enter_item_;
  std::vector<engine::Ref<Face>> active_faces_;
  engine::Ref<engine::Material> transition_material_;
  engine::Ref<engine::Material> idle_material_;
  bool begin_on_start_ = false;
  SingleLayer extra_layer_;
  bool always_live_ = false;
  bool flip_pivot_ = true;
  bool half_resolution_ = false;

  engine::Ref<engine::Camera> window_camera_;
  engine::Ref<engine::RenderTexture> render_texture_;
  engine::Ref<engine::Transform> pivot_;
  engine::Ref<VisibilityController> visibility_;
  engine::Ref<engine::BoxCollider> window_box_;
  int source_layer_ = -1;
  int clone_layer_ = -1;
  int keep_out_layer_ = -1;
  bool is_live_ = false;
  float fade_ = 0.0f;
  engine::Ref<engine::Material> live_material_;
  engine::Ref<engine::GameObject> clone_;
  int fade_id_ = 0;
  int window_matrix_id_ = 0;
  int texture_id_ = 0;
  bool has_texture_id_ = false;
  WindowState state_ = WindowState::kIdle;
  engine::Matrix4x4 window_matrix_;
  bool subscribed_ = false;
  bool degenerate_reported_ = false;
};

}  // namespace cindral
