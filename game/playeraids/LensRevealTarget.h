#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/playeraids/LensViews.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class SphereCollider;
}

namespace cindral {

class CameraController;

// One way of looking at a lens target: the lens camera that renders its layer, the display
// that shows the render, and the direction it is seen from.
struct LensRevealView {
  engine::Ref<engine::Transform> direction_target;
  engine::Ref<engine::Camera> lens_camera;
  engine::Ref<engine::Renderer> display;
  std::string fade_property = LensViews::kFadeProperty;
  float fade = 0.0f;
  // From the sphere's centre towards the direction target, unit length.
  engine::Vector3 direction;

  static void RegisterStruct(engine::StructBuilder<LensRevealView>& b);
};

struct LensRevealTargetState : SavedState {
  bool enabled = true;
  bool layer_in_mask = true;

  static void RegisterFields(SavedStateBuilder<LensRevealTargetState>& b);
};

// Shows a layer the main camera does not draw through the view whose direction best matches
// the one the camera looks from at a sphere around the object. While a view is fully in, the
// main camera leaves the layer out; inside the sphere, or with no view, it draws the layer.
class LensRevealTarget : public SaveableBehaviour {
 public:
  void Start() override;
  void Update() override;

  void Enable() { SetEnabled(true); }
  void Disable();
  // While held, the update leaves the main camera's culling mask alone.
  void SetHoldCullingMask(bool hold) { hold_culling_mask_ = hold; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  int Layer() const { return layer_; }
  void SetLayer(int mask) { layer_ = mask; }
  void SetFadeTimes(float first, float on_switch) {
    first_fade_time_ = first;
    switch_fade_time_ = on_switch;
  }
  void SetStartDisabled(bool disabled) { start_disabled_ = disabled; }
  std::vector<LensRevealView>& Views() { return views_; }
  // The index of the view shown, -1 for none.
  int CurrentView() const { return current_; }
  bool LayerShown() const { return layer_shown_; }
  float FadeTime() const { return fade_time_; }

  static void RegisterType(engine::TypeBuilder<LensRevealTarget>& t);

 private:
  void OnGameStarted(engine::Object* sender, const engine::EventArgs& args);
  // The game controller's camera driver and its camera, once they exist.
  void ResolveDriver();
  void Evaluate();
  void Activate(int index);
  void StepFades(float delta);

  engine::LayerMask layer_;
  float first_fade_time_ = 0.3f;
  float switch_fade_time_ = 0.3f;
  float switch_margin_ = 0.005f;
  bool start_disabled_ = false;
  std::vector<LensRevealView> views_;

  engine::Ref<engine::Camera> main_camera_;
  engine::Ref<CameraController> camera_driver_;
  engine::Ref<engine::SphereCollider> sphere_;
  engine::Vector3 centre_;
  int current_ = -1;
  bool layer_shown_ = true;
  bool hold_culling_mask_ = false;
  float fade_time_ = 0.3f;
  engine::ScopedSubscription game_started_;
};

}  // namespace cindral
