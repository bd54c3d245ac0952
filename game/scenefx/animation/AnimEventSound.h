#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
}

namespace cindral {

// Base of the components that animation events call to sound a clip: its volume, whether it
// sounds at the object's place or flat, its mixer group.
class AnimEventSound : public engine::Behaviour {
 public:
  void SetVolume(float volume) { volume_ = volume; }
  void SetAtPosition(bool at_position) { at_position_ = at_position; }

  static void RegisterType(engine::TypeBuilder<AnimEventSound>& t);

 protected:
  // Plays the clip once through the shared one-shot sources; nothing for a null clip.
  void Sound(engine::AudioClip* clip) const;
  // The direction guards over the object's own animation.
  bool ForwardAllowed() const;
  bool ReverseAllowed() const;

 private:
  float volume_ = 1.0f;
  bool at_position_ = false;
  engine::Ref<engine::AudioMixerGroup> mixer_group_;
};

}  // namespace cindral
