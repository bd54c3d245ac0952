/*
 * Looks up a key, fills its markers from a list of arguments and shows the result through the base
 * text. The setters and the language event all end in Refresh, which rebuilds the text from the
 * stored key, arguments and case. Each lifecycle override calls its base first, since this class
 * is itself the text component.
 */
#include "game/frontend/LocalizedLabel.h"

#include "engine/base/StringUtil.h"
#include "engine/base/TextCase.h"
#include "game/frontend/Localization.h"

namespace cindral {

void LocalizedLabel::Awake() {
  engine::Text::Awake();
  language_changed_ = Localization::LanguageChanged().Add(this, &LocalizedLabel::OnLanguageChanged);
}

void LocalizedLabel::Start() {
  engine::Text::Start();
  started_ = true;
  Refresh();
}

void LocalizedLabel::OnEnable() {
  engine::Text::OnEnable();
  // Start does the first refresh, so enabling before it changes nothing.
  if (started_) Refresh();
}

void LocalizedLabel::OnDestroy() {
  engine::Text::OnDestroy();
  language_changed_.Reset();
}

void LocalizedLabel::SetKey(const std::string& key) {
  if (key == key_) return;
  key_ = key;
  Refresh();
}

void LocalizedLabel::SetUpperCase(bool upper_case) {
  if (upper_case == upper_case_) return;
  upper_case_ = upper_case;
  Refresh();
}

void LocalizedLabel::SetArguments(std::vector<std::string> arguments) {
  arguments_ = std::move(arguments);
  Refresh();
}

void LocalizedLabel::SetArgument(const std::string& argument) { SetArguments({argument}); }

std::string LocalizedLabel::ReplaceFirst(const std::string& text, const std::string& search,
                                         const std::string& replacement) {
  size_t at = text.find(search);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + replacement + text.substr(at + search.size());
}

void LocalizedLabel::Refresh() {
  std::string text = Localization::Get(key_);
  for (const std::string& argument : arguments_) {
    // Surplus arguments are dropped once no marker is left; with too few, the remaining markers
    // stay visible.
    if (text.find(kArgumentMarker) == std::string::npos) break;
    text = ReplaceFirst(text, kArgumentMarker, argument);
  }
  // Runs after the filling, so arguments are upper-cased too: "{} of {}" with "one" gives "ONE OF
  // {}".
  if (upper_case_) text = engine::ToUpperUtf8(text);
  engine::Text::SetText(text);
}

void LocalizedLabel::RegisterType(engine::TypeBuilder<LocalizedLabel>& t) {
  t.Base<engine::Text>()
      .Field("key", &LocalizedLabel::key_)
      .Field("upperCase", &LocalizedLabel::upper_case_)
      .Field("arguments", &LocalizedLabel::arguments_);
}

}  // namespace cindral
