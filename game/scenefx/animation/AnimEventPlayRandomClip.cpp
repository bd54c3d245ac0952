/*
 * Answers an animation event by sounding a random clip from its list, without asking either
 * direction guard.
 */
#include "game/scenefx/animation/AnimEventPlayRandomClip.h"

#include "game/core/GameUtils.h"

namespace cindral {

void AnimEventPlayRandomClip::PlayRandomClip() {
  // An empty list has no element to draw, so it returns before the draw.
  if (clips_.empty()) return;
  Sound(GameUtils::RandomElement(clips_).Get());
}

void AnimEventPlayRandomClip::RegisterType(engine::TypeBuilder<AnimEventPlayRandomClip>& t) {
  t.Base<AnimEventSound>()
      .Field("Clips", &AnimEventPlayRandomClip::clips_)
      .Message("PlayRandomClip", &AnimEventPlayRandomClip::PlayRandomClip);
}

}  // namespace cindral
