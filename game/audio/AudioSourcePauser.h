#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Pauses the plain audio sources of its object and children with the game and plays them on
// from where they were when it resumes.
class AudioSourcePauser : public engine::Behaviour {
 public:
  struct PausedClip {
    engine::Ref<engine::AudioSource> source;
    float time = 0.0f;
  };

  const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return sources_; }
  const std::vector<PausedClip>& PausedClips() const { return paused_clips_; }

  void OnPaused(engine::Object* sender, const engine::EventArgs& args);
  void OnResumed(engine::Object* sender, const engine::EventArgs& args);

  // Takes the active sources of the object and its children at that moment and follows the
  // pause manager, when there is one.
  void Start() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AudioSourcePauser>& t);

 private:
  std::vector<engine::Ref<engine::AudioSource>> sources_;
  std::vector<PausedClip> paused_clips_;
  bool subscribed_ = false;
};

}  // namespace cindral
