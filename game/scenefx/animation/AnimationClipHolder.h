#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace cindral {

// A clip that graphs take from a scene object to hand to "Play Animation Playable".
class AnimationClipHolder : public engine::Component {
 public:
  engine::AnimationClip* Clip() const { return clip_.Get(); }
  void SetClip(engine::AnimationClip* clip) { clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<AnimationClipHolder>& t) {
    t.Base<engine::Component>().Field("clip", &AnimationClipHolder::clip_);
  }

 private:
  engine::Ref<engine::AnimationClip> clip_;
};

}  // namespace cindral
