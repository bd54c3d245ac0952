/*
 * Lays downloaded text corrections over the current language table. Start subscribes to language
 * switches and store updates, applies the cached document if there is one, then asks the server
 * for a newer one; both events lead back to Apply.
 */
#include "game/frontend/RemoteTextOverrides.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/frontend/Localization.h"

namespace cindral {

void RemoteTextOverrides::Start() {
  language_changed_ =
      Localization::LanguageChanged().Add(this, [this](engine::Object*, const auto&) { Apply(); });
  store_ = std::make_unique<XmlDataStore<TextOverridesDocument>>(TextOverridesDocument{});
  // Name and address must be set before Load and RequestUpdate use the store.
  store_->SetName(kOverridesName);
  store_->SetBaseUrl(base_url_);
  data_updated_ = store_->DataUpdated.Add(this, [this](engine::Object*, const auto&) { Apply(); });
  if (store_->Load()) Apply();
  store_->RequestUpdate();
}

void RemoteTextOverrides::OnDestroy() {
  language_changed_ = engine::ScopedSubscription();
  // Released before the store, because the event it is subscribed to is a member of the store.
  data_updated_ = engine::ScopedSubscription();
  store_.reset();
}

void RemoteTextOverrides::Apply() {
  // A language switch can arrive while the store holds no document yet.
  const TextOverridesDocument* document = store_ ? store_->Data() : nullptr;
  if (document == nullptr || document->languages.empty()) return;
  if (int language_less = document->LanguageLessCount(); language_less > 0) {
    engine::Log::Info(engine::Str(language_less,
                                  " text override entries name no language; none of the "
                                  "document's overrides apply"),
                      this);
    return;
  }
  const LanguageOverrides* entry = document->ForLanguage(Localization::CurrentLanguage());
  if (entry == nullptr) return;
  for (const TextOverride& pair : entry->texts)
    Localization::SetOverride(entry->language, pair.key, pair.text);
}

void RemoteTextOverrides::RegisterType(engine::TypeBuilder<RemoteTextOverrides>& t) {
  t.Base<engine::Behaviour>()
      .Field("baseUrl", &RemoteTextOverrides::base_url_)
      .Message("Apply", &RemoteTextOverrides::Apply);
}

}  // namespace cindral
