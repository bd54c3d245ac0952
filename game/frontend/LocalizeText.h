#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextBase.h"
#include "engine/ui/Text.h"
#include "game/frontend/FormatArguments.h"

namespace cindral {

// Shows the text of a key on the UI text or the text-kit text of its object, refreshed when
// it starts, when it is enabled again and when the language changes. Arguments come from a bag
// or from one object (the authored source, when it is a LocalizationFormatSource).
class LocalizeText : public engine::Behaviour {
 public:
  // Stores the key and refreshes; an equal key does nothing (new arguments show at the next
  // refresh).
  void SetKey(const std::string& key);
  const std::string& Key() const { return key_; }
  bool UpperCase() const { return upper_case_; }
  // Refreshes when the value changes.
  void SetUpperCase(bool upper_case);

  void SetKeyWithArguments(const std::string& key, const FormatArguments& arguments);
  // The object is passed under the name of its type.
  void SetKeyWithObject(const std::string& key, engine::Object* object);
  void SetKeyWithNamedObject(const std::string& key, const std::string& name,
                             engine::Object* object);

  // The shown text; none without a text component.
  std::optional<std::string> Text();
  // Writes to the UI text, else the text-kit text, else nowhere.
  void SetText(const std::string& text);
  // The colour of a text component found by an earlier text access; opaque black before.
  engine::Color Color() const;
  void SetColor(const engine::Color& color);

  void Refresh();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<LocalizeText>& t);

 private:
  void FindTexts();
  void OnLanguageChanged(engine::Object*, const engine::EventArgs&) { Refresh(); }

  engine::Ref<engine::Object> source_;
  std::string key_;
  bool upper_case_ = false;
  std::optional<FormatArguments> arguments_;
  engine::Ref<engine::Object> argument_object_;
  bool has_argument_object_ = false;
  std::string argument_name_;
  engine::Ref<engine::Text> ui_text_;
  engine::Ref<engine::TextBase> kit_text_;
  bool started_ = false;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
