// The shelves and the parchment codex in one game: the shelves' disarm raises the codex's notice
// and hands out the insert; the insert placed back on receiver 5 has the shelves apply the relay
// of their item 11, whose change the codex hears: with the final items' flag set under its
// record (the maritime final item's, once collected) it shows the insert's message once.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_ParchmentCodex.h"
#include "game/levels/japan/JPN_ShelvesTestSupport.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/screen/FoundItemPopup.h"

namespace cindral::levels {
namespace {

using namespace shelves;

class ShelvesCodexTest : public testing::ShelvesTest {
 protected:
  // The shelves as their own tests play them, the level's relay on item 11 and the codex beside
  // them; `enabled` stands for the maritime final item collected.
  void BuildBoth(bool enabled) {
    Build();
    Find(SW(11))->AddComponent<SegmentSelectorRelay>();
    if (enabled) board()->Set(kCodexRecord, kFinalItemCollectedFlag, engine::Variant(true));
    codex_ = engine::GameObject::CreateIn(game_scene_, "CodexGraph")
                 ->AddComponent<JPN_ParchmentCodex_Component>();
    Step(2);
  }
  void Settle(int frames = 120) {
    FramesUntil([&] { return Blocks() == 0; }, nullptr, frames);
    Step(30);
  }
  static ObjectSyncBlackboard* board() { return ObjectSyncBlackboard::Instance(); }
  // The notice: -1 unset, else 0 or 1.
  static int Notice() {
    const engine::Variant* value = board()->FindValue(kCodexRecord, kCodexNoticeFlag);
    return value == nullptr ? -1 : (value->AsBool() ? 1 : 0);
  }
  // The item-added prompt, titled with the insert's text.
  bool InsertMessageUp() const {
    return prompt_->IsWaiting() && prompt_->TitleKey() == std::string(kPagodaInsertItem) + "_TEXT";
  }

  JPN_ParchmentCodex_Component* codex_ = nullptr;
};

TEST_F(ShelvesCodexTest, TheInsertPlacedBackOnTheShelvesShowsTheCodexsNoticeWhileEnabled) {
  struct Case {
    const char* what;
    bool enabled;
    bool message;
    int notice_after;
  };
  const Case cases[] = {
      {"the maritime final item collected", true, true, 0},
      {"not yet collected: the notice waits", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildBoth(c.enabled);
    ASSERT_NE(codex_->Graph(), nullptr);
    EXPECT_EQ(Notice(), -1);

    TapOn(SW(11));
    Step();
    Settle();
    EXPECT_EQ(Notice(), 1) << "the disarm raises the notice";
    EXPECT_TRUE(inventory_->IsHeld(kPagodaInsertItem));
    EXPECT_FALSE(InsertMessageUp()) << "the codex waits for the relay";

    DropOn(kPagodaInsertItem, RCV(5));
    Step(2);
    EXPECT_FALSE(inventory_->IsHeld(kPagodaInsertItem));
    EXPECT_EQ(InsertMessageUp(), c.message) << prompt_->TitleKey();
    EXPECT_EQ(Notice(), c.notice_after);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
