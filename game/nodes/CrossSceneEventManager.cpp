/*
 * Keeps a list of fired event names, each with the scenes it has reached, and notifies listeners
 * from it. SendEvent adds a record and raises EventSent; DeliverPending later walks the records
 * and raises EventReceived for those the active scene has not had. Loading replaces the list
 * without raising anything, so later deliveries follow the restored marks. Instance finds the
 * manager only after Awake.
 */
#include "game/nodes/CrossSceneEventManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/CrossSceneEventManagerState.h"

namespace cindral {

namespace {

engine::Ref<CrossSceneEventManager> g_cross_scene_event_manager;

// Scenes are told apart by name alone, so an area that is unloaded and loaded again counts as the
// same scene.
std::string ActiveSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene != nullptr ? scene->Name() : std::string();
}

}  // namespace

CrossSceneEventManager* CrossSceneEventManager::Instance() { return g_cross_scene_event_manager.Get(); }

void CrossSceneEventManager::Awake() {
  // Restored after the components whose state its receivers may read.
  SetLoadOrder(2);
  SaveableBehaviour::Awake();
  g_cross_scene_event_manager = this;
}

void CrossSceneEventManager::OnDestroy() {
  // Compared first, so that a manager destroyed after another one's Awake does not clear the newer
  // registration.
  if (g_cross_scene_event_manager.Get() == this) g_cross_scene_event_manager.Reset();
  SaveableBehaviour::OnDestroy();
}

bool CrossSceneEventManager::HasFired(const std::string& event_name) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const CrossSceneEventRecord& r) { return r.event_name == event_name; });
}

void CrossSceneEventManager::SendEvent(const std::string& event_name) {
  engine::Log::Info(engine::Str("Cross-scene event sent: ", event_name), this);
  if (HasFired(event_name)) return;
  // Recorded before listeners run, so a listener that sends the same name again stops at the check
  // above. The active scene is marked at once, which makes DeliverPending skip it.
  records_.push_back(CrossSceneEventRecord{event_name, {ActiveSceneName()}});
  EventSent.Invoke(this, EventNameArgs{event_name});
}

void CrossSceneEventManager::DeliverPending() {
  const std::string scene = ActiveSceneName();
  // By index and by name: a receiver may send further events, which grows the list.
  for (size_t i = 0; i < records_.size(); ++i) {
    // Tested for each record, since a handler may be removed during the loop; records not reached
    // stay unmarked and wait for a later call.
    if (!EventReceived.HasHandlers()) return;
    // Not to be used after Invoke below: a send from a handler can reallocate records_ and leave
    // this reference dangling, which is why the mark goes through the index again.
    const std::vector<std::string>& delivered = records_[i].delivered_scenes;
    if (std::find(delivered.begin(), delivered.end(), scene) != delivered.end()) continue;
    std::string name = records_[i].event_name;
    EventReceived.Invoke(this, EventNameArgs{name});
    records_[i].delivered_scenes.push_back(scene);
  }
}

std::unique_ptr<SavedState> CrossSceneEventManager::CreateSavedState() {
  return std::make_unique<CrossSceneEventManagerState>();
}

void CrossSceneEventManager::SaveState(SavedState& state) {
  // The cast is unchecked, so state must be of the type CreateSavedState makes.
  static_cast<CrossSceneEventManagerState&>(state).records = records_;
}

void CrossSceneEventManager::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const CrossSceneEventManagerState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning("The saved cross-scene event record holds no events; the events are kept",
                         this);
    return;
  }
  records_.clear();
  for (const CrossSceneEventRecord& saved : record->records) {
    CrossSceneEventRecord copy{saved.event_name, {}};
    // A scene listed twice would be harmless but is not a state the manager makes.
    for (const std::string& scene : saved.delivered_scenes)
      if (std::find(copy.delivered_scenes.begin(), copy.delivered_scenes.end(), scene) ==
          copy.delivered_scenes.end())
        copy.delivered_scenes.push_back(scene);
    records_.push_back(std::move(copy));
  }
}

void CrossSceneEventManager::RegisterType(engine::TypeBuilder<CrossSceneEventManager>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
