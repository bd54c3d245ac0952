#pragma once

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The credits roll: once its animation has stopped it sends its end message to the object that
// leaves the panel, every frame until the panel is deactivated.
class Credits : public engine::Behaviour {
 public:
  static constexpr const char* kEndMessage = "OnCreditsFinished";

  void Show();
  void Skip();
  void Update() override;

  void SetObjects(engine::GameObject* animated, engine::GameObject* message_target);

  static void RegisterType(engine::TypeBuilder<Credits>& t);

 private:
  void SendEnd();

  engine::Ref<engine::GameObject> animated_object_;
  engine::Ref<engine::GameObject> message_target_;
  engine::Ref<engine::Animation> roll_animation_;
};

}  // namespace cindral
