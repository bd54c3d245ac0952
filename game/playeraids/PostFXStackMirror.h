#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// On a camera: draws the post-effect controller's effects there too, one follower per effect in
// the controller's order, each switched with its effect. The controller is refreshed at start
// and whenever the eyepiece is switched, since what it sets depends on the eyepiece.
class PostFXStackMirror : public engine::Behaviour {
 public:
  void Start() override;
  // Refreshes the controller in the frame the eyepiece went on or off, before the render.
  void LateUpdate() override;

  // Adds and binds a follower for every effect of the controller.
  void CopyEffects();
  // Destroys, at once, every follower on the component's object.
  static void RemoveEffects(engine::Component* component);
  void RefreshController();

  engine::Camera* MirroredCamera() const { return camera_.Get(); }

  static void RegisterType(engine::TypeBuilder<PostFXStackMirror>& t);

 private:
  static bool EyepieceOn();

  engine::Ref<engine::Camera> camera_;
  bool eyepiece_on_ = false;
};

}  // namespace cindral
