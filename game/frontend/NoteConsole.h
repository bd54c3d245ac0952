#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextBase.h"
#include "engine/text/TextInputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace cindral {

// Appends each line submitted in its input field, with the local time, to a scrolling text.
class NoteConsole : public engine::Behaviour {
 public:
  void SetParts(engine::TextInputField* input, engine::TextBase* log_text,
                engine::ScrollRect* scroll);
  // Writes "[hh:mm:ss] text" as a new line, even for an empty text.
  void OnSubmit(const std::string& text);

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType(engine::TypeBuilder<NoteConsole>& t);

 private:
  engine::Ref<engine::TextInputField> input_;
  engine::Ref<engine::TextBase> log_text_;
  engine::Ref<engine::ScrollRect> scroll_;
  engine::ScopedSubscription submitted_;
};

}  // namespace cindral
