/*
 * Runs the editing of a single-line field: activation remembers the current text and opens the
 * keyboard, and Update then applies each frame's typed characters and ending keys while the field
 * is focused. Text changes go through SetText, which applies the limit, refreshes the shown text
 * and raises OnValueChanged. An edit ends through EndEdit, except on the return key, where Update
 * does the closing steps itself so that OnSubmit comes first.
 */
#include "engine/text/TextInputField.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardState.h"
#include "engine/text/TextBase.h"
#include "engine/text/TextSystem.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// The text cut to at most limit code points (0: no limit).
std::string Limited(const std::string& text, int limit) {
  if (limit <= 0) return text;
  // The cut counts code points, so a multi-byte character is never split.
  std::u32string chars = DecodeUtf8(text);
  if (static_cast<int>(chars.size()) <= limit) return text;
  std::string out;
  for (int i = 0; i < limit; ++i) AppendUtf8(out, chars[i]);
  return out;
}

}  // namespace

void TextInputField::SetText(const std::string& text) {
  std::string limited = Limited(text, character_limit_);
  // Compared after the cut, so a text that differs only beyond the limit raises no event.
  if (limited == text_) return;
  text_ = limited;
  ShowText();
  OnValueChanged.Invoke(this, TextArgs{text_});
}

void TextInputField::SetCharacterLimit(int limit) {
  if (limit < 0) {
    Log::Error(Str("Input field character limit ", limit, " refused; 0 means none"), this);
    return;
  }
  character_limit_ = limit;
  // Applies the new limit at once: lowering it to 3 turns "abcd" into "abc" and raises
  // OnValueChanged.
  SetText(text_);
}

void TextInputField::ShowText() {
  if (TextBase* shown = text_component_.Get()) shown->SetText(text_);
}

void TextInputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !interactable_ || !CanvasGroup::AllowsInteraction(GetGameObject()))
    return;
  // Activating again during an edit keeps the first remembered text, so escape still undoes the
  // whole edit.
  if (!focused_) text_on_activation_ = text_;
  focused_ = true;
  TouchScreenKeyboard::Open(text_);
}

void TextInputField::DeactivateInputField() {
  if (focused_) EndEdit();
}

void TextInputField::EndEdit() {
  // Cleared before the event, so a handler that deactivates or disables the field does not end the
  // edit twice.
  focused_ = false;
  if (TextSystem* system = TextSystem::Current()) system->CloseKeyboard();
  OnEndEdit.Invoke(this, TextArgs{text_});
}

void TextInputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void TextInputField::OnDisable() {
  if (focused_) EndEdit();
}

void TextInputField::Update() {
  if (!focused_) return;
  // Escape is handled before the typed text, so characters typed in the same frame are dropped.
  if (Input::GetKeyDown(KeyCode::kEscape)) {
    SetText(text_on_activation_);
    EndEdit();
    return;
  }
  std::string typed = Input::InputString();
  if (!typed.empty()) {
    std::u32string chars = DecodeUtf8(text_);
    for (char32_t c : DecodeUtf8(typed)) {
      if (c == U'\b') {
        if (!chars.empty()) chars.pop_back();
      } else if (c >= 0x20 && c != 0x7F) {  // line breaks and other controls are not text
        // Checked for each character, so a backspace earlier in the same input makes room for a
        // later one.
        if (character_limit_ == 0 || static_cast<int>(chars.size()) < character_limit_)
          chars.push_back(c);
      }
    }
    std::string edited;
    for (char32_t c : chars) AppendUtf8(edited, c);
    // The frame's input is applied as one change, raising OnValueChanged at most once.
    SetText(edited);
  }
  // Tested after the typed text is applied, so characters arriving in the same frame as the return
  // key are submitted too.
  if (Input::GetKeyDown(KeyCode::kReturn) || Input::GetKeyDown(KeyCode::kKeypadEnter)) {
    // A handler may destroy the field: the edit ends first, from a copy of the text.
    std::string submitted = text_;
    // With the focus already cleared, a handler that disables or destroys the field does not make
    // OnDisable raise OnEndEdit before this method does.
    focused_ = false;
    OnSubmit.Invoke(this, TextArgs{submitted});
    if (TextSystem* system = TextSystem::Current()) system->CloseKeyboard();
    if (!IsDestroyed()) OnEndEdit.Invoke(this, TextArgs{submitted});
  }
}

void TextInputField::RegisterType(TypeBuilder<TextInputField>& t) {
  t.Base<Behaviour>()
      .Field("text", &TextInputField::text_)
      .Field("characterLimit", &TextInputField::character_limit_)
      .Field("textComponent", &TextInputField::text_component_)
      .Field("interactable", &TextInputField::interactable_);
}

}  // namespace engine
