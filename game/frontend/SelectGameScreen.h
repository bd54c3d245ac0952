#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextBase.h"

namespace cindral {

// The current slot's start panel: its name, and a play button labelled continue or new game.
// Its first showing in a scene fades in more slowly than the menu's other panels.
class SelectGameScreen : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultNewGameKey = "SelectGame_NewGame";
  static constexpr const char* kDefaultContinueKey = "SelectGame_Continue";

  void Show();
  // Replaces seconds with the first showing's fade time while it is the first showing.
  void GetFadeTime(float& seconds) const;

  int ShowCount() const { return show_count_; }
  void SetLabelObject(engine::GameObject* object) { label_object_ = object; }
  void SetSlotNameText(engine::TextBase* text) { slot_name_text_ = text; }
  void SetShowBehaviours(engine::Behaviour* first, engine::Behaviour* later);

  static void RegisterType(engine::TypeBuilder<SelectGameScreen>& t);

 private:
  engine::Ref<engine::GameObject> label_object_;
  engine::Ref<engine::TextBase> slot_name_text_;
  float first_show_fade_time_ = 1.0f;
  engine::Ref<engine::Behaviour> first_show_behaviour_;
  engine::Ref<engine::Behaviour> later_show_behaviour_;
  engine::Ref<engine::GameObject> hidden_object_;
  std::string new_game_key_ = kDefaultNewGameKey;
  std::string continue_key_ = kDefaultContinueKey;
  int show_count_ = 0;
};

}  // namespace cindral
