/*
 * Gives the sound components their shared playback and direction checks. A derived class first
 * asks a guard if direction matters to it, then passes its clip to Sound, which applies the common
 * volume and mixer group.
 */
#include "game/scenefx/animation/AnimEventSound.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/animation/AnimationDirectionGuard.h"

namespace cindral {

// The Animation is looked up on this object at each call, so one added or replaced later is still
// the one judged.
bool AnimEventSound::ForwardAllowed() const {
  return AnimationDirectionGuard::ForwardAllowed(
      GetGameObject()->GetComponent<engine::Animation>());
}

bool AnimEventSound::ReverseAllowed() const {
  return AnimationDirectionGuard::ReverseAllowed(
      GetGameObject()->GetComponent<engine::Animation>());
}

void AnimEventSound::Sound(engine::AudioClip* clip) const {
  if (clip == nullptr) return;
  if (at_position_) {
    // The position is read when the event fires, so the sound is placed where the object is at
    // that moment.
    GameUtils::PlayOneShotAt(clip, mixer_group_.Get(), GetTransform()->Position(), volume_);
  } else {
    GameUtils::PlayOneShot(clip, mixer_group_.Get(), volume_);
  }
}

void AnimEventSound::RegisterType(engine::TypeBuilder<AnimEventSound>& t) {
  t.Base<engine::Behaviour>()
      .Field("Volume", &AnimEventSound::volume_)
      .Field("AtPosition", &AnimEventSound::at_position_)
      .Field("MixerGroup", &AnimEventSound::mixer_group_);
}

}  // namespace cindral
