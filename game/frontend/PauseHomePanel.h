#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The root panel of the pause menu: showing it swaps one object for another.
class PauseHomePanel : public engine::Behaviour {
 public:
  void Show();
  void SetObjects(engine::GameObject* hidden, engine::GameObject* shown);

  static void RegisterType(engine::TypeBuilder<PauseHomePanel>& t);

 private:
  engine::Ref<engine::GameObject> hidden_object_;
  engine::Ref<engine::GameObject> shown_object_;
};

}  // namespace cindral
