#include "game/frontend/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

struct LocalizationState : engine::WorldModule {
  std::string current = Localization::kDefaultLanguage;
  std::map<std::string, std::map<std::string, std::string>> tables;
  engine::Event<engine::EventArgs> changed;
};

LocalizationState* State() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<LocalizationState>() : nullptr;
}

const std::string* Lookup(const LocalizationState& state, const std::string& code,
                          const std::string& key) {
  auto table = state.tables.find(code);
  if (table == state.tables.end()) return nullptr;
  auto it = table->second.find(key);
  return it == table->second.end() ? nullptr : &it->second;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
  if (key.empty()) return std::string();
  if (LocalizationState* state = State()) {
    if (const std::string* text = Lookup(*state, state->current, key)) return *text;
    if (const std::string* text = Lookup(*state, kDefaultLanguage, key)) return *text;
  }
  engine::Log::Warning(engine::Str("Localization: no text for the key '", key, "'"));
  return key;
}

bool Localization::Has(const std::string& key) {
  LocalizationState* state = State();
  return state != nullptr && (Lookup(*state, state->current, key) != nullptr ||
                              Lookup(*state, kDefaultLanguage, key) != nullptr);
}

std::string Localization::CurrentLanguage() {
  LocalizationState* state = State();
  return state != nullptr ? state->current : std::string(kDefaultLanguage);
}

void Localization::SetCurrentLanguage(const std::string& code) {
  LocalizationState* state = State();
  if (state == nullptr || state->current == code) return;
  state->current = code;
  state->changed.Invoke(nullptr);
}

void Localization::SetTable(const std::string& code, std::map<std::string, std::string> table) {
  if (LocalizationState* state = State()) state->tables[code] = std::move(table);
}

engine::Event<engine::EventArgs>& Localization::LanguageChanged() {
  if (LocalizationState* state = State()) return state->changed;
  static engine::Event<engine::EventArgs> none;
  return none;
}

}  // namespace cindral
