#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/mechanisms/scene/RandomIntervalAudio.h"
#include "game/puzzles/PuzzleItem.h"
#include "game/puzzles/families/PressureMap.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/SteamEmitter.h"

namespace engine {
class Transform;
}

namespace cindral {

// A steam machine fed by three valve handles: their openings add up to a pressure of 0..3
// that, through three maps, sets the flywheel's speed, two looping flow animations and a gauge
// pose, and from them a needle, steam and sounds; it drives a rumble that runs below pressure
// 2. Full pressure activates a downstream item; A and B both solved raise "First Two Handles
// Solved". While powered, A and B latch open past half their travel. Locked at full, the
// outputs hold at their maxima. The machine saves nothing: the handles' restored angles give
// the pressure again.
class PuzzleItemSteamPistonThreeValves : public engine::Behaviour {
 public:
  // "First Two Handles Solved".
  engine::Event<engine::EventArgs> FirstTwoHandlesSolved;

  void Start() override;
  void Update() override;

  // The study graph powers the machine; unpowered, A and B never latch and fall closed.
  void SetPowered(bool on);
  bool Powered() const { return powered_; }
  void LockAtFull();
  bool LockedAtFull() const { return locked_at_full_; }
  // Flow A eases to 0 while locked at full.
  void CloseFlowA() { flow_a_closed_when_locked_ = true; }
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
  void SetVents(engine::ParticleSystem* a, engine::ParticleSystem* b, engine::ParticleSystem* c) {
    vent_steam_a_ = a;
    vent_steam_b_ = b;
    vent_steam_c_ = c;
  }
  void SetVentMinimum(float minimum) { vent_minimum_ = minimum; }
  void SetPistonAudio(AudioEventSource* source, RandomIntervalAudio* random) {
    piston_audio_ = source;
    piston_random_sound_ = random;
  }
  void SetFlowAudioA(AudioEventSource* source, RandomIntervalAudio* random,
                     std::vector<engine::Ref<AudioEventSource>> extras = {}) {
    flow_audio_a_ = source;
    flow_random_sound_a_ = random;
    flow_audio_a_extras_ = std::move(extras);
  }
  void SetFlowAudioB(AudioEventSource* source, RandomIntervalAudio* random,
                     std::vector<engine::Ref<AudioEventSource>> extras = {}) {
    flow_audio_b_ = source;
    flow_random_sound_b_ = random;
    flow_audio_b_extras_ = std::move(extras);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonThreeValves>& t);

 private:
  void UpdateTargets();
  void UpdateNeedle();
  // A main source with its random sound player and extras at level a.
  void RunSound(AudioEventSource* source, RandomIntervalAudio* random,
                const std::vector<engine::Ref<AudioEventSource>>* extras, float a, bool piston);
  void SetHintActive(bool active);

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
  engine::Ref<engine::ParticleSystem> vent_steam_a_;
  engine::Ref<engine::ParticleSystem> vent_steam_b_;
  engine::Ref<engine::ParticleSystem> vent_steam_c_;
  float vent_minimum_ = 0.2f;
  engine::Ref<AudioEventSource> piston_audio_;
  engine::Ref<AudioEventSource> flow_audio_a_;
  std::vector<engine::Ref<AudioEventSource>> flow_audio_a_extras_;
  engine::Ref<AudioEventSource> flow_audio_b_;
  std::vector<engine::Ref<AudioEventSource>> flow_audio_b_extras_;
  float max_pitch_ = 1.1f;
  float steam_volume_blend_ = 0.5f;
  engine::Ref<RandomIntervalAudio> flow_random_sound_a_;
  engine::Ref<RandomIntervalAudio> flow_random_sound_b_;
  engine::Ref<RandomIntervalAudio> piston_random_sound_;
  float max_random_sound_rate_ = 3.0f;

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
  bool flow_a_closed_when_locked_ = false;
  bool first_two_solved_ = false;
  float needle_angle_ = 0.0f;
  float jitter_ = 0.0f;
  engine::Quaternion needle_rotation_ = engine::Quaternion::Identity();
  SteamEmitter main_emitter_;
  SteamEmitter vent_a_;
  SteamEmitter vent_b_;
  SteamEmitter vent_c_;
};

}  // namespace cindral
