/*
 * Each frame moves the current speed toward its target, turns the object by that speed times the
 * frame time, and hands the same step to the sounds. One-shot clips depend on the angle
 * accumulated across frames, the loop on the current speed alone.
 */
#include "game/mechanisms/scene/SpinAudio.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"

namespace cindral {

void SpinAudio::Start() {
  if (!audio_.clips.empty() && audio_.one_shot_source.Get() == nullptr) {
    audio_.one_shot_source = GetGameObject()->AddComponent<engine::AudioSource>();
  }
}

void SpinAudio::Update() {
  float dt = engine::Time::DeltaTime();
  if (current_speed_ < target_speed_) {
    // Capped at the target: at 720 per second squared a 1/60 s frame adds 12, so rest to 360 takes
    // 30 frames.
    current_speed_ = std::min(current_speed_ + acceleration_ * dt, target_speed_);
  } else if (current_speed_ > target_speed_) {
    // Never below rest: a negative target only stops the spin.
    current_speed_ = std::max(current_speed_ - deceleration_ * dt, 0.0f);
  }
  float step = current_speed_ * dt;
  if (axis_ >= 0 && axis_ <= 5) {
    GetTransform()->Rotate(MathUtil::AxisVector(static_cast<SignedAxis>(axis_)), step,
                           engine::Space::kSelf);
  }
  PlayAudioForStep(step);
}

void SpinAudio::PlayAudioForStep(float step) {
  accumulated_ += step;
  // Strictly greater, so steps of 6 against 180 trigger on the 31st, at 186.
  if (!audio_.clips.empty() && accumulated_ > audio_.angle_per_clip) {
    engine::AudioSource* one_shot = audio_.one_shot_source.Get();
    if (one_shot != nullptr && !one_shot->IsPlaying()) {
      one_shot->SetClip(GameUtils::RandomElement(audio_.clips).Get());
      one_shot->Play();
    }
    // Reset even when the previous clip still plays; that turn's sound is skipped, not queued, and
    // any excess angle is dropped.
    accumulated_ = 0.0f;
  }
  engine::AudioSource* loop = audio_.loop_source.Get();
  if (loop == nullptr) return;
  float s = engine::Mathf::Clamp(current_speed_, audio_.min_speed, audio_.max_speed);
  // Speed 180 in a range of 0 to 360 gives 0.5, hence pitch 0.85 and volume 0.5 with the default
  // settings.
  float u = engine::Mathf::InverseLerp(audio_.min_speed, audio_.max_speed, s);
  loop->SetPitch(engine::Mathf::Lerp(audio_.min_pitch, audio_.max_pitch, u));
  float volume = engine::Mathf::Lerp(0.0f, audio_.max_volume, u);
  loop->SetVolume(volume);
  if (volume > 0.0f && !loop->IsPlaying()) {
    loop->SetLoop(true);
    loop->Play();
  } else if (volume == 0.0f && loop->IsPlaying()) {
    loop->Stop();
  }
}

void SpinAudioSettings::RegisterStruct(engine::StructBuilder<SpinAudioSettings>& b) {
  using S = SpinAudioSettings;
  b.Field("Clips", &S::clips)
      .Field("AnglePerClip", &S::angle_per_clip)
      .Field("OneShotSource", &S::one_shot_source)
      .Field("LoopSource", &S::loop_source)
      .Field("MinSpeed", &S::min_speed)
      .Field("MaxSpeed", &S::max_speed)
      .Field("MinPitch", &S::min_pitch)
      .Field("MaxPitch", &S::max_pitch)
      .Field("MaxVolume", &S::max_volume);
}

// The current speed and accumulated angle are run-time state and are not registered.
void SpinAudio::RegisterType(engine::TypeBuilder<SpinAudio>& t) {
  using C = SpinAudio;
  t.Base<engine::Behaviour>()
      .Field("TargetSpeed", &C::target_speed_)
      .Field("Acceleration", &C::acceleration_)
      .Field("Deceleration", &C::deceleration_)
      .Field("Axis", &C::axis_)
      .Field("Audio", &C::audio_);
}

}  // namespace cindral
