#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/scene/RandomIntervalAudio.h"
#include "game/puzzles/families/PuzzleItemSteamPistonPressureBase.h"
#include "game/puzzles/families/SteamEmitter.h"

namespace cindral {

// The full three-valve steam machine: besides the pressure machine's outputs, main steam by
// speed, three vents once A and B are solved (stronger as C opens), piston and flow sounds
// with their random one-shots, and its object's hint active while powered until locked.
class PuzzleItemSteamPistonThreeValves : public PuzzleItemSteamPistonPressureBase {
 public:
  void Start() override;

  void SetPowered(bool on) override;
  void LockAtFull() override;
  // Flow A eases to 0 while locked at full.
  void CloseFlowA() { flow_a_closed_when_locked_ = true; }

  // Settings.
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

 protected:
  float LockedFlowA() const override;
  // Lerp(0, max, t) of the speed's level t, 0 below a fifth; the jitter scales with t.
  float NeedleTarget() const override;
  float JitterScale() const override;
  void UpdateEffects() override;

 private:
  float NeedleLevel() const;
  // A main source with its random sound player and extras at level a.
  void RunSound(AudioEventSource* source, RandomIntervalAudio* random,
                const std::vector<engine::Ref<AudioEventSource>>* extras, float a, bool piston);
  void SetHintActive(bool active);

  // Settings.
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
  bool flow_a_closed_when_locked_ = false;
  SteamEmitter vent_a_;
  SteamEmitter vent_b_;
  SteamEmitter vent_c_;
};

}  // namespace cindral
