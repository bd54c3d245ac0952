#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TextBase;

// A single-line text field of the text kit. While active (after ActivateInputField, or a tap
// on it) it takes the frame's typed text, up to its character limit (0: none), backspace
// removing the last character; the return key submits (OnSubmit, then OnEndEdit) and ends the
// edit, escape ends it with the text it had when activated. Only the return key submits:
// deactivating, or a line break in typed text, does not. The text shows in its text component.
class TextInputField : public Behaviour, public IPointerClickHandler {
 public:
  struct TextArgs {
    std::string text;
  };

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; raises OnValueChanged when it changes.
  void SetText(const std::string& text);
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  TextBase* TextComponent() const { return text_component_.Get(); }
  void SetTextComponent(TextBase* text) { text_component_ = text; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }

  bool IsFocused() const { return focused_; }
  // Starts editing and opens the on-screen keyboard.
  void ActivateInputField();
  // Ends editing (OnEndEdit) without submitting.
  void DeactivateInputField();
  void Select() { ActivateInputField(); }

  Event<TextArgs> OnValueChanged;
  Event<TextArgs> OnEndEdit;
  Event<TextArgs> OnSubmit;

  void Update() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

  static void RegisterType(TypeBuilder<TextInputField>& t);

 private:
  void ShowText();
  void EndEdit();

  std::string text_;
  int character_limit_ = 0;
  Ref<TextBase> text_component_;
  bool interactable_ = true;
  bool focused_ = false;
  std::string text_on_activation_;
};

}  // namespace engine
