#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextBase.h"
#include "engine/text/TextInputField.h"

namespace cindral {

class MainMenu;

// The front end's name entry for a new slot: typing goes straight into its field (the
// on-screen keyboard shows no line of its own); the menu decides whether the name is taken.
// The keyboard's return key confirms, as the confirm button does.
class CreateSlotScreen : public engine::Behaviour {
 public:
  void Show(MainMenu* menu);
  void OnDisable() override;
  // The typed name without surrounding blanks; without a field, the name an unnamed slot
  // record carries, which the menu refuses.
  std::string GetEnteredName() const;
  void Confirm();

  void SetInputObject(engine::GameObject* object) { input_object_ = object; }
  engine::TextInputField* Input() const { return input_.Get(); }

  static void RegisterType(engine::TypeBuilder<CreateSlotScreen>& t);

 private:
  engine::Ref<engine::GameObject> input_object_;
  engine::Ref<engine::TextInputField> input_;
  engine::Ref<MainMenu> menu_;
  engine::ScopedSubscription submitted_;
};

}  // namespace cindral
