#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/rendering/PostFXEffect.h"

namespace engine {
class Component;
}

namespace cindral {

// Draws the post-effect controller's effects on another camera (the eyepiece's, a portal's):
// at start, and whenever asked, it binds itself to every effect of the controller's object, in
// component order; nothing is copied onto the camera. Here only the binding: the per-camera
// followers that draw each effect, and the controller refresh each frame, come with the
// post-effect controller.
class PostFXStackMirror : public engine::Behaviour {
 public:
  void Start() override;

  // Binds to the controller's effects; an error without a controller.
  void CopyEffects();
  // Unbinds the mirror on the component's object, if there is one.
  static void RemoveEffects(engine::Component* component);

  engine::Camera* MirroredCamera() const { return camera_.Get(); }

  static void RegisterType(engine::TypeBuilder<PostFXStackMirror>& t);

 private:
  engine::Ref<engine::Camera> camera_;
  std::vector<engine::Ref<PostFXEffect>> bound_;
};

}  // namespace cindral
