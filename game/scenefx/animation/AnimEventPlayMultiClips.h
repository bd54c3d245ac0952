#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/scenefx/animation/AnimEventSound.h"

namespace cindral {

// Sounds the clip at the event's index, forward or reverse guarded; an index outside the list
// sounds nothing.
class AnimEventPlayMultiClips : public AnimEventSound {
 public:
  void PlayClip(int index);
  void PlayClipReverse(int index);

  void SetClips(std::vector<engine::Ref<engine::AudioClip>> clips) { clips_ = std::move(clips); }

  static void RegisterType(engine::TypeBuilder<AnimEventPlayMultiClips>& t);

 private:
  void SoundAt(int index);

  std::vector<engine::Ref<engine::AudioClip>> clips_;
};

}  // namespace cindral
