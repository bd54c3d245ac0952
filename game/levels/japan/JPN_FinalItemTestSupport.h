#pragma once

// Shared by the tests of the Japanese final item: its graph on the area's skeleton scene, with
// the area's hint links known and the blackboard flag it writes.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/FinalItemTestSupport.h"
#include "game/levels/japan/JPN_FinalItem.h"
#include "game/levels/japan/JapanData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral::levels::testing {

inline constexpr const char* kPickedItem = "JPN_FinalItem";

class JpnFinalItemTest
    : public FinalItemTest<JapanGraphTest, JPN_FinalItem_Component, JPN_FinalItem> {
 protected:
  JpnFinalItemTest()
      : FinalItemTest({JPN_FinalItem::kTrigger, JPN_FinalItem::kPickup, JPN_FinalItem::kReveal,
                       kPickedItem, JPN_FinalItem::kSpentItem, JPN_FinalItem::kCheckpoint}) {}
  void ShapeArea(LevelSkeleton& skeleton) override {
    skeleton.Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
  }

  // The flag on the blackboard: -1 unset, else 0 or 1.
  int Flag() const {
    ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    const engine::Variant* value =
        board != nullptr
            ? board->FindValue(japan::kFinalItemFlagObject, japan::kFinalItemFlagVariable)
            : nullptr;
    return value == nullptr ? -1 : (value->AsBool() ? 1 : 0);
  }
  void RevealAndWait() {
    TapTheTrigger();
    ASSERT_TRUE(trigger_->IsSolved());
    FramesUntil([&] { return pickup_->IsActive(); });
    Step(2);
  }
  bool Hinted() const {
    std::string key = CrossSceneReference::MakeKey(kGameScene, JPN_FinalItem::kHintTarget);
    return hints_->HasHint(key) && hints_->IsHintAvailableByKey(key);
  }
};

}  // namespace cindral::levels::testing
