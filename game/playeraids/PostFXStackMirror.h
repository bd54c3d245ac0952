#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// On a camera: draws the post-effect controller's effects there too, one follower per effect in
// the controller's order, each switched with its effect.
class PostFXStackMirror : public engine::Behaviour {
 public:
  void Start() override;

  // Adds and binds a follower for every effect of the controller.
  void CopyEffects();
  // Destroys, at once, every follower on the component's object.
  static void RemoveEffects(engine::Component* component);
  void RefreshController();

  engine::Camera* MirroredCamera() const { return camera_.Get(); }

  static void RegisterType(engine::TypeBuilder<PostFXStackMirror>& t);

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace cindral
