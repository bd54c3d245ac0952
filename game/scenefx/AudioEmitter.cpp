/*
 * Moves an object along one of four directions until it comes to rest on a surface, with a looping
 * sound that follows its speed and a random impact sound at each contact. Start prepares the
 * silent loop, Launch picks the direction and sets moving_, and Update then integrates the motion,
 * handles contacts and adjusts the loop. StopAt ends the motion and blocks further launches
 * through stopped_. Only the local position is saved.
 */
#include "game/scenefx/AudioEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;
using engine::Str;
using engine::Vector3;

void AudioEmitter::Start() {
  // Without a loop clip loop_source_ stays null, so every later use checks it and the object moves
  // without a loop.
  if (loop_clip_.Get() == nullptr) return;
  auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetClip(loop_clip_.Get());
  // The loop starts silent and UpdateLoop raises it with the speed.
  source->SetVolume(0.0f);
  source->SetRolloffMode(engine::AudioRolloffMode::kLinear);
  loop_source_ = source;
}

void AudioEmitter::Launch(int mode) {
  // A launch during a run is ignored, so it cannot reset the speed. After coming to rest by itself
  // the object can be launched again, but not after StopAt.
  if (moving_ || stopped_) return;
  velocity_ = Vector3::Zero();
  switch (mode) {
    case 0:
      fall_direction_ = dir_a_;
      break;
    case 1:
      fall_direction_ = -dir_a_;
      break;
    case 2:
      fall_direction_ = -dir_b_;
      break;
    case 3:
      fall_direction_ = dir_b_;
      break;
    default:
      engine::Log::Error(Str("AudioEmitter '", GetGameObject()->Name(), "': launch mode ", mode,
                             " is none of 0..3"),
                         this);
      fall_direction_ = Vector3::Zero();
      break;
  }
  // Unit length makes fall_acceleration_ the true acceleration however long the configured vector
  // is: (0, -2, 0) becomes (0, -1, 0). Near-zero vectors become zero instead of being normalised.
  fall_direction_ =
      fall_direction_.Magnitude() < 0.00001f ? Vector3::Zero() : fall_direction_.Normalized();
  moving_ = true;
  if (engine::AudioSource* source = loop_source_.Get()) {
    source->Play();
    engine::AudioClip* clip = source->Clip();
    // A random start point keeps emitters that share a clip from sounding in step.
    if (clip != nullptr) source->SetTime(engine::Random::Range(0.0f, clip->Length()));
  }
}

void AudioEmitter::StopAt(const Vector3& position) {
  stopped_ = true;
  moving_ = false;
  velocity_ = Vector3::Zero();
  GetTransform()->SetPosition(position);
  if (engine::AudioSource* source = loop_source_.Get()) source->Stop();
}

void AudioEmitter::Update() {
  // While the activation object is missing the motion is frozen, not cancelled: moving_ and the
  // velocity stay as they are.
  if (activation_object_.Get() == nullptr || !moving_) return;
  float dt = engine::Time::DeltaTime();
  engine::Transform* transform = GetTransform();
  // The power of dt makes the damping independent of the frame rate: with damping 0.2, a speed
  // keeps 0.8 of itself over one second, however many frames that takes.
  velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);
  velocity_ += fall_direction_ * (fall_acceleration_ * dt);
  engine::RaycastHit hit;
  bool rests = false;
  // The ray starts at the centre, so the radius is added to this frame's travel: radius 0.5 and
  // speed 3 over 0.1 s give contact below 0.8.
  if (engine::Physics::Raycast(transform->Position(), fall_direction_, hit, ray_length_,
                               surface_mask_.Value()) &&
      hit.distance < radius_ + velocity_.Magnitude() * dt) {
    // The surface is reached within this frame.
    transform->SetPosition(hit.point - fall_direction_ * radius_);
    if (velocity_.Magnitude() >= min_bounce_speed_) {
      // Launch zeroes the velocity and Update adds only along the fall direction, so negating the
      // whole vector sends the object straight back: speed 4 with bounce 0.5 returns at 2.
      velocity_ = -velocity_ * bounce_;
    } else {
      velocity_ = Vector3::Zero();
      moving_ = false;
      rests = true;
    }
    // Runs after the velocity has changed, so the impact volume follows the rebound speed, and an
    // object coming to rest gets the minimum volume.
    PlayImpact();
  }
  if (!rests) transform->SetPosition(transform->Position() + velocity_ * dt);
  UpdateLoop(dt);
}

void AudioEmitter::PlayImpact() {
  // Empty references are dropped first so that the random choice falls on real clips only.
  std::vector<engine::AudioClip*> clips;
  for (const auto& clip : impact_clips_)
    if (clip.Get() != nullptr) clips.push_back(clip.Get());
  engine::AudioClip* clip = GameUtils::RandomElement(clips);
  if (clip == nullptr) return;
  // With a full-impact speed of 8 and a minimum of 0.1, speed 2 gives 0.25 and speed 0 gives 0.1.
  float volume = std::max(min_impact_volume_, velocity_.Magnitude() / speed_for_full_impact_);
  GameUtils::PlayOneShotAt(clip, nullptr, GetTransform()->Position(), volume);
}

void AudioEmitter::UpdateLoop(float dt) {
  engine::AudioSource* source = loop_source_.Get();
  if (source == nullptr || !source->IsPlaying()) return;
  // Update still calls this in the frame the object comes to rest, and that call ends the loop;
  // later frames return before reaching it.
  if (!moving_) {
    source->Stop();
    return;
  }
  float target = velocity_.Magnitude() / speed_for_full_loop_;
  float volume = Mathf::Lerp(source->Volume(), target, MathUtil::Damp(loop_volume_damping_));
  // The target exceeds 1 above the full-loop speed, so the result is clamped here.
  source->SetVolume(Mathf::Clamp01(volume));
}

std::unique_ptr<SavedState> AudioEmitter::CreateSavedState() {
  return std::make_unique<AudioEmitterState>();
}

void AudioEmitter::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<AudioEmitterState*>(&state))
    record->local_position = GetTransform()->LocalPosition();
}

// A record of another type is ignored, and a position with a NaN or infinite part is rejected
// before it can reach the transform. The version plays no part.
void AudioEmitter::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const AudioEmitterState*>(&state);
  if (record == nullptr) return;
  const Vector3& p = record->local_position;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
    engine::Log::Warning("AudioEmitter: the saved position is not a number; the scene's is kept",
                         this);
    return;
  }
  GetTransform()->SetLocalPosition(p);
}

// Both message names lead to Launch and take its mode, so "PlayRandomClip" starts the motion too.
void AudioEmitter::RegisterType(engine::TypeBuilder<AudioEmitter>& t) {
  t.Base<SaveableBehaviour>()
      .Field("dirA", &AudioEmitter::dir_a_)
      .Field("dirB", &AudioEmitter::dir_b_)
      .Field("radius", &AudioEmitter::radius_)
      .Field("surfaceMask", &AudioEmitter::surface_mask_)
      .Field("activationObject", &AudioEmitter::activation_object_)
      .Field("fallAcceleration", &AudioEmitter::fall_acceleration_)
      .Field("bounce", &AudioEmitter::bounce_)
      .Field("damping", &AudioEmitter::damping_)
      .Field("minBounceSpeed", &AudioEmitter::min_bounce_speed_)
      .Field("loopClip", &AudioEmitter::loop_clip_)
      .Field("impactClips", &AudioEmitter::impact_clips_)
      .Field("speedForFullLoop", &AudioEmitter::speed_for_full_loop_)
      .Field("speedForFullImpact", &AudioEmitter::speed_for_full_impact_)
      .Field("minImpactVolume", &AudioEmitter::min_impact_volume_)
      .Field("loopVolumeDamping", &AudioEmitter::loop_volume_damping_)
      .Field("velocity", &AudioEmitter::velocity_)
      .Field("rayLength", &AudioEmitter::ray_length_)
      .Message("PlayRandomClip", &AudioEmitter::Launch)
      .Message("Launch", &AudioEmitter::Launch);
}

}  // namespace cindral
