// The bell's graph on its skeleton scene: the ring after a solve, the one push of a bell that
// was hardly turned, and the placement after the next item.
#include "game/levels/dollshouse/DOL_Bell.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "game/levels/dollshouse/DOL_BellComponent.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

// Used both to place the bell and to aim the taps, so the two cannot drift apart.
const Vector3 kBellAt(-2, 0, 5);
constexpr float kClipSeconds = 0.5f;

// Runs the graph on a skeleton scene made by Build. Prepare has to come before Build, which looks
// the definitions up, and again after each RestartGame.
class DOL_BellTest : public testing::DollsHouseTest {
 protected:
  void SetUp() override {
    DollsHouseTest::SetUp();
    Prepare();
  }

  // Definitions and items written again for each (re)started game.
  void Prepare() {
    // The bell starts active and the next item disabled, so that its activation by the graph can
    // be seen.
    Define(DOL_Bell::kBell, PuzzleItem::kActive);
    Define(DOL_Bell::kNextItem, PuzzleItem::kDisabled);
    DefineItem(DOL_Bell::kItemName);
  }

  // Makes the skeleton, the component and its graph, then looks up the items. It reads left_out_
  // and bare_, so a case fills those first.
  void Build() {
    skeleton_made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    // The bell gets its own recipe because the touch cases need a collider for the finger to hit
    // and a TouchInterface to report the touch's end.
    skeleton_made_->Kind("PuzzleItemRotatable", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kBellAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemRotatable>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    for (const std::string& name : left_out_) skeleton_made_->LeaveOut(name);
    for (const std::string& name : bare_) skeleton_made_->WithoutComponent(name);
    component_ = BuildGraph<DOL_BellComponent, DOL_Bell>(*skeleton_made_);
    bell_ = Item<PuzzleItemRotatable>(DOL_Bell::kBell);
    next_ = Item<PuzzleItem>(DOL_Bell::kNextItem);
    // With the bell left out there is no object to carry the clip.
    if (engine::GameObject* bell = skeleton_made_->Find(DOL_Bell::kBell))
      GiveClip(bell, DOL_Bell::kClip, kClipSeconds);
    // The chain after the next item changes this inventory item's state and this hint, so both are
    // put in place before a case solves anything.
    Collect(DOL_Bell::kItemName);
    hints_->AddHint(std::string(DOL_Bell::kHintScene) + "::" + DOL_Bell::kHintTarget, false);
  }

  // A tap on the bell resting at the total angle; whether it was pushed 0.1 s later.
  bool TapAtAngle(float total) {
    // A push from an earlier tap may still be turning the bell; without the stop it would move off
    // the angle set here and spoil the zero velocity check below.
    bell_->Stop();
    bell_->SetAngle(total);
    Tap(kBellAt);
    EXPECT_FLOAT_EQ(bell_->AngularVelocity(), 0.0f) << "not yet";
    return PushFollows();
  }

  // A real drag on the bell's rim from rest at 0, upwards by dy; whether it was pushed.
  bool DragBy(float dy) {
    bell_->Stop();
    bell_->SetAngle(0.0f);
    Step();
    // At 0.45 from the middle, a dy of 0.015 turns the bell by about 1.9 degrees (the arctangent
    // of 0.015 / 0.45) and a dy of 0.2 by about 24, one on each side of the limit of 5.
    const Vector3 rim = kBellAt + Vector3(0.45f, 0, 0);
    Drag(ScreenOf(rim), ScreenOf(rim + Vector3(0, dy, 0)));
    return PushFollows();
  }

  // Called as the touch has just ended: a push comes, 0.1 s later and behind a blocked pause,
  // or nothing comes at all.
  bool PushFollows() {
    // Read before any further frame runs: the pause, if there is one, has begun with the touch's
    // end and would be over after the wait below.
    const bool paused = Blocks() == 1;
    int frames = FramesUntil([&] { return bell_->AngularVelocity() == DOL_Bell::kSpinVelocity; },
                             nullptr, 30);
    // Asked again because the wait also ends when its 30 frames run out. The exact comparison
    // holds since the graph sets this very constant.
    const bool pushed = bell_->AngularVelocity() == DOL_Bell::kSpinVelocity;
    EXPECT_EQ(paused, pushed) << "the pause blocks input exactly when a push follows";
    if (pushed) {
      EXPECT_NEAR(frames * kFrameTime, 0.1f, 2 * kFrameTime);
    }
    EXPECT_EQ(Blocks(), 0);
    return pushed;
  }

  std::unique_ptr<LevelSkeleton> skeleton_made_;
  // Names of objects to leave out of the scene altogether.
  std::vector<std::string> left_out_;
  // Names of objects to make without their component, so that they are found but cannot do their
  // part.
  std::vector<std::string> bare_;
  DOL_BellComponent* component_ = nullptr;
  // Set by each Build; null when the bell is left out or bare.
  PuzzleItemRotatable* bell_ = nullptr;
  PuzzleItem* next_ = nullptr;
};

TEST_F(DOL_BellTest, SolvingRingsAfterABlockedPauseAndOnlyThenActivatesTheNextItem) {
  Build();
  bell_->ItemSolved();
  EXPECT_EQ(Blocks(), 1) << "the pause blocks input";
  // Carried through both waits to keep the highest block count seen; 2 would mean that the pause
  // and the clip overlapped.
  int most = 0;
  int frames =
      FramesUntil([&] { return bell_->GetComponent<engine::Animation>()->IsPlaying(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, 0.2f, 2 * kFrameTime);
  EXPECT_FALSE(next_->IsActive());
  EXPECT_EQ(Blocks(), 1) << "the clip blocks in its turn";
  // Counted afresh from the clip's start, so the time measured is the clip's 0.5 s without the 0.2
  // s pause.
  frames = FramesUntil([&] { return next_->IsActive(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(DOL_BellTest, AHardlyTurnedBellIsPushedOnceAfterATenthOfASecond) {
  struct Case {
    const char* what;
    float first;
    bool first_pushed;
    float second;
    bool second_pushed;
  };
  // Both taps of a case meet the same graph, so the second shows whether the first used up the
  // push.
  const Case cases[] = {
      {"4.9 degrees: pushed, and never again", 4.9f, true, 4.9f, false},
      {"5 degrees: nothing, the push stays for later", 5.0f, false, 4.9f, true},
      {"a turn backwards counts as under 5", -30.0f, true, 0.0f, false},
  };
  for (const Case& c : cases) {
    Build();
    EXPECT_EQ(TapAtAngle(c.first), c.first_pushed) << c.what;
    EXPECT_EQ(TapAtAngle(c.second), c.second_pushed) << c.what;
    EXPECT_EQ(Blocks(), 0) << c.what;
    EXPECT_FALSE(bell_->IsSolved()) << c.what;
    // The next case needs a new graph, whose push has not been given, and the definitions written
    // again for the new game.
    RestartGame({});
    Prepare();
  }
}

TEST_F(DOL_BellTest, TheNextItemSolvedPlacesTheObjectAndSavesAtOnce) {
  Build();
  engine::Transform* marker = skeleton_made_->Find(DOL_Bell::kMarker)->GetTransform();
  engine::Transform* placed = skeleton_made_->Find(DOL_Bell::kPlaced)->GetTransform();
  // The marker is moved and turned away from the default pose; left at the origin, it would match
  // the object even if nothing were copied.
  marker->SetLocalPosition({1, 2, 3});
  marker->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  // Activated by hand, as the bell is not solved here: the second chain is tried by itself.
  next_->SetState(PuzzleItem::kActive);
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(next_->IsSolved());
  EXPECT_EQ(placed->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_TRUE(engine::Quaternion::Angle(placed->LocalRotation(), marker->LocalRotation()) < 0.01f);
  EXPECT_EQ(inventory_->FindItem(DOL_Bell::kItemName)->state_string, DOL_Bell::kItemState);
  EXPECT_TRUE(hints_->IsHintAvailableInScene(DOL_Bell::kHintScene, DOL_Bell::kHintTarget));
  EXPECT_TRUE(Checkpointed(DOL_Bell::kCheckpoint));
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(DOL_BellTest, UnsolvingEitherItemChangesNothing) {
  Build();
  engine::Transform* placed = skeleton_made_->Find(DOL_Bell::kPlaced)->GetTransform();
  for (PuzzleItem* item : {static_cast<PuzzleItem*>(bell_), next_}) {
    // The flag gives Unsolve something to undo. The graph listens for On Solved alone, so neither
    // chain may start.
    item->SetSolvedFlag();
    item->Unsolve();
  }
  // Leaves time for a chain started by mistake to show itself.
  Step(60);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(next_->IsActive());
  EXPECT_EQ(placed->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(Checkpointed(DOL_Bell::kCheckpoint));
  EXPECT_FALSE(bell_->GetComponent<engine::Animation>()->IsPlaying());
}

TEST_F(DOL_BellTest, WithoutTheBellTheNextItemStillWorks) {
  // Has to be set before Build, which hands the names to the skeleton.
  left_out_ = {DOL_Bell::kBell};
  Build();
  ASSERT_EQ(bell_, nullptr);
  next_->SetState(PuzzleItem::kActive);
  Tap(LevelSkeleton::ItemPosition(0));
  EXPECT_TRUE(Checkpointed(DOL_Bell::kCheckpoint));
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(DOL_BellTest, ATouchEndOnABellWithoutItsRotatableGivesNoPush) {
  bare_ = {DOL_Bell::kBell};
  Build();
  ASSERT_EQ(bell_, nullptr);
  // Its touch receiver alone, heard by the graph from the next resync.
  engine::GameObject* bell = skeleton_made_->Find(DOL_Bell::kBell);
  auto* receiver = bell->AddComponent<TouchInterface>();
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  // The event is raised directly, with no finger on the bell. From there 0 is under 5, the push is
  // marked as given, and the pause of 0.1 s runs before the velocity step finds no rotatable.
  receiver->TouchEnded.Invoke(receiver);
  EXPECT_EQ(Blocks(), 1) << "the angle read gives the last value, 0: the pause starts";
  Step(10);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_GT(Logged().Count(engine::LogLevel::kError), 0) << "the steps on the bell say it is bare";
  // Errors that concern the bell are expected here; one about anything else fails the case.
  EXPECT_EQ(ErrorsBesides(DOL_Bell::kBell), 0) << Logged().Dump();
}

TEST_F(DOL_BellTest, ADisabledGraphHearsNothingAndOnceEnabledAgainRingsOnce) {
  Build();
  component_->SetEnabled(false);
  bell_->ItemSolved();
  Step(60);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(next_->IsActive());
  // Lets the bell be solved a second time; the solve made while the graph was disabled is lost,
  // not kept for later.
  bell_->ClearSolvedFlag();
  component_->SetEnabled(true);
  // The extra round of disabling and enabling would leave two handlers if subscriptions piled up,
  // and the solve below would then start two pauses and count two blocks.
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  bell_->ItemSolved();
  EXPECT_EQ(Blocks(), 1) << "one handler, one chain";
  int most = 0;
  FramesUntil([&] { return next_->IsActive(); }, &most);
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(next_->IsActive());
}

// The spin reads the angle where the finger lets go, whatever the bell does afterwards.
TEST_F(DOL_BellTest, ARealDragDecidesThePushByTheAngleAtRelease) {
  struct Case {
    const char* what;
    float first_dy;
    bool first_pushed;
    float second_dy;
    bool second_pushed;
  };
  // The same pair of outcomes as with the taps, but the angle now comes from the drag itself
  // instead of SetAngle.
  const Case cases[] = {
      {"a nudge of a couple of degrees is pushed, a later nudge is not", 0.015f, true, 0.015f,
       false},
      {"a turn well past 5 degrees is left alone, the push stays for a nudge", 0.2f, false, 0.015f,
       true},
  };
  for (const Case& c : cases) {
    Build();
    EXPECT_EQ(DragBy(c.first_dy), c.first_pushed) << c.what;
    EXPECT_EQ(DragBy(c.second_dy), c.second_pushed) << c.what;
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << c.what << Logged().Dump();
    RestartGame({});
    Prepare();
  }
}

TEST_F(DOL_BellTest, TheSpinStaysGivenWhileTheGraphIsDisabledAndEnabledAgain) {
  Build();
  ASSERT_TRUE(TapAtAngle(0.0f));
  // Disabling drops the subscriptions but keeps the graph and its variables, so the mark that the
  // push was given outlives it.
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  EXPECT_FALSE(TapAtAngle(0.0f)) << "only a new graph gives a new push";
}

TEST_F(DOL_BellTest, WithoutTheNextItemTheBellStillRingsBehindItsBlocksAndNothingFollows) {
  left_out_ = {DOL_Bell::kNextItem};
  Build();
  ASSERT_EQ(next_, nullptr);
  bell_->ItemSolved();
  int most = 0;
  FramesUntil([&] { return bell_->GetComponent<engine::Animation>()->IsPlaying(); }, &most);
  // The first wait ends as the clip starts and this one as it stops, so the highest count covers
  // the pause and the whole ring.
  FramesUntil([&] { return !bell_->GetComponent<engine::Animation>()->IsPlaying(); }, &most);
  // A little time after the clip for its end to reach the graph and its block to be released.
  Step(2);
  EXPECT_EQ(most, 1);
  EXPECT_EQ(Blocks(), 0) << "the ring's block is released";
  EXPECT_FALSE(Checkpointed(DOL_Bell::kCheckpoint));
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
