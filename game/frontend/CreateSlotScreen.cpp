/*
 * Opens the name entry and passes a confirmation on to the menu. Show has to come first: it stores
 * the menu, finds the text field on the configured object and subscribes to its submit event. Both
 * submitting the field and the Confirm message end in Confirm, and the name itself is read through
 * GetEnteredName.
 */
#include "game/frontend/CreateSlotScreen.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "game/frontend/MainMenu.h"
#include "game/save/SaveSlotInfo.h"

namespace cindral {

void CreateSlotScreen::Show(MainMenu* menu) {
  engine::TouchScreenKeyboard::SetHideInput(true);
  menu_ = menu;
  GetGameObject()->SetActive(true);
  engine::GameObject* object = input_object_.Get();
  input_ = object != nullptr ? object->GetComponent<engine::TextInputField>() : nullptr;
  if (engine::TextInputField* input = input_.Get()) {
    // Clears whatever was typed the last time the screen was shown.
    input->SetText("");
    input->Select();
    submitted_ = input->OnSubmit.Add(
        this, [this](engine::Object*, const engine::TextInputField::TextArgs&) { Confirm(); });
  } else {
    engine::Log::Error("CreateSlotScreen: no name field to type into", this);
  }
}

// Drops the submit handler with the screen; activating the object again without Show does not
// bring it back.
void CreateSlotScreen::OnDisable() { submitted_.Reset(); }

std::string CreateSlotScreen::GetEnteredName() const {
  const engine::TextInputField* input = input_.Get();
  if (input == nullptr) return SaveSlotInfo::kDefaultName;
  return engine::Trim(input->GetText());
}

void CreateSlotScreen::Confirm() {
  if (MainMenu* menu = menu_.Get()) {
    menu->ConfirmCreateSlot();
  } else {
    engine::Log::Error("CreateSlotScreen: confirmed with no menu to create the slot", this);
  }
}

void CreateSlotScreen::RegisterType(engine::TypeBuilder<CreateSlotScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("inputObject", &CreateSlotScreen::input_object_)
      .Message("Confirm", &CreateSlotScreen::Confirm);
}

}  // namespace cindral
