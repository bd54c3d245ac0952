#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/rendering/AnimationClipHost.h"

namespace cindral {

// Plays its object's clips on the scene's shared host object instead of on itself: at start it
// gives the host's animation every clip whose name the host does not know yet.
class AnimationClipForwarder : public engine::Behaviour {
 public:
  void Start() override;

  // Stops the clip here, then plays it on the host.
  void Play(const std::string& name);

  void SetOwnAnimation(engine::Animation* animation) { own_animation_ = animation; }
  engine::Animation* HostAnimation() const { return host_animation_.Get(); }

  static void RegisterType(engine::TypeBuilder<AnimationClipForwarder>& t);

 private:
  engine::Ref<engine::Animation> own_animation_;
  engine::Ref<AnimationClipHost> host_;
  engine::Ref<engine::Animation> host_animation_;
};

}  // namespace cindral
