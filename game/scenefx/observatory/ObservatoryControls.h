#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/ObservatoryViewRig.h"
#include "game/scenefx/materials/MaterialFlicker.h"

namespace cindral {

class TouchRecord;

// The observatory's three buttons (forward, turn plus, turn minus): a touch on one drives the
// view rig and presses the button in until the finger lifts; a touch on the camera area goes to
// the camera. The rig is switched on only while the item is active, and the view's noise eases
// toward the level of the node the rig stands on.
class ObservatoryControls : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;

  // The targets of the view's noise (low value, base value) at a node level.
  static void NoiseTargets(int level, float* low, float* base);

  void SetCameraArea(engine::Collider* area) { camera_area_ = area; }
  void SetViewRig(ObservatoryViewRig* rig) { view_rig_ = rig; }
  void SetButtons(engine::Collider* forward, engine::Collider* turn_plus,
                  engine::Collider* turn_minus);
  void SetViewNoise(MaterialFlicker* noise) { view_noise_ = noise; }
  void SetClickClip(engine::AudioClip* clip) { click_clip_ = clip; }
  void SetStartDisabled(bool disabled) { start_disabled_ = disabled; }
  float PressDepth() const { return press_depth_; }
  const engine::Vector3& PressDirection() const { return press_direction_; }

  static void RegisterType(engine::TypeBuilder<ObservatoryControls>& t);

 private:
  // Sets the rig's active flag from the puzzle state.
  void ApplyMode();
  void Press(engine::Collider* button, const engine::Vector3& rest);
  void Release(engine::Collider* button, const engine::Vector3& rest);

  engine::Ref<engine::Collider> camera_area_;
  engine::Ref<ObservatoryViewRig> view_rig_;
  engine::Ref<engine::Collider> forward_button_;
  engine::Ref<engine::Collider> turn_plus_button_;
  engine::Ref<engine::Collider> turn_minus_button_;
  float noise_ease_rate_ = 0.4f;
  bool start_disabled_ = false;
  engine::Vector3 press_direction_{0.0f, 0.0f, 1.0f};
  float press_depth_ = 0.06f;
  engine::Ref<MaterialFlicker> view_noise_;
  engine::Ref<engine::AudioClip> click_clip_;

  engine::Vector3 forward_rest_;
  engine::Vector3 turn_plus_rest_;
  engine::Vector3 turn_minus_rest_;
  bool started_ = false;
  bool mode_after_load_ = false;
};

}  // namespace cindral
