#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/GameEventArgs.h"
#include "game/playeraids/LensViews.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The lens view of some faces: shown, after its delay, while the player is at one of them. With
// both segment ends set, a material value follows the main camera along the segment.
struct LensFaceView {
  engine::Ref<engine::Camera> lens_camera;
  engine::Ref<engine::Renderer> display;
  std::string fade_property = LensViews::kFadeProperty;
  float delay = 0.0f;
  std::string blend_property = LensViews::kBlendProperty;
  // The blend value at the segment's start (x) and end (y).
  engine::Vector2 blend_range;
  engine::Ref<engine::Transform> segment_start;
  engine::Ref<engine::Transform> segment_end;
  std::vector<engine::Ref<Face>> faces;
  float fade = 0.0f;
  int blend_property_id = 0;

  bool HasSegment() const { return segment_start && segment_end; }

  static void RegisterStruct(engine::StructBuilder<LensFaceView>& b);
};

struct LensLayerCameraState : SavedState {
  bool enabled = true;

  static void RegisterFields(SavedStateBuilder<LensLayerCameraState>& b);
};

// Shows a layer the main camera does not draw through the view listed for the current face. The
// lens camera renders once per activation; while the view is fully in, the main camera leaves
// the layer out.
class LensLayerCamera : public SaveableBehaviour {
 public:
  // Display render queues: the current view's above the others'.
  static constexpr int kCurrentQueue = 3500;
  static constexpr int kOtherQueue = 3000;
  // Where a loaded view starts, so the next update completes the fade and hides the layer.
  static constexpr float kLoadedFade = 0.999f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void Enable();
  void Disable();
  void RenderNow();
  // Makes the view (an index of Views, -1 for none) current, after its delay.
  void SetView(int index);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  void SetLayer(int mask) { layer_ = mask; }
  void SetFadeTime(float time) { fade_time_ = time; }
  std::vector<LensFaceView>& Views() { return views_; }
  int CurrentView() const { return current_; }
  bool LayerShown() const { return layer_shown_; }
  float Delay() const { return delay_; }

  static void RegisterType(engine::TypeBuilder<LensLayerCamera>& t);

 private:
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);
  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  void SubscribeFaceChanged();
  void PrepareViews();
  // The view for the controller's current face, or none.
  void ChooseForFace(Face* face);
  void Choose(int index);
  void Activate(int index);
  void StepFades(float delta);
  void ApplyBlend(LensFaceView& view);
  void ResumeLoadedView();

  engine::LayerMask layer_;
  float fade_time_ = 0.3f;
  std::vector<LensFaceView> views_;

  engine::Ref<engine::Camera> main_camera_;
  int current_ = -1;
  bool layer_shown_ = true;
  bool views_prepared_ = false;
  float delay_ = 0.0f;
  engine::ScopedSubscription face_changed_;
  engine::ScopedSubscription game_loaded_;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
