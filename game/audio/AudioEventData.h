#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "game/audio/AudioClipEntry.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace cindral {

class AudioBank;
class AudioEventPlayer;
class GameObjectPool;

// An audio event asset: the clip or clips to play (in the concrete kinds), a full set of
// audio-source settings and a play gate (a minimum time between plays, or play once). Grouped
// in banks; gameplay code reaches events only through an AudioEventReference.
class AudioEventData : public engine::Object {
 public:
  ~AudioEventData() override;

  // The bank the event was last registered with, and the gate's last accepted play.
  const std::string& BankName() const { return bank_name_; }
  float LastPlayTime() const { return last_play_time_; }

  // The name override when set, else the asset's name.
  std::string EventName() const;
  // The override group, else the group of the bank found for the event; null when neither.
  engine::AudioMixerGroup* MixerGroup() const;
  // Time mode 1 scaled, other non-zero values unscaled, 0 the bank's setting (unscaled when no
  // bank is found).
  bool UsesScaledTime() const;
  // Stamps the event with the bank it is registered with and resets the play gate.
  void SetBank(std::string bank_name);
  // The registered bank under BankName() that lists this event; null without a manager.
  AudioBank* GetBank() const;
  // The play gate: false refuses the play.
  bool TryStartPlay();
  // Copies the settings onto the source, then the curves that have more than one key.
  void ApplyTo(engine::AudioSource& source) const;

  // The entry of the clip, or null; the players read the clip's multipliers through it.
  virtual const AudioClipEntry* FindEntry(const engine::AudioClip* clip) const = 0;
  // A player of the matching kind on an audio source from the pool, placed under the parent.
  virtual std::unique_ptr<AudioEventPlayer> CreatePlayer(GameObjectPool& player_pool,
                                                         engine::Transform* parent) = 0;

  const std::string& NameOverride() const { return name_override_; }
  void SetNameOverride(std::string name) { name_override_ = std::move(name); }
  engine::AudioMixerGroup* MixerGroupOverride() const { return mixer_group_override_.Get(); }
  void SetMixerGroupOverride(engine::AudioMixerGroup* group) { mixer_group_override_ = group; }
  int TimeMode() const { return time_mode_; }
  void SetTimeMode(int mode) { time_mode_ = mode; }
  float MinTimeBetweenPlays() const { return min_time_between_plays_; }
  void SetMinTimeBetweenPlays(float seconds) { min_time_between_plays_ = seconds; }
  bool PlayOnce() const { return play_once_; }
  void SetPlayOnce(bool once) { play_once_ = once; }
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  int Priority() const { return priority_; }
  float StereoPan() const { return stereo_pan_; }
  float SpatialBlend() const { return spatial_blend_; }
  void SetSpatialBlend(float blend) { spatial_blend_ = blend; }
  float ReverbZoneMix() const { return reverb_zone_mix_; }
  float DopplerLevel() const { return doppler_level_; }
  float Spread() const { return spread_; }
  engine::AudioRolloffMode RolloffMode() const { return rolloff_mode_; }
  float MinDistance() const { return min_distance_; }
  float MaxDistance() const { return max_distance_; }
  bool BypassEffects() const { return bypass_effects_; }
  bool BypassListenerEffects() const { return bypass_listener_effects_; }
  bool BypassReverbZones() const { return bypass_reverb_zones_; }
  const engine::AnimationCurve& CustomRolloffCurve() const { return custom_rolloff_curve_; }
  const engine::AnimationCurve& SpatialBlendCurve() const { return spatial_blend_curve_; }
  const engine::AnimationCurve& SpreadCurve() const { return spread_curve_; }
  const engine::AnimationCurve& ReverbZoneMixCurve() const { return reverb_zone_mix_curve_; }
  void SetCustomRolloffCurve(engine::AnimationCurve curve) {
    custom_rolloff_curve_ = std::move(curve);
  }

  static void RegisterType(engine::TypeBuilder<AudioEventData>& t);

 protected:
  AudioEventData();

 private:
  std::string bank_name_;
  float last_play_time_ = 0.0f;
  std::string name_override_;
  engine::Ref<engine::AudioMixerGroup> mixer_group_override_;
  int time_mode_ = 0;
  float min_time_between_plays_ = 0.0f;
  bool play_once_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  int priority_ = 128;
  float stereo_pan_ = 0.0f;
  float spatial_blend_ = 1.0f;
  float reverb_zone_mix_ = 1.0f;
  float doppler_level_ = 1.0f;
  float spread_ = 0.0f;
  engine::AudioRolloffMode rolloff_mode_ = engine::AudioRolloffMode::kLogarithmic;
  float min_distance_ = 1.0f;
  float max_distance_ = 500.0f;
  bool bypass_effects_ = false;
  bool bypass_listener_effects_ = false;
  bool bypass_reverb_zones_ = false;
  engine::AnimationCurve custom_rolloff_curve_;
  engine::AnimationCurve spatial_blend_curve_;
  engine::AnimationCurve spread_curve_;
  engine::AnimationCurve reverb_zone_mix_curve_;
};

}  // namespace cindral
