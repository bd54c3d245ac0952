#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The in-game pause screen. Showing it pauses the game through the pause manager; the screen's
// panels and options come with the front-end work.
class PauseScreen : public engine::Behaviour {
 public:
  void Show();
  void Hide();
  bool IsShowing() const { return showing_; }

  static void RegisterType(engine::TypeBuilder<PauseScreen>& t);

 private:
  engine::Ref<engine::GameObject> panel_;
  bool showing_ = false;
};

}  // namespace cindral
