// The scrying bowl in the garden, after the columns have armed its portal and activated its
// items: the first focus, the hints, the close under the white flash with the reward, and the
// whole garden saved with the area's one saver and restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/GardenAreaTestSupport.h"
#include "game/nodes/SubLevelLoadedEvent.h"

namespace cindral::levels {
namespace {

using Bowl = GAR_ScryingBowl;

class GardenBowlTest : public testing::GardenAreaTest {
 protected:
  PuzzleItem* BowlItem(int o) const { return Of<PuzzleItem>(Bowl::ObjectName(o)); }
  Face* BowlFace(int o) const { return Of<Face>(Bowl::ObjectName(o)); }
  bool FirstFocusDone() const {
    return garden_->bowl.VariableValue(Bowl::kFirstFocusFlag)->AsBool();
  }
  // The columns' end, by their developer shortcut: the bowl's items active, its portal armed.
  void FinishTheColumns() {
    Command(GAR_Columns::kCommandFinish);
    ASSERT_LT(Until([&] { return BowlItem(4)->IsActive() && Blocks() == 0; }), 2400);
    ASSERT_TRUE(Of<ScryingPortal>(Bowl::kPortal)->GogglesRegistered());
  }
  // The bowl played to its end: first focus, the first item, the second item and the flash.
  void FinishTheBowl() {
    FinishTheColumns();
    BowlFace(6)->Focus();
    ASSERT_TRUE(FirstFocusDone());
    ASSERT_TRUE(SceneHint(Bowl::kFirstItem));
    TapNamed(Bowl::kFirstItem);
    ASSERT_TRUE(BowlItem(3)->IsSolved());
    EXPECT_TRUE(SceneHint(Bowl::kSecondItem));
    EXPECT_FALSE(SceneHint(Bowl::kFirstItem));
    TapNamed(Bowl::kSecondItem);
    ASSERT_TRUE(BowlItem(4)->IsSolved());
    EXPECT_FALSE(goggles_->AllowToggle()) << "blocked from the close";
    ASSERT_LT(Until([&] { return BowlItem(5)->IsActive(); }), 2400);
    StepThroughBlocks();
  }
  void Loaded(const std::string& area) {
    auto* loaded = controller_->GetGameObject()->GetComponent<SubLevelLoadedEvent>();
    ASSERT_NE(loaded, nullptr);
    loaded->OnLevelLoaded.Invoke(loaded, SubLevelEventArgs{area});
    Step();
  }
};

TEST_F(GardenBowlTest, TheArmedBowlClosesUnderTheFlashAndShowsTheReward) {
  BuildGarden();
  ExpectNoMissingNames();
  FinishTheBowl();
  EXPECT_TRUE(BowlItem(3)->IsDisabled());
  EXPECT_TRUE(BowlItem(4)->IsDisabled());
  EXPECT_TRUE(ShownNamed(Bowl::kReward));
  EXPECT_TRUE(ShownNamed(Bowl::kShownAfterCutscene));
  EXPECT_FALSE(Of<ScryingPortal>(Bowl::kPortal)->GogglesRegistered()) << "closed";
  EXPECT_TRUE(BowlFace(11)->IsLocked());
  EXPECT_TRUE(BowlFace(12)->IsLocked());
  EXPECT_FALSE(BowlFace(13)->IsLocked());
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(RecordedOn(Named(Bowl::kBowl), Bowl::kBowlClip));
  EXPECT_EQ(Blocks(), 0);
  // The reward is the area graph's exit pickup.
  TakePickup(Garden::kReward);
  ASSERT_LT(Until([&] { return events_->HasFired(Garden::kLeftEvent); }), 600);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved once the bowl has closed, restored in a fresh World: the saver beside the area graph's
// component kept the bowl's first-focus flag, so the next focus hands out nothing; nothing of
// the finished sequences runs again, and the back wall's effect restarts on the garden's load.
TEST_F(GardenBowlTest, AFinishedBowlRestoredInAFreshWorldReplaysNothing) {
  BuildGarden();
  FinishTheBowl();
  const std::string saved = SavedGameScene();
  Again();
  BuildGarden(saved);
  EXPECT_TRUE(FirstFocusDone()) << "kept by the area's saver";
  EXPECT_TRUE(BowlItem(3)->IsDisabled());
  EXPECT_TRUE(BowlItem(4)->IsDisabled());
  EXPECT_TRUE(BowlItem(5)->IsActive());
  EXPECT_TRUE(ShownNamed(Bowl::kReward));
  const size_t hud_calls = HudCalls().size();
  BowlFace(6)->Focus();
  StepSeconds(5.0f);
  EXPECT_TRUE(BowlItem(3)->IsDisabled()) << "not handed out again";
  EXPECT_FALSE(SceneHint(Bowl::kFirstItem)) << "no hint for a finished puzzle";
  EXPECT_EQ(HudCalls().size(), hud_calls);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(ShownNamed(Bowl::kReward));
  // The back wall's effect is not saved: the garden's load starts it again.
  EXPECT_FALSE(Wall<VisibilityController>(10)->IsVisible());
  blackboard_->Set(kWaterPitFlowObject, kWaterPitFlowVariable, engine::Variant(true));
  Loaded(garden::kGardenScene);
  EXPECT_TRUE(Wall<VisibilityController>(10)->IsVisible());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
