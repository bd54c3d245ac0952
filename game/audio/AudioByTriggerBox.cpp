/*
 * Fades a sound by where the main camera is. Each Update picks a target volume and a rate from the
 * trigger sets or the outside settings, moves the source's volume one step toward it, and stops
 * the source once it is silent with a target of 0. The target is worked out afresh each time, so
 * only the source's volume carries over between frames.
 */
#include "game/audio/AudioByTriggerBox.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"

namespace cindral {

namespace {
// A switched-off collider holds nothing: its ray cast would miss and claim every point.
bool Holds(const engine::Collider* collider, const engine::Vector3& point) {
  return engine::IsAlive(collider) && collider->IsQueryable() &&
         GameUtils::PointInsideCollider(collider, point);
}
}  // namespace

void AudioByTriggerBox::SetOutsideVolume(bool use, float volume, float fade_rate) {
  use_outside_volume_ = use;
  outside_volume_ = volume;
  outside_fade_rate_ = fade_rate;
}

void AudioByTriggerBox::Awake() {
  SaveableBehaviour::Awake();
  source_ = GetComponent<AudioEventSource>();
}

void AudioByTriggerBox::Update() {
  engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the target and the source stay as they were.
  if (camera == nullptr) return;
  AudioEventSource* source = source_.Get();
  engine::Vector3 eye = camera->GetTransform()->Position();

  target_volume_ = 0.0f;
  bool hit = false;
  // The first set in list order decides, whatever its size.
  for (const AudioTriggerSet& set : trigger_sets_) {
    for (const auto& collider : set.colliders) {
      if (!Holds(collider.Get(), eye)) continue;
      if (source != nullptr && !source->IsPlaying() && playback_enabled_) {
        // Starts from silence, so that the sound fades in rather than jumping to an old volume.
        source->SetVolume(0.0f);
        source->Play();
      }
      target_volume_ = set.volume;
      hit = true;
      break;
    }
    if (hit) break;
  }
  float rate = fade_rate_;
  if (!hit && use_outside_volume_) {
    target_volume_ = outside_volume_;
    rate = outside_fade_rate_;
  }
  if (source == nullptr) return;
  // A negative target leaves the source's volume alone.
  if (target_volume_ >= 0.0f) {
    // With a rate of 5 and a frame of 0.1 s the step is at most 0.5, so 0 reaches a target of 1 in
    // two frames.
    source->SetVolume(engine::Mathf::MoveTowards(source->Volume(), target_volume_,
                                                 rate * engine::Time::DeltaTime()));
  }
  // The exact comparison works because MoveTowards lands on the target instead of passing it.
  if (source->Volume() == target_volume_ && target_volume_ == 0.0f && playback_enabled_)
    source->Stop();
}

void AudioByTriggerBox::RegisterType(engine::TypeBuilder<AudioByTriggerBox>& t) {
  t.Base<SaveableBehaviour>()
      .Field("FadeRate", &AudioByTriggerBox::fade_rate_)
      .Field("Enabled", &AudioByTriggerBox::playback_enabled_, engine::kSerialized | engine::kSaved)
      .Field("UseOutsideVolume", &AudioByTriggerBox::use_outside_volume_)
      .Field("OutsideVolume", &AudioByTriggerBox::outside_volume_)
      .Field("OutsideFadeRate", &AudioByTriggerBox::outside_fade_rate_)
      .Field("TriggerSets", &AudioByTriggerBox::trigger_sets_)
      .SaveField("TargetVolume", &AudioByTriggerBox::target_volume_);
}

}  // namespace cindral
