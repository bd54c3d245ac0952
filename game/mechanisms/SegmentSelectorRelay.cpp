/*
 * Start launches a coroutine that waits a frame, restores the items if asked to, and then
 * subscribes to their segment changes. From then on OnSegmentChanged writes an item's segment and
 * solved state under names built from its list index, and RestoreFromBlackboard reads the same
 * names. The order of segment_items_ is therefore part of the stored data.
 */
#include "game/mechanisms/SegmentSelectorRelay.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

using Item = PuzzleItemRotateBetweenPointsWithSegments;

// Index 0 gives "Segment0". Moving an item in the list makes it read and write another item's
// values.
std::string SegmentSelectorRelay::SegmentVariable(size_t index) {
  return engine::Str("Segment", index);
}

std::string SegmentSelectorRelay::SolvedVariable(size_t index) {
  return engine::Str("Solved", index);
}

void SegmentSelectorRelay::Start() { StartCoroutine(StartRoutine()); }

engine::Coroutine SegmentSelectorRelay::StartRoutine() {
  co_await engine::NextFrame{};
  // Restoring comes before subscribing, because SetAngleAndSolve notifies and OnSegmentChanged
  // would write the values back to the blackboard.
  if (restore_on_start_) RestoreFromBlackboard();
  for (const auto& entry : segment_items_) {
    if (Item* item = entry.Get())
      subscriptions_.emplace_back(
          item->SegmentChanged.Add(this, &SegmentSelectorRelay::OnSegmentChanged));
  }
}

ObjectSyncBlackboard* SegmentSelectorRelay::Blackboard(const char* purpose) {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) {
    engine::Log::Error(engine::Str("SegmentSelectorRelay '", GetGameObject()->Name(),
                                   "': no blackboard ", purpose),
                       this);
  }
  return blackboard;
}

void SegmentSelectorRelay::OnSegmentChanged(engine::Object* sender, const Item::SegmentEventArgs&) {
  ObjectSyncBlackboard* blackboard = Blackboard("to keep the segment in");
  if (blackboard == nullptr) return;
  for (size_t i = 0; i < segment_items_.size(); ++i) {
    Item* item = segment_items_[i].Get();
    // The loop goes on after a match, so an item listed twice is stored under both indexes.
    if (item == nullptr || item != sender) continue;
    blackboard->Set(kBlackboardObject, SegmentVariable(i), engine::Variant(item->CurrentSegment()));
    // Solved is worked out from the segments, not read from the item's flag.
    blackboard->Set(kBlackboardObject, SolvedVariable(i),
                    engine::Variant(item->SolutionSegment() == item->CurrentSegment()));
  }
}

void SegmentSelectorRelay::RestoreFromBlackboard() {
  ObjectSyncBlackboard* blackboard = Blackboard("to restore from; the items stay");
  if (blackboard == nullptr) return;
  for (size_t i = 0; i < segment_items_.size(); ++i) {
    Item* item = segment_items_[i].Get();
    if (item == nullptr) {
      engine::Log::Error(engine::Str("SegmentSelectorRelay '", GetGameObject()->Name(),
                                     "': segment item ", i, " is missing"),
                         this);
      continue;
    }
    int segment =
        blackboard->GetValue<int>(kBlackboardObject, SegmentVariable(i), item->StartSegment());
    item->SetAngleAndSolve(segment, true);
    // With nothing stored, an item with start 1 and solution 3 counts as unsolved, and one with
    // start 2 and solution 2 as solved.
    bool solved = blackboard->GetValue<bool>(kBlackboardObject, SolvedVariable(i),
                                             item->SolutionSegment() == item->StartSegment());
    // Set after the segment, since the notified change can itself solve or unsolve the item.
    if (solved) {
      item->SetSolvedFlag();
    } else {
      item->ClearSolvedFlag();
    }
  }
  // Raised once per restore, even if some items were missing, but not when there is no blackboard.
  Changed.Invoke(this, engine::EventArgs{});
}

void SegmentSelectorRelay::RegisterType(engine::TypeBuilder<SegmentSelectorRelay>& t) {
  t.Base<engine::Behaviour>()
      .Field("SegmentItems", &SegmentSelectorRelay::segment_items_)
      .Field("RestoreOnStart", &SegmentSelectorRelay::restore_on_start_)
      .Message("RestoreFromBlackboard", &SegmentSelectorRelay::RestoreFromBlackboard);
}

}  // namespace cindral
