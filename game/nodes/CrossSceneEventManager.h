#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "game/nodes/CrossSceneEventRecord.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Named events that reach every scene: receivers in loaded scenes hear an event when it is
// sent, and receivers in an area entered later hear it when that area becomes the active scene.
// Each event is delivered at most once per scene; fired events are never forgotten and are
// saved with the game scene (after ordinary components).
class CrossSceneEventManager : public SaveableBehaviour {
 public:
  struct EventNameArgs {
    std::string event_name;
  };

  // The manager of the game scene, or null.
  static CrossSceneEventManager* Instance();

  // Raised when a new event is fired.
  engine::Event<EventNameArgs> EventSent;
  // Raised when a fired event is delivered in a newly active scene.
  engine::Event<EventNameArgs> EventReceived;

  void Awake() override;
  void OnDestroy() override;

  bool HasFired(const std::string& event_name) const;
  // An event already fired is only logged.
  void SendEvent(const std::string& event_name);
  // Delivers every fired event the active scene has not had, while anyone listens; called once
  // an area scene has become the active scene.
  void DeliverPending();

  const std::vector<CrossSceneEventRecord>& Records() const { return records_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<CrossSceneEventManager>& t);

 private:
  std::vector<CrossSceneEventRecord> records_;
};

}  // namespace cindral
