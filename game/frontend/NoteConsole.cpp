/*
 * Turns each submit of the input field into a stamped line at the end of the log text, through a
 * subscription that OnEnable takes and OnDisable drops.
 */
#include "game/frontend/NoteConsole.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/DateTime.h"

namespace cindral {

void NoteConsole::SetParts(engine::TextInputField* input, engine::TextBase* log_text,
                           engine::ScrollRect* scroll) {
  // The subscription belongs to the old field, so it is dropped before input_ changes and taken
  // again on the new one; a disabled console waits for OnEnable.
  bool listening = IsActiveAndEnabled();
  if (listening) OnDisable();
  input_ = input;
  log_text_ = log_text;
  scroll_ = scroll;
  if (listening) OnEnable();
}

void NoteConsole::OnEnable() {
  if (!input_) {
    engine::Log::Error("NoteConsole: no input field; nothing is noted", this);
    return;
  }
  submitted_ = input_->OnSubmit.Add(
      this, [this](engine::Object*, const engine::TextInputField::TextArgs& args) {
        OnSubmit(args.text);
      });
}

void NoteConsole::OnDisable() { submitted_.Reset(); }

void NoteConsole::OnSubmit(const std::string& text) {
  if (input_) input_->SetText("");
  if (!log_text_) {
    engine::Log::Error("NoteConsole: no log text to write to", this);
    return;
  }
  engine::DateTime now = engine::DateTime::Now();
  // A time such as 09:05:07 takes 8 characters and the terminator, so 16 bytes suffice.
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", now.Hour(), now.Minute(), now.Second());
  log_text_->SetText(log_text_->GetText() + "[" + stamp + "] " + text + "\n");
  if (input_) input_->ActivateInputField();
  // Zero is the bottom of the scroll range, where the new line stands.
  if (scroll_) scroll_->SetVerticalNormalizedPosition(0.0f);
}

void NoteConsole::RegisterType(engine::TypeBuilder<NoteConsole>& t) {
  t.Base<engine::Behaviour>()
      .Field("input", &NoteConsole::input_)
      .Field("logText", &NoteConsole::log_text_)
      .Field("scroll", &NoteConsole::scroll_);
}

}  // namespace cindral
