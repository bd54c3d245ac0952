#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// How volume falls with distance.
enum class AudioRolloffMode { kLogarithmic = 0, kLinear = 1, kCustom = 2 };

// The distance curves a source may carry.
enum class AudioSourceCurveType {
  kCustomRolloff = 0,
  kSpatialBlend = 1,
  kReverbZoneMix = 2,
  kSpread = 3,
};

// Plays a clip at its object's position. Headless: it keeps everything a mixer would read
// (clip, position in the clip, volume, pitch, routing, spatial settings) and moves the
// playback position on at the end of each frame by the real frame time x pitch. A clip that
// does not loop stops by itself at its end. Disabling the source stops it; enabling it plays
// the clip when play-on-awake is set.
class AudioSource : public Behaviour {
 public:
  // A clip started with PlayOneShot: it plays on beside the main clip until its end.
  struct OneShotVoice {
    Ref<AudioClip> clip;
    float volume_scale = 1.0f;
    float time = 0.0f;
  };

  AudioSource();
  ~AudioSource() override;

  AudioClip* Clip() const { return clip_.Get(); }
  void SetClip(AudioClip* clip) { clip_ = clip; }
  AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  // Clamped to 0..1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Clamped to -3..3.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
  // 0 (highest) .. 256.
  int Priority() const { return priority_; }
  void SetPriority(int priority);
  // -1 (left) .. 1 (right).
  float PanStereo() const { return pan_stereo_; }
  void SetPanStereo(float pan);
  // 0 two-dimensional .. 1 fully positional.
  float SpatialBlend() const { return spatial_blend_; }
  void SetSpatialBlend(float blend);
  // 0..1.1.
  float ReverbZoneMix() const { return reverb_zone_mix_; }
  void SetReverbZoneMix(float mix);
  // 0..5.
  float DopplerLevel() const { return doppler_level_; }
  void SetDopplerLevel(float level);
  // Degrees, 0..360.
  float Spread() const { return spread_; }
  void SetSpread(float degrees);
  AudioRolloffMode RolloffMode() const { return rolloff_mode_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloff_mode_ = mode; }
  // Not below 0.
  float MinDistance() const { return min_distance_; }
  void SetMinDistance(float distance);
  // Not below the minimum distance.
  float MaxDistance() const { return max_distance_; }
  void SetMaxDistance(float distance);
  bool BypassEffects() const { return bypass_effects_; }
  void SetBypassEffects(bool bypass) { bypass_effects_ = bypass; }
  bool BypassListenerEffects() const { return bypass_listener_effects_; }
  void SetBypassListenerEffects(bool bypass) { bypass_listener_effects_ = bypass; }
  bool BypassReverbZones() const { return bypass_reverb_zones_; }
  void SetBypassReverbZones(bool bypass) { bypass_reverb_zones_ = bypass; }
  bool IgnoreListenerVolume() const { return ignore_listener_volume_; }
  void SetIgnoreListenerVolume(bool ignore) { ignore_listener_volume_ = ignore; }
  bool IgnoreListenerPause() const { return ignore_listener_pause_; }
  void SetIgnoreListenerPause(bool ignore) { ignore_listener_pause_ = ignore; }

  // A curve with no keys means the engine's own curve for that type.
  void SetCustomCurve(AudioSourceCurveType type, const AnimationCurve& curve);
  const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;

  // Plays the clip: from the paused or set position, or from the start when it was already
  // playing. Nothing without a clip; refused with a warning on a disabled or inactive source.
  void Play();
  // Plays the clip once beside the main clip, at volume x scale; any number may overlap.
  void PlayOneShot(AudioClip* clip, float volume_scale = 1.0f);
  // Stops the clip and every one-shot and goes back to the start.
  void Stop();
  // Holds everything that plays at its position; Play or UnPause go on from there.
  void Pause();
  void UnPause();

  // The clip or a one-shot plays (paused is not playing).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Seconds into the clip. Setting it clamps to the clip's length; without a clip it is
  // refused with a warning.
  float Time() const { return time_; }
  void SetTime(float seconds);

  const std::vector<OneShotVoice>& OneShots() const { return one_shots_; }
  // Times the main clip was started (Play with a clip).
  int PlayCount() const { return play_count_; }

  // The gain a listener would get: volume x listener volume (unless ignored) x the output
  // group's gain; 0 when muted.
  float EffectiveVolume() const;
  // Playing, not held by the listener's pause, and not silent.
  bool IsAudible() const;

  // Moves playback on (the audio system calls it at the end of each frame).
  void Advance(float seconds, bool listener_paused);

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType(TypeBuilder<AudioSource>& t);

 protected:
  void OnAttached() override;
  void OnDetached() override;

 private:
  void Unlist();
  AnimationCurve* CurveOf(AudioSourceCurveType type);
  bool Held(bool listener_paused) const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = true;
  int priority_ = 128;
  float pan_stereo_ = 0.0f;
  float spatial_blend_ = 0.0f;
  float reverb_zone_mix_ = 1.0f;
  float doppler_level_ = 1.0f;
  float spread_ = 0.0f;
  AudioRolloffMode rolloff_mode_ = AudioRolloffMode::kLogarithmic;
  float min_distance_ = 1.0f;
  float max_distance_ = 500.0f;
  bool bypass_effects_ = false;
  bool bypass_listener_effects_ = false;
  bool bypass_reverb_zones_ = false;
  bool ignore_listener_volume_ = false;
  bool ignore_listener_pause_ = false;
  AnimationCurve custom_rolloff_curve_;
  AnimationCurve spatial_blend_curve_;
  AnimationCurve reverb_zone_mix_curve_;
  AnimationCurve spread_curve_;

  bool playing_ = false;  // the main clip
  bool paused_ = false;
  float time_ = 0.0f;
  std::vector<OneShotVoice> one_shots_;
  int play_count_ = 0;
  bool listed_ = false;
};

}  // namespace engine
