#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/scenefx/animation/AnimEventSound.h"

namespace cindral {

// Sounds one clip drawn at random from its list, whichever way the animation runs.
class AnimEventPlayRandomClip : public AnimEventSound {
 public:
  void PlayRandomClip();

  void SetClips(std::vector<engine::Ref<engine::AudioClip>> clips) { clips_ = std::move(clips); }

  static void RegisterType(engine::TypeBuilder<AnimEventPlayRandomClip>& t);

 private:
  std::vector<engine::Ref<engine::AudioClip>> clips_;
};

}  // namespace cindral
