/*
 * Sounds its single clip when an animation event message arrives; the two messages differ only in
 * the direction guard they ask, and an unset clip stays silent.
 */
#include "game/scenefx/animation/AnimEventPlayClip.h"

namespace cindral {

void AnimEventPlayClip::PlayClip() {
  if (ForwardAllowed()) Sound(clip_.Get());
}

void AnimEventPlayClip::PlayClipReverse() {
  if (ReverseAllowed()) Sound(clip_.Get());
}

void AnimEventPlayClip::RegisterType(engine::TypeBuilder<AnimEventPlayClip>& t) {
  t.Base<AnimEventSound>()
      .Field("Clip", &AnimEventPlayClip::clip_)
      .Message("PlayClip", &AnimEventPlayClip::PlayClip)
      .Message("PlayClipReverse", &AnimEventPlayClip::PlayClipReverse);
}

}  // namespace cindral
