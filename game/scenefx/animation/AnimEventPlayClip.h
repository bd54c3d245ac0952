#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/scenefx/animation/AnimEventSound.h"

namespace cindral {

// Sounds one clip from an animation event, forward or reverse guarded.
class AnimEventPlayClip : public AnimEventSound {
 public:
  void PlayClip();
  void PlayClipReverse();

  void SetClip(engine::AudioClip* clip) { clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<AnimEventPlayClip>& t);

 private:
  engine::Ref<engine::AudioClip> clip_;
};

}  // namespace cindral
