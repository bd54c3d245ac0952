// The maritime final item and the parchment codex in one game: the codex's notice, raised as the
// shelves raise it, is shown only once the maritime final item has been collected, which writes
// the flag that enables the codex under the codex's record.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemTestSupport.h"
#include "game/levels/japan/JPN_ParchmentCodex.h"
#include "game/levels/japan/RegisterJapanTypes.h"
#include "game/levels/maritime/MAR_FinalItem.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/HintManager.h"

namespace cindral::levels {
namespace {

class MaritimeCodexTest : public testing::FinalItemTest<testing::MaritimeGraphTest,
                                                        MAR_FinalItemComponent, MAR_FinalItem> {
 protected:
  MaritimeCodexTest()
      : FinalItemTest({MAR_FinalItem::kMechanism, MAR_FinalItem::kPickup, MAR_FinalItem::kReveal,
                       maritime::kFinalItemExamined, MAR_FinalItem::kSpentItem,
                       MAR_FinalItem::kCheckpoint}) {}
  void SetUp() override {
    FinalItemTest::SetUp();
    RegisterJapanTypes(engine::TypeRegistry::Global());
  }
  void PrepareArea() override {
    for (const char* target : maritime::kFinalItemHintTargets)
      hints_->AddHint(CrossSceneReference::MakeKey(maritime::kFinalItemHintScene, target), false);
  }

  // The shelves' relay object and the codex beside the maritime final item, the notice raised
  // as the shelves' disarm raises it.
  void PlaceTheCodex() {
    relay_ = engine::GameObject::CreateIn(game_scene_, kShelvesInsertRelay)
                 ->AddComponent<SegmentSelectorRelay>();
    engine::GameObject::CreateIn(game_scene_, "CodexGraph")
        ->AddComponent<JPN_ParchmentCodex_Component>();
    ObjectSyncBlackboard::Instance()->Set(kCodexRecord, kCodexNoticeFlag, engine::Variant(true));
    Step(2);
  }
  // The shelves apply their relay, as when the insert is placed back on them.
  void TheRelayChanges() {
    relay_->RestoreFromBlackboard();
    Step();
  }
  static bool NoticePending() {
    return ObjectSyncBlackboard::Instance()->GetValue<bool>(kCodexRecord, kCodexNoticeFlag, false);
  }

  SegmentSelectorRelay* relay_ = nullptr;
};

TEST_F(MaritimeCodexTest, TheCodexShowsItsNoticeOnlyOnceTheMaritimeFinalItemIsCollected) {
  Build();
  PlaceTheCodex();
  TheRelayChanges();
  EXPECT_TRUE(NoticePending()) << "the maritime final item not yet found";

  TapTheTrigger();
  FramesUntil([&] { return pickup_->IsActive(); });
  Step(2);
  TakeThePickup([&] {
    TheRelayChanges();
    EXPECT_TRUE(NoticePending()) << "taken, its message still up";
  });
  ASSERT_TRUE(Checkpointed(MAR_FinalItem::kCheckpoint));
  TheRelayChanges();
  EXPECT_FALSE(NoticePending()) << "collected: the codex consumed the notice";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
