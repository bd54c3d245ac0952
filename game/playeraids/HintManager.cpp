#include "game/playeraids/HintManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"

namespace cindral {

namespace {
engine::Ref<HintManager> g_instance;
constexpr const char* kMissingHint = "No hint is registered under the key ";
}  // namespace

HintManager* HintManager::Instance() { return g_instance.Get(); }

void HintManager::Awake() {
  SaveableBehaviour::Awake();
  if (g_instance && g_instance.Get() != this) {
    engine::Log::Warning("A second hint manager woke; it replaces the first", this);
  }
  g_instance = this;
}

void HintManager::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  if (g_instance.Get() == this) g_instance.Reset();
}

void HintManager::AddHint(const std::string& key, bool available, int priority) {
  if (entries_.count(key) != 0) {
    engine::Log::Warning(engine::Str("A hint is already registered under the key ", key), this);
    return;
  }
  Entry entry;
  entry.key = key;
  entry.available = available;
  entry.priority = priority;
  entries_.emplace(key, std::move(entry));
}

bool HintManager::HasHint(std::string_view key) const { return Find(key) != nullptr; }

void HintManager::SetPuzzleActive(const HintLink* link, bool active) {
  if (!engine::IsAlive(link)) {
    engine::Log::Error("A puzzle flag was set through a missing hint link", this);
    return;
  }
  SetPuzzleActiveByKey(link->Key(), active);
}

void HintManager::SetPuzzleActiveInScene(std::string_view scene_name, std::string_view object_name,
                                         bool active) {
  SetPuzzleActiveByKey(CrossSceneReference::MakeKey(scene_name, object_name), active);
}

void HintManager::SetPuzzleActiveByKey(std::string_view key, bool active) {
  Entry* entry = Find(key);
  if (entry == nullptr || entry->puzzle_active == active) return;
  entry->puzzle_active = active;
  UpdateCandidate(*entry);
}

bool HintManager::IsPuzzleActiveByKey(std::string_view key) const {
  const Entry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key), this);
    return false;
  }
  return entry->puzzle_active;
}

void HintManager::SetHintAvailable(const engine::Component* component, bool available) {
  SetHintAvailableByKey(CrossSceneReference::KeyOf(component), available);
}

void HintManager::SetHintAvailableInScene(std::string_view scene_name, std::string_view object_name,
                                          bool available) {
  SetHintAvailableByKey(CrossSceneReference::MakeKey(scene_name, object_name), available);
}

void HintManager::SetHintAvailableByKey(std::string_view key, bool available) {
  Entry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key, "; its availability is unchanged"), this);
    return;
  }
  if (entry->available == available) return;
  entry->available = available;
  UpdateCandidate(*entry);
}

bool HintManager::IsHintAvailable(const engine::Component* component) const {
  return IsHintAvailableByKey(CrossSceneReference::KeyOf(component));
}

bool HintManager::IsHintAvailableByKey(std::string_view key) const {
  const Entry* entry = Find(key);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(kMissingHint, key), this);
    return false;
  }
  return entry->available;
}

bool HintManager::IsCandidate(std::string_view key) const {
  return std::find(candidates_.begin(), candidates_.end(), key) != candidates_.end();
}

HintManager::Entry* HintManager::Find(std::string_view key) {
  auto it = entries_.find(key);
  return it != entries_.end() ? &it->second : nullptr;
}

const HintManager::Entry* HintManager::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it != entries_.end() ? &it->second : nullptr;
}

void HintManager::UpdateCandidate(const Entry& entry) {
  bool wanted = entry.available && entry.puzzle_active;
  auto it = std::find(candidates_.begin(), candidates_.end(), entry.key);
  if (wanted && it == candidates_.end()) {
    candidates_.push_back(entry.key);
  } else if (!wanted && it != candidates_.end()) {
    candidates_.erase(it);
  }
}

void HintManager::RegisterType(engine::TypeBuilder<HintManager>& t) { t.Base<SaveableBehaviour>(); }

}  // namespace cindral
