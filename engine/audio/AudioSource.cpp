/*
 * Keeps the playback state of a sound source and moves it on in time without producing sound.
 * Play, Pause, Stop and PlayOneShot change a few shared fields: whether the main clip runs,
 * whether the source is paused, the position, and the list of one-shots. Advance then moves the
 * main clip and the one-shots by the same step and ends those that run out. A source lists itself
 * with the audio system when attached and removes itself when detached or destroyed. Setters clamp
 * their values, so the rest of the code can rely on the ranges.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A setter's value clamped to its range; a non-finite value keeps the old one.
float Clamped(float value, float low, float high, float old) {
  // Tested before clamping because NaN fails every ordered comparison. Infinity is refused too, so
  // an infinite maximum distance leaves the old one in place.
  if (!std::isfinite(value)) return old;
  return Mathf::Clamp(value, low, high);
}

}  // namespace

AudioSource::AudioSource() = default;

// Covers a source destroyed while still listed, so the system keeps no dangling pointer; after
// OnDetached it does nothing.
AudioSource::~AudioSource() { Unlist(); }

// listed_ is set only when a system took the source, so attaching without one leaves nothing to
// undo later.
void AudioSource::OnAttached() {
  if (listed_) return;
  if (AudioSystem* system = AudioSystem::Current()) {
    system->AddSource(this);
    listed_ = true;
  }
}

void AudioSource::OnDetached() { Unlist(); }

// The flag is cleared first, so a second call returns at once. The world or its audio system may
// already be gone by then, in which case there is no list to leave.
void AudioSource::Unlist() {
  if (!listed_) return;
  listed_ = false;
  World* world = World::Current();
  if (AudioSystem* system = world != nullptr ? world->FindModule<AudioSystem>() : nullptr)
    system->RemoveSource(this);
}

void AudioSource::SetVolume(float volume) { volume_ = Clamped(volume, 0.0f, 1.0f, volume_); }
void AudioSource::SetPitch(float pitch) { pitch_ = Clamped(pitch, -3.0f, 3.0f, pitch_); }
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }
void AudioSource::SetPanStereo(float pan) { pan_stereo_ = Clamped(pan, -1.0f, 1.0f, pan_stereo_); }
void AudioSource::SetSpatialBlend(float blend) {
  spatial_blend_ = Clamped(blend, 0.0f, 1.0f, spatial_blend_);
}
void AudioSource::SetReverbZoneMix(float mix) {
  reverb_zone_mix_ = Clamped(mix, 0.0f, 1.1f, reverb_zone_mix_);
}
void AudioSource::SetDopplerLevel(float level) {
  doppler_level_ = Clamped(level, 0.0f, 5.0f, doppler_level_);
}
void AudioSource::SetSpread(float degrees) { spread_ = Clamped(degrees, 0.0f, 360.0f, spread_); }
void AudioSource::SetMinDistance(float distance) {
  min_distance_ = Clamped(distance, 0.0f, Mathf::Infinity, min_distance_);
  // Keeps maximum >= minimum by raising the maximum: with 1 and 500, a minimum of 600 moves both
  // to 600. SetMaxDistance keeps the same rule from its side by clamping up to the minimum.
  if (max_distance_ < min_distance_) max_distance_ = min_distance_;
}
void AudioSource::SetMaxDistance(float distance) {
  max_distance_ = Clamped(distance, min_distance_, Mathf::Infinity, max_distance_);
}

// Null for a number outside the enum, such as one cast from an int; SetCustomCurve reports that
// and GetCustomCurve answers with an empty curve.
AnimationCurve* AudioSource::CurveOf(AudioSourceCurveType type) {
  switch (type) {
    case AudioSourceCurveType::kCustomRolloff:
      return &custom_rolloff_curve_;
    case AudioSourceCurveType::kSpatialBlend:
      return &spatial_blend_curve_;
    case AudioSourceCurveType::kReverbZoneMix:
      return &reverb_zone_mix_curve_;
    case AudioSourceCurveType::kSpread:
      return &spread_curve_;
  }
  return nullptr;
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, const AnimationCurve& curve) {
  if (AnimationCurve* target = CurveOf(type)) {
    *target = curve;
  } else {
    Log::Error(Str("AudioSource: unknown curve type ", static_cast<int>(type)), this);
  }
}

const AnimationCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
  // Static because a reference to it is returned and must outlive the call.
  static const AnimationCurve kNone;
  // The cast lets CurveOf serve both accessors; the curve is only read here.
  const AnimationCurve* curve = const_cast<AudioSource*>(this)->CurveOf(type);
  return curve != nullptr ? *curve : kNone;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source", GetGameObject());
    return;
  }
  AudioClip* clip = clip_.Get();
  if (clip == nullptr) return;
  // Only a clip that is really running is rewound. A paused one keeps its position and resumes,
  // and a stopped one starts from time_, which is 0 after Stop or whatever SetTime chose. This has
  // to be tested before the two flags change.
  if (playing_ && !paused_) time_ = 0.0f;
  playing_ = true;
  paused_ = false;
  // Counts resumes and restarts too, but not calls refused above.
  ++play_count_;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volume_scale) {
  if (clip == nullptr) {
    Log::Warning("PlayOneShot was called with a null audio clip", GetGameObject());
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source", GetGameObject());
    return;
  }
  // A scale that is not finite falls back to 1. The voice keeps its own position, independent of
  // time_.
  one_shots_.push_back(
      {Ref<AudioClip>(clip), std::isfinite(volume_scale) ? volume_scale : 1.0f, 0.0f});
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  one_shots_.clear();
}

void AudioSource::Pause() {
  // An idle source does not become paused, so IsPaused implies there was something to hold.
  if (playing_ || !one_shots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsPlaying() const { return !paused_ && (playing_ || !one_shots_.empty()); }

void AudioSource::SetTime(float seconds) {
  AudioClip* clip = clip_.Get();
  if (clip == nullptr) {
    Log::Warning("AudioSource: cannot set the time of a source without a clip", GetGameObject());
    return;
  }
  if (!std::isfinite(seconds)) {
    Log::Warning(Str("AudioSource: the time ", seconds, " is not a number; ignored"),
                 GetGameObject());
    return;
  }
  // The clip's full length is allowed; a clip that does not loop then ends on its next forward
  // step.
  time_ = Mathf::Clamp(seconds, 0.0f, clip->Length());
}

// For example, volume 0.5, listener volume 0.4 and a group at -20 dB give 0.5 x 0.4 x 0.1 = 0.02.
// A one-shot's volume_scale is not part of this.
float AudioSource::EffectiveVolume() const {
  if (mute_) return 0.0f;
  float gain = volume_;
  if (!ignore_listener_volume_) gain *= AudioListener::Volume();
  if (const AudioMixerGroup* group = output_.Get()) gain *= group->Gain();
  return gain;
}

// Ignoring the listener's pause does not lift the source's own pause.
bool AudioSource::Held(bool listener_paused) const {
  return paused_ || (listener_paused && !ignore_listener_pause_);
}

// IsPlaying does not look at the listener, so a source held by the listener's pause still counts
// as playing but is not audible.
bool AudioSource::IsAudible() const {
  return IsPlaying() && !Held(AudioListener::Pause()) && EffectiveVolume() > 0.0f;
}

void AudioSource::Advance(float seconds, bool listener_paused) {
  if (Held(listener_paused) || !IsActiveAndEnabled()) return;
  // One step for the main clip and the one-shots, so a pitch change also affects one-shots already
  // under way.
  float step = seconds * pitch_;
  if (playing_) {
    AudioClip* clip = clip_.Get();
    float length = clip != nullptr ? clip->Length() : 0.0f;
    // The clip may have been taken away while playing. A clip of zero length ends at once, unless
    // it loops: then it keeps playing at position 0, and the length test below avoids fmod by
    // zero.
    if (clip == nullptr || (length <= 0.0f && !loop_)) {
      playing_ = false;
      time_ = 0.0f;
    } else if (loop_) {
      // fmod keeps the sign of its first argument, so backward play needs the correction below: at
      // 0.1 in a 1 s clip, a step of -0.3 gives -0.2, which becomes 0.8.
      time_ = length > 0.0f ? std::fmod(time_ + step, length) : 0.0f;
      if (time_ < 0.0f) time_ += length;
    } else {
      time_ += step;
      // Either end stops the clip, since a negative pitch runs it backwards. The position returns
      // to 0, so the next Play starts afresh.
      if (time_ >= length || time_ < 0.0f) {
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  std::erase_if(one_shots_, [step](OneShotVoice& voice) {
    AudioClip* clip = voice.clip.Get();
    if (clip == nullptr) return true;
    voice.time += step;
    return voice.time >= clip->Length() || voice.time < 0.0f;
  });
}

void AudioSource::OnEnable() {
  if (play_on_awake_ && clip_.Get() != nullptr) Play();
}

// Stop also drops one-shots and the position, so enabling the source again never resumes where it
// was.
void AudioSource::OnDisable() { Stop(); }

// Values with a range are registered through their getter and setter, so the clamping applies to
// them; plain flags, references and curves are bound directly. Playback state such as position and
// one-shots is not registered.
void AudioSource::RegisterType(TypeBuilder<AudioSource>& t) {
  t.Base<Behaviour>()
      .Field("clip", &AudioSource::clip_)
      .Field("outputAudioMixerGroup", &AudioSource::output_)
      .Field("mute", &AudioSource::mute_)
      .Field("bypassEffects", &AudioSource::bypass_effects_)
      .Field("bypassListenerEffects", &AudioSource::bypass_listener_effects_)
      .Field("bypassReverbZones", &AudioSource::bypass_reverb_zones_)
      .Field("playOnAwake", &AudioSource::play_on_awake_)
      .Field("loop", &AudioSource::loop_)
      .Property("priority", &AudioSource::Priority, &AudioSource::SetPriority)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property("panStereo", &AudioSource::PanStereo, &AudioSource::SetPanStereo)
      .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
      .Property("reverbZoneMix", &AudioSource::ReverbZoneMix, &AudioSource::SetReverbZoneMix)
      .Property("dopplerLevel", &AudioSource::DopplerLevel, &AudioSource::SetDopplerLevel)
      .Property("spread", &AudioSource::Spread, &AudioSource::SetSpread)
      .Field("rolloffMode", &AudioSource::rolloff_mode_)
      .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
      .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance)
      .Field("ignoreListenerVolume", &AudioSource::ignore_listener_volume_)
      .Field("ignoreListenerPause", &AudioSource::ignore_listener_pause_)
      .Field("customRolloffCurve", &AudioSource::custom_rolloff_curve_)
      .Field("spatialBlendCurve", &AudioSource::spatial_blend_curve_)
      .Field("reverbZoneMixCurve", &AudioSource::reverb_zone_mix_curve_)
      .Field("spreadCurve", &AudioSource::spread_curve_);
}

}  // namespace engine
