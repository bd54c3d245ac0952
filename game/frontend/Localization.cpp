/*
 * Turns text keys into display text in the current language. The state belongs to the World and is
 * set up by the first lookup, which loads the table list, chooses a language and parses its table.
 * A lookup then finds an entry and, where it has placeholders, joins its literal text with what
 * the format methods return for the target objects. Changing the language replaces the parsed
 * table and then raises the change event.
 */
#include "game/frontend/Localization.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/World.h"
#include "game/core/LanguageTable.h"
#include "game/frontend/LocalizationFormatMethods.h"
#include "game/frontend/StringTable.h"
#include "game/platform/StringBuilderPool.h"

namespace cindral {

namespace {

using engine::Log;
using engine::Str;

struct Language {
  std::string code;
  engine::Ref<engine::TextAsset> asset;
};

// One per World, so a new World starts with no tables loaded and chooses its language again.
struct LocalizationState : engine::WorldModule {
  std::vector<Language> tables;
  bool tables_loaded = false;
  // Shared so that a lookup in progress keeps its table when a format method switches the
  // language or writes an override.
  std::shared_ptr<StringTable> current_table = std::make_shared<StringTable>();
  std::string current;
  bool initialised = false;
  engine::Event<engine::EventArgs> changed;
  engine::Ref<engine::Object> global_format_object;
  std::string global_format_type;
  StringBuilderPool pool{500, 3};
};

LocalizationState* State() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<LocalizationState>() : nullptr;
}

std::string TablePath(const std::string& code) {
  return Str(Localization::kTableFolder, "/", code);
}

// Rebuilds only the list of languages; the parsed current table stays until the next SetLanguage.
void LoadTables(LocalizationState& state) {
  state.tables.clear();
  for (engine::TextAsset* asset :
       engine::Resources::LoadAll<engine::TextAsset>(Localization::kTableFolder)) {
    state.tables.push_back({asset->Name(), asset});
  }
  // Set even when nothing was found, so SetLanguage does not search the folder and warn again each
  // time.
  state.tables_loaded = true;
  if (state.tables.empty()) {
    Log::Warning(Str("Localization: no string tables in the resource folder '",
                     Localization::kTableFolder, "'; texts show their keys"));
  }
}

// The table's resource, loaded again when it was unloaded since.
engine::TextAsset* TableAsset(Language& language) {
  if (!language.asset) {
    language.asset = engine::Resources::Load<engine::TextAsset>(TablePath(language.code));
  }
  return language.asset.Get();
}

void EnsureInitialised(LocalizationState& state) {
  if (!state.initialised) Localization::Initialise();
}

// A stored preference counts only if a table has that code. Otherwise the first language record
// that lists the device's language wins, and with no match the default language.
void ChooseLanguage(LocalizationState& state) {
  const char* key = Localization::kLanguagePreferenceKey;
  if (engine::PlayerPrefs::HasKey(key)) {
    std::string stored = engine::PlayerPrefs::GetString(key);
    for (const Language& language : state.tables) {
      if (language.code == stored) {
        Localization::SetLanguage(stored);
        return;
      }
    }
  }
  std::string code = Localization::kDefaultLanguage;
  LanguageTable languages;
  engine::SystemLanguage device = engine::Application::SystemLanguage();
  for (const LanguageRecord& record : languages.Languages()) {
    const auto& selects = record.system_languages;
    if (std::find(selects.begin(), selects.end(), device) != selects.end()) {
      code = record.code;
      break;
    }
  }
  engine::PlayerPrefs::SetString(key, code);
  Localization::SetLanguage(code);
}

// The global object answers for placeholders whose argument equals its type name, ahead of an
// argument of the same name. A lookup without arguments gives null silently; one whose arguments
// lack the name warns.
engine::Object* ResolveTarget(const LocalizationState& state, const Placeholder& placeholder,
                              const FormatArguments* arguments) {
  if (engine::Object* global = state.global_format_object.Get();
      global != nullptr && placeholder.argument == state.global_format_type) {
    return global;
  }
  if (arguments == nullptr) return nullptr;
  engine::Object* target = nullptr;
  if (!arguments->TryGet(placeholder.argument, target)) {
    Log::Warning(Str("Localization: no argument named '", placeholder.argument,
                     "' for a placeholder; it stays empty"));
    return nullptr;
  }
  return target;
}

// The entry's text holds only the literal parts; each placeholder says how much literal text comes
// before it. With the text "Hello !" and one placeholder of literal length 6, "Hello " is
// appended, then the value, then the remaining "!".
void Format(LocalizationState& state, const TextEntry& entry, const FormatArguments* arguments,
            std::string& out) {
  StringBuilderPool::Lease builder(state.pool);
  const auto& methods = LocalizationFormatMethods::Global();
  size_t position = 0;
  for (const Placeholder& placeholder : entry.placeholders) {
    size_t length = static_cast<size_t>(std::max(placeholder.literal_length, 0));
    if (length > 0) builder->append(entry.text, position, length);
    // A placeholder without a target or a result adds nothing, but the position below still moves
    // on, so the later literal text stays in place.
    if (engine::Object* target = ResolveTarget(state, placeholder, arguments)) {
      std::optional<std::string> text =
          placeholder.has_index
              ? methods.InvokeIndexed(*target, placeholder.member, placeholder.index, arguments)
              : methods.Invoke(*target, placeholder.member, arguments);
      if (text) builder->append(*text);
    }
    position += length;
  }
  if (position < entry.text.size()) builder->append(entry.text, position);
  out.assign(*builder);
}

}  // namespace

void Localization::Initialise() {
  LocalizationState* state = State();
  if (state == nullptr || state->initialised) return;
  LoadTables(*state);
  // Set first: a choice that fails does not start a second initialisation.
  state->initialised = true;
  ChooseLanguage(*state);
}

void Localization::GetInto(std::string_view key, std::string& out,
                           const FormatArguments* arguments) {
  LocalizationState* state = State();
  if (key.empty()) {
    out.clear();
    return;
  }
  if (state == nullptr) {
    Log::Warning(Str("Localization: no text for the key '", key, "'"));
    out.assign(key);
    return;
  }
  EnsureInitialised(*state);
  // Holding this pointer keeps the entry valid while format methods run, and raises the use count
  // that SetOverride checks.
  std::shared_ptr<StringTable> table = state->current_table;
  const TextEntry* entry = table->Find(key);
  // Declared out here because the entry pointer may refer to it until Format returns.
  TextEntry parsed_key;
  if (entry == nullptr) {
    Log::Warning(Str("Localization: no text for the key '", key, "'"));
    // Without arguments an unknown key is shown as it is; with them the key itself is parsed as a
    // text, so its placeholders are still filled.
    if (arguments == nullptr) {
      out.assign(key);
      return;
    }
    parsed_key = StringTable::ParseEntry(key, state->pool);
    entry = &parsed_key;
  }
  if (!entry->HasPlaceholders()) {
    out.assign(entry->text);
    return;
  }
  Format(*state, *entry, arguments, out);
}

std::string Localization::Get(const std::string& key, const FormatArguments* arguments) {
  std::string text;
  GetInto(key, text, arguments);
  return text;
}

std::string Localization::GetWithObject(const std::string& key, const std::string& name,
                                        engine::Object* object) {
  FormatArguments arguments;
  arguments.Set(name, object);
  return Get(key, &arguments);
}

bool Localization::Has(const std::string& key) {
  LocalizationState* state = State();
  if (state == nullptr) return false;
  EnsureInitialised(*state);
  return state->current_table->Find(key) != nullptr;
}

std::string Localization::CurrentLanguage() {
  LocalizationState* state = State();
  if (state == nullptr) return kDefaultLanguage;
  EnsureInitialised(*state);
  return state->current;
}

void Localization::SetLanguage(const std::string& code) {
  LocalizationState* state = State();
  if (state == nullptr) {
    Log::Warning(Str("Localization: no World to switch to the language '", code, "'"));
    return;
  }
  if (!state->tables_loaded) LoadTables(*state);
  state->initialised = true;  // an explicit choice replaces the automatic one
  // Stores the code asked for, even if the fallback below ends up using another language.
  engine::PlayerPrefs::SetString(kLanguagePreferenceKey, code);
  if (state->tables.empty()) {
    state->current = code;
    state->current_table = std::make_shared<StringTable>();
    state->changed.Invoke(nullptr);
    return;
  }
  Language* chosen = nullptr;
  for (Language& language : state->tables) {
    if (language.code == code) {
      chosen = &language;
      break;
    }
  }
  // A code with no table, or whose asset does not load, falls back to the first table in the list.
  if (chosen == nullptr || TableAsset(*chosen) == nullptr) chosen = &state->tables.front();
  state->current = chosen->code;
  // Fetched again because the fallback may have changed the choice, and the first table may fail
  // to load too.
  const engine::TextAsset* asset = TableAsset(*chosen);
  if (asset == nullptr) {
    Log::Error(Str("Localization: the string table '", chosen->code,
                   "' cannot be loaded; texts show their keys"));
    state->current_table = std::make_shared<StringTable>();
  } else {
    state->current_table =
        std::make_shared<StringTable>(StringTable::Parse(asset->Text(), state->pool, chosen->code));
  }
  // Raised after the new table is in place, so listeners that look texts up get the new language.
  state->changed.Invoke(nullptr);
}

// Applies to the current language only and does not initialise. The change lives in the parsed
// table, so the next SetLanguage drops it, even for the same language.
void Localization::SetOverride(const std::string& language, const std::string& key,
                               const std::string& value) {
  LocalizationState* state = State();
  if (state == nullptr || language != state->current) return;
  // Copy on write while a lookup still reads the table.
  if (state->current_table.use_count() > 1) {
    state->current_table = std::make_shared<StringTable>(*state->current_table);
  }
  state->current_table->Set(key, StringTable::ParseEntry(value, state->pool));
}

void Localization::SetGlobalFormatObject(engine::Object* object) {
  LocalizationState* state = State();
  if (state == nullptr) return;
  if (object == nullptr) {
    Log::Warning("Localization: no global format object given; the earlier one stays");
    return;
  }
  state->global_format_object = object;
  // The type name is kept beside the object because placeholders address it by that name.
  state->global_format_type = object->TypeName();
}

void Localization::LoadLanguageAssets() {
  if (LocalizationState* state = State()) LoadTables(*state);
}

engine::Event<engine::EventArgs>& Localization::LanguageChanged() {
  if (LocalizationState* state = State()) return state->changed;
  // Without a World callers still get an event to subscribe to, but nothing here ever raises it.
  static engine::Event<engine::EventArgs> none;
  return none;
}

}  // namespace cindral
