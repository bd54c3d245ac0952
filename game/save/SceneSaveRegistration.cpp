/*
 * Collects the records of a scene's saveable components and hands loaded records back to them. Add
 * and Remove keep a map from save key to component and mark the sorted list stale; CaptureScene
 * walks that list, while ApplySceneState goes through the records as stored and finds each
 * component by key. Since capture stores records in load order, loading the same state follows
 * that order too. Enabling enters the registration with the save manager and disabling takes it
 * out.
 */
#include "game/save/SceneSaveRegistration.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {

namespace {
// Runs a component's hook, logging what escapes it (as the frame loop does for callbacks).
template <class F>
void Guarded(engine::Object* context, const char* what, F&& call) {
  if (engine::World* world = engine::World::Current()) {
    world->Invoke(context, what, std::forward<F>(call));
  } else {
    // With no current world the hook runs bare, and an exception from it reaches the caller.
    call();
  }
}
}  // namespace

void SceneSaveRegistration::OnEnable() {
  SaveManager* manager = SaveManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error(
        "A scene save registration was enabled with no save manager; its scene "
        "is not saved",
        this);
    return;
  }
  manager->AddRegistration(this);
}

void SceneSaveRegistration::OnDisable() {
  if (SaveManager* manager = SaveManager::Instance()) manager->RemoveRegistration(this);
}

std::string SceneSaveRegistration::SceneName() const {
  const engine::Scene* scene = GetGameObject()->GetScene();
  return scene != nullptr ? scene->Name() : std::string();
}

void SceneSaveRegistration::Add(SaveableBehaviour* saveable) {
  dirty_ = true;
  if (!engine::IsAlive(saveable)) return;
  by_key_.emplace(saveable->SaveKey(), saveable);
}

void SceneSaveRegistration::Remove(SaveableBehaviour* saveable) {
  dirty_ = true;
  if (saveable == nullptr) return;
  auto it = by_key_.find(saveable->SaveKey());
  // Only its own entry: a second holder of the key was never added.
  if (it != by_key_.end() && (it->second.Get() == saveable || !it->second)) by_key_.erase(it);
}

bool SceneSaveRegistration::Contains(const SaveableBehaviour* saveable) const {
  return saveable != nullptr && by_key_.count(saveable->SaveKey()) != 0;
}

const std::vector<engine::Ref<SaveableBehaviour>>& SceneSaveRegistration::GetSortedSaveables() {
  // The cached list is reused until dirty_ is set. ShouldSave and LoadOrder are asked only while
  // it is rebuilt.
  if (sorted_built_ && !dirty_) return sorted_;
  sorted_built_ = true;
  sorted_.clear();
  for (const auto& [key, saveable] : by_key_) {
    // A destroyed entry stays in so that capture reports it.
    if (!saveable || saveable->ShouldSave()) sorted_.push_back(saveable);
  }
  // Lower orders come first, and a destroyed entry counts as 0. Orders 5, 0, destroyed, -1 become
  // -1, 0, destroyed, 5; the stable sort keeps equal ones in map order.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) {
    int ao = a ? a->LoadOrder() : 0;
    int bo = b ? b->LoadOrder() : 0;
    return ao < bo;
  });
  dirty_ = false;
  return sorted_;
}

std::unique_ptr<SceneSaveState> SceneSaveRegistration::CaptureScene() {
  auto scene = std::make_unique<SceneSaveState>();
  scene->version = SceneSaveState::kCurrentVersion;
  scene->scene_name = SceneName();
  for (const auto& saveable : GetSortedSaveables()) {
    SaveableBehaviour* live = saveable.Get();
    if (live == nullptr) {
      engine::Log::Error(engine::Str("A destroyed saveable is still registered in scene ",
                                     scene->scene_name, "; it is left out of the save"),
                         this);
      continue;
    }
    // One component's failing hook must not cost the scene its other records.
    std::unique_ptr<SavedState> state;
    Guarded(live, "SaveState", [&] { state = live->CaptureState(); });
    // The state is still null when the hook threw before the assignment, and such a component adds
    // no record.
    if (state != nullptr) scene->states.push_back(std::move(state));
  }
  return scene;
}

void SceneSaveRegistration::ApplySceneState(const SceneSaveState& state) {
  for (const auto& saved : state.states) {
    if (saved == nullptr) continue;
    auto it = by_key_.find(SaveableBehaviour::KeyOfState(*saved));
    // A record whose component is not registered now is skipped silently, and the rest still load.
    if (it == by_key_.end()) continue;
    SaveableBehaviour* saveable = it->second.Get();
    if (saveable == nullptr) continue;
    Guarded(saveable, "LoadState", [&] {
      // Marked fields go in first, so LoadState can rely on them. Both calls share one guard: if
      // the first throws, LoadState is not run for this component, but the loop goes on.
      saveable->RestoreMarkedFields(*saved);
      saveable->LoadState(*saved, state.version);
    });
  }
}

bool SceneSaveRegistration::IsMainCandidate() const {
  const auto* marker = GetComponent<LevelSceneInfo>();
  return marker != nullptr && !marker->IsArea();
}

void SceneSaveRegistration::RegisterType(engine::TypeBuilder<SceneSaveRegistration>& t) {
  t.Base<engine::Behaviour>().Field("applyOnLoad", &SceneSaveRegistration::apply_on_load_);
}

}  // namespace cindral
