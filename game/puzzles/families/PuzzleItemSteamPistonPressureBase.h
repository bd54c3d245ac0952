#pragma once

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/puzzles/families/PressureMap.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/SteamEmitter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace engine {
class Transform;
}

namespace cindral {

// Base of the steam machines fed by three valve handles: their openings add up to a pressure
// of 0..3 that, through three maps, sets the flywheel's speed, two looping flow animations and
// a gauge pose, and from them a needle with jitter; it drives a rumble that runs below
// pressure 2. Full pressure activates a downstream item; A and B both solved raise "First Two
// Handles Solved". While powered, A and B latch open past half their travel. Locked at full,
// the outputs hold at their maxima. The machines save nothing: the handles' restored angles
// give the pressure again, and the rumble's restored flag the power a graph gave.
class PuzzleItemSteamPistonPressureBase : public engine::Behaviour {
 public:
  // "First Two Handles Solved".
  engine::Event<engine::EventArgs> FirstTwoHandlesSolved;

  void Start() override;
  void Update() override;

  // Unpowered, A and B never latch and fall closed.
  virtual void SetPowered(bool on);
  bool Powered() const { return powered_; }
  virtual void LockAtFull() { locked_at_full_ = true; }
  bool LockedAtFull() const { return locked_at_full_; }
  float GetHandleValue(const PuzzleItemRotateBetweenPoints* handle) const {
    return SteamEmitter::HandleValue(handle);
  }

  float Pressure() const { return pressure_; }
  float Speed() const { return speed_; }
  float FlowA() const { return flow_a_; }
  float FlowB() const { return flow_b_; }
  float NeedleAngle() const { return needle_angle_; }
  float NeedleJitter() const { return jitter_; }

  // Settings.
  void SetHandles(PuzzleItemAutoRotateBetweenPoints* a, PuzzleItemAutoRotateBetweenPoints* b,
                  PuzzleItemAutoRotateBetweenPoints* c) {
    handle_a_ = a;
    handle_b_ = b;
    handle_c_ = c;
  }
  void SetInitiallyPowered(bool powered) { powered_ = powered; }
  void SetWheel(engine::Transform* wheel) { wheel_ = wheel; }
  void SetSpeedRate(float rate) { speed_rate_ = rate; }
  void SetSpeedByPressure(const PressureMap& map) { speed_by_pressure_ = map; }
  void SetFlowAnimations(engine::Animation* a, engine::Animation* b) {
    flow_animation_a_ = a;
    flow_animation_b_ = b;
  }
  void SetFlowRate(float rate) { flow_rate_ = rate; }
  void SetFlowByPressure(const PressureMap& map) { flow_by_pressure_ = map; }
  void SetGaugeAnimation(engine::Animation* gauge) { gauge_animation_ = gauge; }
  void SetGaugeByPressure(const PressureMap& map) { gauge_by_pressure_ = map; }
  void SetPressureItem(PuzzleItem* item) { pressure_item_ = item; }
  void SetRumble(SteamRumble* rumble) { rumble_ = rumble; }
  void SetNeedle(engine::Transform* needle) { needle_ = needle; }
  void SetNeedleBlend(float blend) { needle_blend_ = blend; }
  void SetSway(float frequency, float amplitude) {
    sway_frequency_ = frequency;
    sway_amplitude_ = amplitude;
  }
  void SetMainSteam(engine::ParticleSystem* steam) { main_steam_ = steam; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSteamPistonPressureBase>& a) {
    a.Raises("First Two Handles Solved", &PuzzleItemSteamPistonPressureBase::FirstTwoHandlesSolved);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonPressureBase>& t);

 protected:
  // Whether the targets, the item's state and the event follow the handles this frame.
  virtual bool ValvesActive() const { return true; }
  virtual float LockedFlowA() const { return flow_by_pressure_.max; }
  // The needle's target angle and the factor of its jitter.
  virtual float NeedleTarget() const = 0;
  virtual float JitterScale() const = 0;
  // Steam and sound, after the needle.
  virtual void UpdateEffects() = 0;

  bool BothFirstSolved() const;
  const PressureMap& SpeedMap() const { return speed_by_pressure_; }
  const PressureMap& FlowMap() const { return flow_by_pressure_; }
  float NeedleMaxAngle() const { return needle_max_angle_; }
  const PuzzleItemAutoRotateBetweenPoints* HandleC() const { return handle_c_.Get(); }
  SteamEmitter& MainEmitter() { return main_emitter_; }

 private:
  void UpdateTargets();
  void UpdateNeedle();
  // Once, as the rumble's saved state comes back: the power from it; false until then.
  bool TakeRestoredPower();

  // Settings.
  bool powered_ = false;
  engine::Ref<PuzzleItemAutoRotateBetweenPoints> handle_a_;
  engine::Ref<PuzzleItemAutoRotateBetweenPoints> handle_b_;
  engine::Ref<PuzzleItemAutoRotateBetweenPoints> handle_c_;
  engine::Ref<engine::Transform> wheel_;
  float speed_rate_ = 1.0f;
  PressureMap speed_by_pressure_;
  engine::Ref<engine::Animation> flow_animation_a_;
  engine::Ref<engine::Animation> flow_animation_b_;
  float flow_rate_ = 1.0f;
  PressureMap flow_by_pressure_;
  engine::Ref<engine::Animation> gauge_animation_;
  PressureMap gauge_by_pressure_;
  engine::Ref<PuzzleItem> pressure_item_;
  engine::Ref<SteamRumble> rumble_;
  engine::Ref<engine::Transform> needle_;
  engine::Vector3 needle_axis_{0.0f, 0.0f, 1.0f};
  float needle_max_angle_ = 230.0f;
  // Lerp fraction per second.
  float needle_blend_ = 0.05f;
  float sway_frequency_ = 4.0f;
  float sway_amplitude_ = 18.0f;
  engine::Ref<engine::ParticleSystem> main_steam_;

  // Run-time state.
  float pressure_ = 0.0f;
  float speed_ = 0.0f;
  float flow_a_ = 0.0f;
  float flow_b_ = 0.0f;
  float target_speed_ = 0.0f;
  float target_flow_a_ = 0.0f;
  float target_flow_b_ = 0.0f;
  float gauge_target_ = 0.0f;
  engine::Ref<engine::AnimationState> gauge_state_;
  engine::Ref<engine::AnimationState> flow_state_a_;
  engine::Ref<engine::AnimationState> flow_state_b_;
  bool locked_at_full_ = false;
  bool power_restored_ = false;  // the restored rumble's flag was taken
  bool first_two_solved_ = false;
  float needle_angle_ = 0.0f;
  float jitter_ = 0.0f;
  engine::Quaternion needle_rotation_ = engine::Quaternion::Identity();
  SteamEmitter main_emitter_;
};

}  // namespace cindral
