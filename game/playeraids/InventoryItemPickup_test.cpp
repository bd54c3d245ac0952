/*
 * Checks that a touched pickup puts its item in the inventory, hides, and ends up disabled and
 * solved, with or without a clip, and again after a save is loaded. Each test builds a game,
 * places a pickup at {0, 0, 5} and taps that point; where a second game is needed, the first is
 * restarted in between.
 */
#include "game/playeraids/InventoryItemPickup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

class InventoryItemPickupTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    DefineItem("Key");
    Define("KeyPickup", PuzzleItem::kActive);
  }

  InventoryItemPickup* MakePickup(bool with_animation, float clip_seconds) {
    auto* pickup = MakeItem<InventoryItemPickup>("KeyPickup", {0, 0, 5});
    pickup->GetGameObject()->AddComponent<VisibilityController>();
    pickup->SetItemName("Key");
    if (with_animation) pickup->GetGameObject()->AddComponent<engine::Animation>();
    // Zero seconds means that no clip is set at all, so HandleTouch collects at once. The fixture
    // keeps the clip alive, because the pickup is given just a pointer.
    if (clip_seconds > 0.0f) {
      clip_ = std::make_unique<engine::AnimationClip>("Lift", clip_seconds);
      pickup->SetPickupClip(clip_.get());
    }
    desk_->PuzzleObjects().emplace_back(pickup->GetTransform());
    pickup->OnMessageDismissed.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++dismissed_; });
    Step();
    return pickup;
  }

  // All four effects of OnTouched must hold together; a partial collection counts as not
  // collected. Visibility is asked for the pickup's own key, the one it hides itself under.
  bool Collected(InventoryItemPickup* pickup) const {
    auto* visibility = pickup->GetComponent<VisibilityController>();
    return inventory_->IsHeld("Key") &&
           !visibility->IsVisibleForSource(typeid(InventoryItemPickup)) && pickup->IsDisabled() &&
           pickup->IsSolved();
  }

  void TapPickup() { Tap({0, 0, 5}); }

  std::unique_ptr<engine::AnimationClip> clip_;
  int dismissed_ = 0;
};

TEST_F(InventoryItemPickupTest, ATouchCollectsAtOnceOrAfterItsClip) {
  struct Case {
    const char* what;
    bool with_animation;
    float clip_seconds;
    bool collected_at_once;
    bool collected_later;
  };
  const Case cases[] = {
      {"no clip", false, 0.0f, true, true},
      {"a clip played first", true, 0.5f, false, true},
      {"a clip but no Animation: nothing", false, 0.5f, false, false},
  };
  for (const Case& c : cases) {
    MakeGame();
    InventoryItemPickup* pickup = MakePickup(c.with_animation, c.clip_seconds);
    TapPickup();
    EXPECT_EQ(Collected(pickup), c.collected_at_once) << c.what;
    // Sixty steps must be enough for the half-second clip to end and for Update to notice it.
    Step(60);
    EXPECT_EQ(Collected(pickup), c.collected_later) << c.what;
    RestartGame({"Key"});
  }
}

TEST_F(InventoryItemPickupTest, APickupOfAHeldItemLogsTheErrorAndIsStillCollected) {
  MakeGame();
  InventoryItemPickup* pickup = MakePickup(false, 0.0f);
  // The item is held before the tap, so AddItem takes its error branch while OnTouched still
  // finishes.
  Collect("Key");
  TapPickup();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Key is already in the inventory"));
  EXPECT_TRUE(Collected(pickup));
}

TEST_F(InventoryItemPickupTest, TheDismissedEventFollowsThePromptUnlessItIsSuppressed) {
  for (bool suppress : {false, true}) {
    MakeGame();
    InventoryItemPickup* pickup = MakePickup(false, 0.0f);
    pickup->SetSuppressMessage(suppress);
    // The counter belongs to the fixture and is shared by both rounds, so it starts again here.
    dismissed_ = 0;
    TapPickup();
    EXPECT_EQ(prompt_->GetGameObject()->ActiveSelf(), !suppress);
    Step(60);
    Tap({3, 3, 5});  // anywhere: the prompt takes it
    Step(2);
    EXPECT_EQ(dismissed_, suppress ? 0 : 1) << suppress;
    RestartGame({"Key"});
  }
}

TEST_F(InventoryItemPickupTest, ACollectedPickupStaysHiddenAfterALoad) {
  MakeGame();
  MakePickup(false, 0.0f);
  TapPickup();
  manager_->SaveNow("One");
  RestartGame({"Key"});
  MakeGame();
  InventoryItemPickup* pickup = MakePickup(false, 0.0f);
  ASSERT_TRUE(manager_->LoadGame("One"));
  Step(2);
  EXPECT_TRUE(Collected(pickup));
  // Loading adds the held item with its message suppressed, hence one icon in the bar and no
  // prompt.
  EXPECT_EQ(bar_->Items().size(), 1u);
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace cindral
