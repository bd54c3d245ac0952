/*
 * Scans the game objects for the script master on a cache miss and keeps the answer in one
 * reference shared by all callers.
 */
#include "engine/vscript/ScriptMaster.h"

#include "engine/base/Ref.h"
#include "engine/scene/World.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {
namespace {

Ref<GameObject>& Cache() {
  static Ref<GameObject> cache;
  return cache;
}

}  // namespace

GameObject* ScriptMaster::Find() {
  // A cached master is returned without a new check of its name, active state or primary flag.
  if (GameObject* cached = Cache().Get()) return cached;
  GameObject* first = nullptr;
  GameObject* primary = nullptr;
  ForEachGameObject([&](GameObject* o) {
    if (primary != nullptr || !o->ActiveInHierarchy() || o->Name() != kObjectName) return;
    auto* master = o->GetComponent<ScriptMasterComponent>();
    if (master == nullptr) return;
    if (first == nullptr) first = o;
    if (master->IsPrimary()) primary = o;
  });
  GameObject* found = primary != nullptr ? primary : first;
  Cache() = found;
  return found;
}

void ScriptMaster::ClearCache() { Cache().Reset(); }

}  // namespace engine
