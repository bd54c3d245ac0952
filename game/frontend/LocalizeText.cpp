/*
 * Turns a key into shown text: Refresh looks the key up, applies upper case and hands the result
 * to SetText, which writes to the text component that FindTexts has cached. The setters store
 * their value first and then refresh, so a label can show its key even before Start. Arguments
 * take one of two exclusive forms, a bag or a named object, and storing one drops the other. Awake
 * subscribes to language changes and OnDestroy ends the subscription.
 */
#include "game/frontend/LocalizeText.h"

#include "engine/base/StringUtil.h"
#include "engine/base/TextCase.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationFormatSource.h"

namespace cindral {

void LocalizeText::Awake() {
  language_changed_ = Localization::LanguageChanged().Add(this, &LocalizeText::OnLanguageChanged);
  engine::Object* source = source_.Get();
  // A source of another type is ignored, and the key is then looked up without an object.
  if (source != nullptr && dynamic_cast<LocalizationFormatSource*>(source) != nullptr) {
    argument_object_ = source;
    has_argument_object_ = true;
    argument_name_ = source->TypeName();
    arguments_.reset();
  }
}

void LocalizeText::Start() {
  started_ = true;
  Refresh();
}

void LocalizeText::OnEnable() {
  // Before Start there is nothing to do here, because Start refreshes by itself.
  if (started_) Refresh();
}

void LocalizeText::OnDestroy() { language_changed_.Reset(); }

void LocalizeText::SetKey(const std::string& key) {
  if (key == key_) return;
  key_ = key;
  Refresh();
}

void LocalizeText::SetUpperCase(bool upper_case) {
  if (upper_case == upper_case_) return;
  upper_case_ = upper_case;
  Refresh();
}

void LocalizeText::SetKeyWithArguments(const std::string& key, const FormatArguments& arguments) {
  // The arguments are stored before SetKey, which refreshes synchronously and would otherwise
  // format with the old ones.
  arguments_ = arguments;
  argument_object_.Reset();
  has_argument_object_ = false;
  SetKey(key);
}

void LocalizeText::SetKeyWithObject(const std::string& key, engine::Object* object) {
  SetKeyWithNamedObject(key, object != nullptr ? object->TypeName() : std::string(), object);
}

void LocalizeText::SetKeyWithNamedObject(const std::string& key, const std::string& name,
                                         engine::Object* object) {
  arguments_.reset();
  argument_object_ = object;
  // Set even for a null object: the flag, not the reference, decides in Refresh which lookup runs.
  has_argument_object_ = true;
  argument_name_ = name;
  SetKey(key);
}

void LocalizeText::Refresh() {
  std::string text = has_argument_object_
                         ? Localization::GetWithObject(key_, argument_name_, argument_object_.Get())
                         : Localization::Get(key_, arguments_ ? &*arguments_ : nullptr);
  if (upper_case_) text = engine::ToUpperUtf8(text);
  SetText(text);
}

void LocalizeText::FindTexts() {
  // The search ends for good once either kind is found. Until then each text access searches
  // again, so a text component added later is still picked up.
  if (ui_text_ || kit_text_) return;
  ui_text_ = GetComponent<engine::Text>();
  kit_text_ = GetComponent<engine::TextBase>();
}

std::optional<std::string> LocalizeText::Text() {
  FindTexts();
  if (engine::Text* text = ui_text_.Get()) return text->GetText();
  if (engine::TextBase* text = kit_text_.Get()) return text->GetText();
  return std::nullopt;
}

void LocalizeText::SetText(const std::string& text) {
  FindTexts();
  if (engine::Text* ui = ui_text_.Get()) {
    ui->SetText(text);
  } else if (engine::TextBase* kit = kit_text_.Get()) {
    kit->SetText(text);
  }
}

engine::Color LocalizeText::Color() const {
  // Being const, this cannot call FindTexts and relies on what an earlier text access cached.
  if (const engine::Text* ui = ui_text_.Get()) return ui->Color();
  if (const engine::TextBase* kit = kit_text_.Get()) return kit->Color();
  return engine::Color::Black();
}

void LocalizeText::SetColor(const engine::Color& color) {
  if (engine::Text* ui = ui_text_.Get()) {
    ui->SetColor(color);
  } else if (engine::TextBase* kit = kit_text_.Get()) {
    kit->SetColor(color);
  }
}

void LocalizeText::RegisterType(engine::TypeBuilder<LocalizeText>& t) {
  t.Base<engine::Behaviour>()
      .Field("source", &LocalizeText::source_)
      .Field("key", &LocalizeText::key_)
      .Field("upperCase", &LocalizeText::upper_case_);
}

}  // namespace cindral
