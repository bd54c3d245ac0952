#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The front end's slot options screen: its only logic is the Game Center entry, shown while
// the player is signed in, and the buttons that open the achievements view.
class SlotOptionsScreen : public engine::Behaviour {
 public:
  // Called by the main menu when it enters this screen.
  void Show();
  void OnAchievementsButton();
  void OnAchievementsButtonAlt();

  void SetHideOnShow(engine::GameObject* object) { hide_on_show_ = object; }
  void SetGameCenterEntry(engine::GameObject* object) { game_center_entry_ = object; }

  static void RegisterType(engine::TypeBuilder<SlotOptionsScreen>& t);

 private:
  engine::Ref<engine::GameObject> hide_on_show_;
  engine::Ref<engine::GameObject> game_center_entry_;
};

}  // namespace cindral
