#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
}

namespace cindral {

class AnimationClipAudio;

// How long one clip of the object's animation should take.
struct ClipDuration {
  float duration = 0.0f;
  engine::Ref<engine::AnimationClip> clip;

  // The clip's name, or a placeholder while no clip is set.
  std::string DisplayName() const;

  static void RegisterStruct(engine::StructBuilder<ClipDuration>& b) {
    b.Field("Duration", &ClipDuration::duration).Field("Clip", &ClipDuration::clip);
  }
};

// Plays named clips of its object's legacy animation stretched to a listed duration, with the
// clips' forward sounds.
class TimedClipPlayer : public engine::Behaviour {
 public:
  // Plays the default clip, when one is set.
  void PlayDefault();
  // Plays the clip (stopping the others of its layer) at the speed that makes it last its
  // listed duration; an unlisted clip plays at the speed it has.
  void Play(std::string clip_name);

  void SetClips(std::vector<ClipDuration> clips) { clips_ = std::move(clips); }
  void SetDefaultClip(engine::AnimationClip* clip) { default_clip_ = clip; }

  void Awake() override;

  static void RegisterType(engine::TypeBuilder<TimedClipPlayer>& t);

 private:
  std::vector<ClipDuration> clips_;
  engine::Ref<engine::AnimationClip> default_clip_;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<AnimationClipAudio> clip_audio_;
};

}  // namespace cindral
