/*
 * Plays a clip picked by the index an animation event passes, once the guard for the message's
 * direction agrees.
 */
#include "game/scenefx/animation/AnimEventPlayMultiClips.h"

namespace cindral {

void AnimEventPlayMultiClips::PlayClip(int index) {
  if (ForwardAllowed()) SoundAt(index);
}

void AnimEventPlayMultiClips::PlayClipReverse(int index) {
  if (ReverseAllowed()) SoundAt(index);
}

void AnimEventPlayMultiClips::SoundAt(int index) {
  // Negative values are turned away before the cast to size_t below, where -1 would become a huge
  // index.
  if (index < 0 || index >= static_cast<int>(clips_.size())) return;
  Sound(clips_[static_cast<size_t>(index)].Get());
}

void AnimEventPlayMultiClips::RegisterType(engine::TypeBuilder<AnimEventPlayMultiClips>& t) {
  t.Base<AnimEventSound>()
      .Field("Clips", &AnimEventPlayMultiClips::clips_)
      .Message("PlayClip", &AnimEventPlayMultiClips::PlayClip)
      .Message("PlayClipReverse", &AnimEventPlayMultiClips::PlayClipReverse);
}

}  // namespace cindral
