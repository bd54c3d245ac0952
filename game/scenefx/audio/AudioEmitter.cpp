/*
 * Moves a launched object along one fixed line in its own Update and sounds it from the same
 * speed. Launch picks the unit direction and sets moving_; each Update then damps and accelerates
 * the velocity, casts a ray along the fall and either hands a near surface to Impact or takes the
 * step. Impact bounces the object or clears moving_, which makes Update stop the loop in that same
 * frame. A rested object can be launched again, while StopAt sets stopped_, which Launch refuses
 * from then on.
 */
#include "game/scenefx/audio/AudioEmitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Vector3;

namespace {
// A direction shorter than this has none.
constexpr float kShortest = 0.00001f;
}  // namespace

void AudioEmitter::Start() {
  if (engine::AudioClip* clip = loop_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clip);
    // Starts silent; Update raises the volume as the object gains speed.
    source->SetVolume(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::kLinear);
    loop_source_ = source;
  }
}

void AudioEmitter::Launch(int mode) {
  if (moving_ || stopped_) return;
  velocity_ = Vector3::Zero();
  switch (mode) {
    case kAlongA:
      fall_direction_ = dir_a_;
      break;
    case kAgainstA:
      fall_direction_ = -dir_a_;
      break;
    case kAgainstB:
      fall_direction_ = -dir_b_;
      break;
    case kAlongB:
      fall_direction_ = dir_b_;
      break;
    default:
      engine::Log::Error(engine::Str("A falling object has no launch mode ", mode), this);
      fall_direction_ = Vector3::Zero();
      break;
  }
  // Normalizing keeps the length of the set direction out of the acceleration: (0, 0, 2) falls
  // just as (0, 0, 1) does. A zero direction stays zero, and Update then neither accelerates nor
  // casts a ray.
  fall_direction_ =
      fall_direction_.Magnitude() < kShortest ? Vector3::Zero() : fall_direction_.Normalized();
  moving_ = true;
  if (engine::AudioSource* loop = loop_source_.Get()) {
    loop->Play();
    // A random start point keeps objects launched together from looping in unison.
    if (const engine::AudioClip* clip = loop->Clip())
      loop->SetTime(engine::Random::Range(0.0f, clip->Length()));
  }
}

void AudioEmitter::StopAt(const Vector3& position) {
  stopped_ = true;
  moving_ = false;
  velocity_ = Vector3::Zero();
  GetTransform()->SetPosition(position);
  if (engine::AudioSource* loop = loop_source_.Get()) loop->Stop();
}

void AudioEmitter::Update() {
  if (activation_object_.Get() == nullptr || !moving_) return;
  float dt = engine::Time::DeltaTime();
  // The power of dt makes the loss independent of the frame rate. Damping 0.9 leaves a tenth of
  // the speed after one second, which against an acceleration of 5 levels the fall off at about
  // 2.2. The clamp keeps the base from going negative, where a fractional power is NaN.
  velocity_ *= std::pow(engine::Mathf::Clamp01(1.0f - damping_), dt);
  velocity_ += fall_direction_ * (fall_acceleration_ * dt);
  engine::Transform* transform = GetTransform();
  bool rests = false;
  engine::RaycastHit hit;
  // The reach includes this frame's step, so a fast object is caught before it passes the surface.
  // The ray follows the fall even while the object flies back from a bounce.
  if (fall_direction_ != Vector3::Zero() &&
      engine::Physics::Raycast(transform->Position(), fall_direction_, hit, ray_length_,
                               surface_mask_) &&
      Vector3::Distance(transform->Position(), hit.point) < radius_ + velocity_.Magnitude() * dt) {
    rests = Impact(hit.point);
  }
  // After a bounce this already moves the object away, so the slower next frame does not reach the
  // same surface again. At rest the place Impact set must stand.
  if (!rests) transform->SetPosition(transform->Position() + velocity_ * dt);
  engine::AudioSource* loop = loop_source_.Get();
  if (loop == nullptr || !loop->IsPlaying()) return;
  // Still playing but no longer moving means that Impact brought it to rest in this frame.
  if (!moving_) {
    loop->Stop();
    return;
  }
  // A loop without a full-loop speed is at full volume whenever the object moves.
  float goal = speed_for_full_loop_ > 0.0f ? velocity_.Magnitude() / speed_for_full_loop_ : 1.0f;
  // The goal can pass 1, as with speed 4.5 over a full-loop speed of 3, hence the clamp.
  float volume = engine::Mathf::Lerp(loop->Volume(), goal, MathUtil::Damp(loop_volume_damping_));
  loop->SetVolume(engine::Mathf::Clamp01(volume));
}

bool AudioEmitter::Impact(const Vector3& point) {
  // A surface at z = 4.5 met along +z with radius 1 puts the center at 3.5.
  GetTransform()->SetPosition(point - fall_direction_ * radius_);
  // Judged by the arriving speed, before the bounce takes its share: with the defaults 0.39 rests,
  // while 0.4 leaves at 0.2.
  bool rests = velocity_.Magnitude() < min_bounce_speed_;
  if (rests) {
    velocity_ = Vector3::Zero();
    moving_ = false;
  } else {
    velocity_ = -velocity_ * bounce_;
  }
  // The knock's volume follows the speed it leaves with.
  float volume =
      speed_for_full_impact_ > 0.0f ? velocity_.Magnitude() / speed_for_full_impact_ : 1.0f;
  // Arriving at 2 with bounce 0.5 leaves at 1, which over 2 gives volume 0.5. A resting knock has
  // speed 0 and gets the minimum.
  volume = std::max(min_impact_volume_, volume);
  // Empty slots are dropped before the draw, so they cannot turn a knock silent.
  std::vector<engine::AudioClip*> clips;
  for (const engine::Ref<engine::AudioClip>& ref : impact_clips_)
    if (engine::AudioClip* clip = ref.Get()) clips.push_back(clip);
  if (!clips.empty()) {
    engine::AudioClip* clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    GameUtils::PlayOneShotAt(clip, nullptr, GetTransform()->Position(), volume);
  }
  return rests;
}

std::unique_ptr<SavedState> AudioEmitter::CreateSavedState() {
  return std::make_unique<AudioEmitterState>();
}

// Takes the place relative to the parent; the motion is not part of the record.
void AudioEmitter::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<AudioEmitterState*>(&state))
    record->local_position = GetTransform()->LocalPosition();
}

void AudioEmitter::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const AudioEmitterState*>(&state);
  if (record == nullptr) return;
  const Vector3& p = record->local_position;
  // One bad component rejects the whole position, since a NaN in the transform would spread to
  // whatever is computed from it.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
    engine::Log::Warning("A saved falling object's position is not a number; it stays", this);
    return;
  }
  GetTransform()->SetLocalPosition(p);
}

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
      .Field("rayLength", &AudioEmitter::ray_length_)
      .Message("PlayRandomClip", &AudioEmitter::Launch)
      .Message("StopAt", &AudioEmitter::StopAt);
}

}  // namespace cindral
