#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/frontend/TextOverridesDocument.h"
#include "game/frontend/XmlDataStore.h"

namespace cindral {

// Texts corrected or added after release: a signed document on the server lists (key, text)
// pairs per language, cached in an XmlDataStore so the last accepted copy applies at every
// start, offline too, and refreshed once a start. The pairs of the current language are
// written into the current table (Localization::SetOverride) at start, after every language
// switch and after every accepted update; they last until the next switch re-reads the table.
class RemoteTextOverrides : public engine::Behaviour {
 public:
  static constexpr const char* kOverridesName = "TextOverrides";
  static constexpr const char* kDefaultBaseUrl = "https://content.example.com/cindral/texts/";

  void Start() override;
  void OnDestroy() override;

  // Writes the current language's pairs into the current table, in document order (a later
  // pair of a key wins). A document with any entry that names no language applies nothing.
  void Apply();

  // The server folder of the documents; read at Start.
  void SetBaseUrl(std::string url) { base_url_ = std::move(url); }
  // Null before Start.
  const XmlDataStore<TextOverridesDocument>* Store() const { return store_.get(); }

  static void RegisterType(engine::TypeBuilder<RemoteTextOverrides>& t);

 private:
  std::unique_ptr<XmlDataStore<TextOverridesDocument>> store_;
  std::string base_url_ = kDefaultBaseUrl;
  // Released with the component, so no handler outlives it.
  engine::ScopedSubscription language_changed_;
  engine::ScopedSubscription data_updated_;
};

}  // namespace cindral
