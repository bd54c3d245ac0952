#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"

namespace cindral {

class ObjectSyncBlackboard;

// Mirrors the segment and solved state of a list of segment items into the object blackboard,
// so that a copy of the same mechanism in another scene can take it up, and puts the items back
// from the blackboard on request. All relays share one blackboard object; an item's variables
// are named by its place in the list.
class SegmentSelectorRelay : public engine::Behaviour {
 public:
  static constexpr const char* kBlackboardObject = "SegmentSelectorRelay";

  // Raised after a restore from the blackboard.
  engine::Event<engine::EventArgs> Changed;

  void Start() override;

  // Each item on its stored segment (notifying), its solved flag set without events; items
  // without stored values take their start segment and whether that is their solution.
  void RestoreFromBlackboard();

  static std::string SegmentVariable(size_t index);
  static std::string SolvedVariable(size_t index);

  void SetSegmentItems(std::vector<engine::Ref<PuzzleItemRotateBetweenPointsWithSegments>> items) {
    segment_items_ = std::move(items);
  }
  void SetRestoreOnStart(bool restore) { restore_on_start_ = restore; }

  static void DescribeSockets(engine::NodeAdapter<SegmentSelectorRelay>& a) {
    a.Raises("Changed", &SegmentSelectorRelay::Changed);
  }

  static void RegisterType(engine::TypeBuilder<SegmentSelectorRelay>& t);

 private:
  engine::Coroutine StartRoutine();
  // The game's blackboard; null with an error saying what it was wanted for.
  ObjectSyncBlackboard* Blackboard(const char* purpose);
  void OnSegmentChanged(engine::Object* sender,
                        const PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs& args);

  std::vector<engine::Ref<PuzzleItemRotateBetweenPointsWithSegments>> segment_items_;
  bool restore_on_start_ = false;

  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
