#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Coroutine.h"
#include "game/mechanisms/scene/HoldActivatePanel.h"

namespace cindral {

// Ramps one machine animation's state speed towards a target.
struct AnimationSpeedRamp {
  engine::Ref<engine::Animation> animation;
  float target_speed = 1.0f;
  float rate = 2.0f;

  // The named state's speed = lerp(speed, target, rate x dt).
  void Step(const std::string& state_name) const;

  static void RegisterStruct(engine::StructBuilder<AnimationSpeedRamp>& b);
};

// A control held to enter another area with a wind-up: the area preloads while it is held
// (at high priority, below normal once let go); when the hold completes the machines start at
// speed 0 and ramp up, the screen flashes white, the post-effect transition fades in and the
// camera's field of view eases towards the target, and once MinSpinTime has passed and the
// area's scene is ready the controller enters the area behind a black fade.
class AreaEntrySpinUp : public HoldActivatePanel {
 public:
  static constexpr float kFlashTime = 0.5f;
  static constexpr float kEntryFadeTime = 0.5f;

  // The control's pointer-down and pointer-up events.
  void Press();
  void Release();

  const std::string& AreaScene() const { return area_scene_; }
  void SetAreaScene(std::string scene) { area_scene_ = std::move(scene); }
  void SetSpinClip(std::string clip) { spin_clip_ = std::move(clip); }
  void SetSpeedRamps(std::vector<AnimationSpeedRamp> ramps) { speed_ramps_ = std::move(ramps); }
  void SetTransition(const engine::Vector2& amount, float speed, float second_amount) {
    transition_amount_ = amount;
    transition_speed_ = speed;
    transition_second_amount_ = second_amount;
  }
  void SetMinSpinTime(float seconds) { min_spin_time_ = seconds; }
  bool Spinning() const { return spinning_; }
  float SpinTimer() const { return spin_timer_; }

  static void RegisterType(engine::TypeBuilder<AreaEntrySpinUp>& t);

 protected:
  void OnActivated() override;
  void OnHeldChanged() override;

 private:
  engine::Coroutine SpinUp();

  std::string area_scene_;
  std::string spin_clip_;
  std::vector<AnimationSpeedRamp> speed_ramps_;
  engine::Vector2 transition_amount_ = {0.5f, 0.5f};
  float transition_speed_ = 0.1f;
  float transition_second_amount_ = 0.0f;
  float min_spin_time_ = 1.0f;

  bool spinning_ = false;
  float spin_timer_ = 0.0f;
};

}  // namespace cindral
