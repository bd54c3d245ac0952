/*
 * Holds the settings of an audio event, decides whether it may play now and copies the settings to
 * an audio source. The event knows its bank only by name and asks the manager for it whenever it
 * needs an inherited mixer group or time base. SetBank and TryStartPlay share the time stamp of
 * the last play, which is what the play gate rests on.
 */
#include "game/audio/AudioEventData.h"

#include "engine/scene/Time.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventPlayer.h"
#include "game/audio/AudioManager.h"

namespace cindral {

AudioEventData::AudioEventData() = default;
AudioEventData::~AudioEventData() = default;

// Banks group events under this name, so events with the same override are found together.
std::string AudioEventData::EventName() const {
  return name_override_.empty() ? Name() : name_override_;
}

AudioBank* AudioEventData::GetBank() const {
  AudioManager* manager = AudioManager::Instance();
  // Looked up on each call rather than kept, so the answer follows the banks the manager holds at
  // that moment.
  return manager != nullptr ? manager->FindBankOfEvent(bank_name_, this) : nullptr;
}

engine::AudioMixerGroup* AudioEventData::MixerGroup() const {
  // The event's own group wins over the bank's; with neither, the result is null.
  if (engine::AudioMixerGroup* group = mixer_group_override_.Get()) return group;
  AudioBank* bank = GetBank();
  return bank != nullptr ? bank->MixerGroup() : nullptr;
}

bool AudioEventData::UsesScaledTime() const {
  // 0 inherits from the bank, 1 means scaled time and any other value unscaled. An event that
  // inherits but finds no bank uses unscaled time.
  if (time_mode_ != 0) return time_mode_ == 1;
  AudioBank* bank = GetBank();
  return bank != nullptr && bank->UseScaledTime();
}

void AudioEventData::SetBank(std::string bank_name) {
  bank_name_ = std::move(bank_name);
  // Reopens the gate: a play-once event may play again after its bank is registered anew.
  last_play_time_ = 0.0f;
}

// Not a plain query: an accepted play is stamped when a gate is set, so call it once for each
// intended play. Play-once is checked first and makes the minimum interval irrelevant.
bool AudioEventData::TryStartPlay() {
  if (play_once_) {
    // A first play at time 0 leaves the stamp at 0, so the next one is accepted too.
    bool first = last_play_time_ == 0.0f;
    last_play_time_ = engine::Time::CurrentTime();
    return first;
  }
  if (min_time_between_plays_ > 0.0f) {
    float now =
        UsesScaledTime() ? engine::Time::CurrentTime() : engine::Time::RealtimeSinceStartup();
    // A refused try leaves the stamp alone and so does not lengthen the wait. With an interval of
    // 2 and a play at 10, a try at 11.5 is refused and one at 12 is accepted.
    if (now - last_play_time_ >= min_time_between_plays_) {
      last_play_time_ = now;
      return true;
    }
    return false;
  }
  // With no gate set, each play is accepted and nothing is stamped.
  return true;
}

void AudioEventData::ApplyTo(engine::AudioSource& source) const {
  source.SetVolume(volume_);
  source.SetPitch(pitch_);
  // Set even when null, so that a source used before does not keep another event's group.
  source.SetOutputAudioMixerGroup(MixerGroup());
  source.SetLoop(loop_);
  source.SetPriority(priority_);
  source.SetPanStereo(stereo_pan_);
  source.SetSpatialBlend(spatial_blend_);
  source.SetReverbZoneMix(reverb_zone_mix_);
  source.SetDopplerLevel(doppler_level_);
  source.SetSpread(spread_);
  source.SetRolloffMode(rolloff_mode_);
  source.SetMinDistance(min_distance_);
  source.SetMaxDistance(max_distance_);
  source.SetBypassEffects(bypass_effects_);
  source.SetBypassListenerEffects(bypass_listener_effects_);
  source.SetBypassReverbZones(bypass_reverb_zones_);
  // A curve of one key or none would replace the engine's own curve with a constant.
  auto apply = [&source](engine::AudioSourceCurveType type, const engine::AnimationCurve& curve) {
    // Skipping leaves whatever curve the source already has.
    if (curve.Length() > 1) source.SetCustomCurve(type, curve);
  };
  apply(engine::AudioSourceCurveType::kCustomRolloff, custom_rolloff_curve_);
  apply(engine::AudioSourceCurveType::kSpread, spread_curve_);
  apply(engine::AudioSourceCurveType::kSpatialBlend, spatial_blend_curve_);
  apply(engine::AudioSourceCurveType::kReverbZoneMix, reverb_zone_mix_curve_);
}

void AudioEventData::RegisterType(engine::TypeBuilder<AudioEventData>& t) {
  // The bank name and the last play time are not listed: they are run-time state, written by
  // SetBank and TryStartPlay.
  t.Field("NameOverride", &AudioEventData::name_override_)
      .Field("MixerGroupOverride", &AudioEventData::mixer_group_override_)
      .Field("TimeMode", &AudioEventData::time_mode_)
      .Field("MinTimeBetweenPlays", &AudioEventData::min_time_between_plays_)
      .Field("PlayOnce", &AudioEventData::play_once_)
      .Field("Volume", &AudioEventData::volume_)
      .Field("Pitch", &AudioEventData::pitch_)
      .Field("Loop", &AudioEventData::loop_)
      .Field("Priority", &AudioEventData::priority_)
      .Field("StereoPan", &AudioEventData::stereo_pan_)
      .Field("SpatialBlend", &AudioEventData::spatial_blend_)
      .Field("ReverbZoneMix", &AudioEventData::reverb_zone_mix_)
      .Field("DopplerLevel", &AudioEventData::doppler_level_)
      .Field("Spread", &AudioEventData::spread_)
      .Field("RolloffMode", &AudioEventData::rolloff_mode_)
      .Field("MinDistance", &AudioEventData::min_distance_)
      .Field("MaxDistance", &AudioEventData::max_distance_)
      .Field("BypassEffects", &AudioEventData::bypass_effects_)
      .Field("BypassListenerEffects", &AudioEventData::bypass_listener_effects_)
      .Field("BypassReverbZones", &AudioEventData::bypass_reverb_zones_)
      .Field("CustomRolloffCurve", &AudioEventData::custom_rolloff_curve_)
      .Field("SpatialBlendCurve", &AudioEventData::spatial_blend_curve_)
      .Field("SpreadCurve", &AudioEventData::spread_curve_)
      .Field("ReverbZoneMixCurve", &AudioEventData::reverb_zone_mix_curve_);
}

}  // namespace cindral
