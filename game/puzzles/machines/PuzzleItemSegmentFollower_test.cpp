// The crank pusher played by real touches: the crank drives the cog train through the cog of
// the selected segment, crank, selector and button lock one another, and the push test runs
// right and wrong; crank steps, the saved cog poses and crank angle, and faulty settings.
#include "game/puzzles/machines/PuzzleItemSegmentFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Every cog has the same number of teeth, so meshed cogs turn by equal amounts in opposite
// directions.
constexpr int kTeeth = 120;
// Touches land half a unit in front of the items, which stand at z = 5.
const Vector3 kCrankFront(0, 0, 4.5f);
const Vector3 kSelectorFront(3, 0, 4.5f);

// Lays out crank, selector and button where touches can reach each of them alone. All check points
// begin on their targets, so the push test passes unless a test moves one.
class SegmentFollowerTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeWorld();
  }

  // Also called after Restart, to build objects of the same names for a save to be loaded into. It
  // does not reset correct_ and wrong_, which count over the whole test.
  void MakeWorld(bool start = true) {
    for (const char* name : {"Item", "Crank", "Selector", "Button"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    crank_ = MakeItem<PuzzleItemFreeRotate>("Crank", {0, 0, 5});
    crank_->SetDamping(0.99f);
    selector_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Selector", {3, 0, 5});
    selector_->SetMinAngle(0);
    selector_->SetMaxAngle(90);
    selector_->SetSegmentCount(2);  // positions 0, 45 and 90 degrees
    button_ = MakeItem<PuzzleItemButton>("Button", {0, -3, 5});
    mover_ = MakeCog("Mover");
    // After a Restart these lists still hold pointers into the old scene, so they are emptied
    // before being filled again.
    cogs_.clear();
    for (int i = 0; i < 3; ++i) cogs_.push_back(MakeCog("Cog" + std::to_string(i)));
    checks_.clear();
    targets_.clear();
    pushed_.clear();
    for (int i = 0; i < 3; ++i) {
      float x = 2.0f * static_cast<float>(i);
      checks_.push_back(MakeTransform("Check" + std::to_string(i), {x, 10, 20}));
      targets_.push_back(MakeTransform("Target" + std::to_string(i), {x, 10, 20}));
      engine::Transform* holder = MakeTransform("Holder" + std::to_string(i), {x, 5, 20});
      engine::Transform* object = MakeTransform("Pushed" + std::to_string(i), {0, 0, 0});
      // The local position stays at zero and the object moves to its holder. All three objects
      // thus share the same local rest position, though their holders stand apart.
      object->SetParent(holder, /*world_position_stays=*/false);
      pushed_.push_back(object);
    }
    pusher_ = MakeTransform("Pusher", {-2, 5, 20});
    follower_ = MakeItem<PuzzleItemSegmentFollower>("Item", {0, 0, 30});
    follower_->SetMover(mover_);
    follower_->SetCrank(crank_);
    follower_->SetPushButton(button_);
    follower_->SetSelector(selector_);
    follower_->SetSegmentObjects({cogs_[0], cogs_[1], cogs_[2]});
    follower_->SetPoints({checks_[0], checks_[1], checks_[2]},
                         {targets_[0], targets_[1], targets_[2]});
    follower_->SetPusher(pusher_);
    follower_->SetPushedObjects({pushed_[0], pushed_[1], pushed_[2]});
    follower_->SetDirections({1, 0, 0}, {0, 1, 0});
    // From x = -2 the pusher touches at -1. A right test ends at -0.5, and a wrong one does too,
    // since 1.0 plus the object push of 0.5 is also 1.5.
    follower_->SetDistances(1.0f, 1.5f, 0.5f);
    follower_->SetPushSpeed(2.0f);
    follower_->Correct.Add([this](engine::Object*, const engine::EventArgs&) { ++correct_; });
    follower_->Wrong.Add([this](engine::Object*, const engine::EventArgs&) { ++wrong_; });
    if (start) Step();
  }

  DrivenCog* MakeCog(const std::string& name) {
    auto* cog = engine::GameObject::CreateIn(game_scene_, name)->AddComponent<DrivenCog>();
    cog->SetTeeth(kTeeth);
    return cog;
  }
  engine::Transform* MakeTransform(const std::string& name, const Vector3& at) {
    engine::Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    return t;
  }
  // A cog's turn in teeth since the start, signed.
  static float TurnOf(const DrivenCog* cog) {
    // Positions in the upper half of the circle count as backward turns: 118 of 120 teeth reads as
    // -2. The result is only meaningful for turns of up to half a circle.
    float p = cog->Position();
    return p > kTeeth / 2.0f ? p - kTeeth : p;
  }
  // Drags in 20 moves, lets go and waits for the crank to stop. The last step lets the follower
  // take in the final angle. The crank need not end on the exact degrees asked for, so callers
  // read TotalAngle instead.
  void TurnCrank(float degrees) {
    DragArc(kCrankFront, 0.4f, 0.0f, degrees, 20);
    Up();
    ASSERT_TRUE(StepUntil([&] { return !crank_->IsMoving(); }, 600));
    Step();
  }
  void PressButton() { Tap(button_->GetTransform()->Position() + Vector3(0, 0, -0.5f)); }

  PuzzleItemFreeRotate* crank_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* selector_ = nullptr;
  PuzzleItemButton* button_ = nullptr;
  DrivenCog* mover_ = nullptr;
  std::vector<DrivenCog*> cogs_;
  std::vector<engine::Transform*> checks_;
  std::vector<engine::Transform*> targets_;
  std::vector<engine::Transform*> pushed_;
  engine::Transform* pusher_ = nullptr;
  PuzzleItemSegmentFollower* follower_ = nullptr;
  int correct_ = 0;
  int wrong_ = 0;
};

TEST_F(SegmentFollowerTest, ItStartsDisabledWithTheFirstSegmentsCogInTheTrain) {
  EXPECT_FALSE(follower_->Enabled());
  ASSERT_EQ(mover_->Driven().size(), 1u);
  EXPECT_EQ(mover_->Driven()[0].Get(), cogs_[0]);
}

// Covers both directions, a fraction and more than one full turn: from 720 to 0 is -720 / 45 =
// -16. The function needs neither an enabled item nor a moving crank.
TEST_F(SegmentFollowerTest, CrankStepsAreTheTurnOverTheStepAngle) {
  struct Case {
    float from, to, steps;
  };
  const Case cases[] = {
      {0, 90, 2}, {90, 67.5f, -0.5f}, {0, 0, 0}, {-45, 45, 2}, {720, 0, -16},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(follower_->CrankSteps(c.from, c.to), c.steps) << c.from << " " << c.to;
  follower_->SetStepAngle(30.0f);
  EXPECT_FLOAT_EQ(follower_->CrankSteps(0, 90), 3.0f);
}

TEST_F(SegmentFollowerTest, TheCrankDrivesTheTrainThroughTheSelectedSegmentsCog) {
  follower_->SetEnabled(true);
  TurnCrank(90.0f);
  // Taken from the angle the crank really reached, divided by the default step angle of 45.
  float steps = crank_->TotalAngle() / 45.0f;
  ASSERT_GT(steps, 1.0f);
  EXPECT_NEAR(TurnOf(mover_), steps, 1e-3f);
  EXPECT_NEAR(TurnOf(cogs_[0]), -steps, 1e-3f);
  EXPECT_FLOAT_EQ(TurnOf(cogs_[1]), 0.0f);

  // The selector turned by a finger to its middle position: the crank now drives cog 1.
  Down(FamilyTest::OnCircle(kSelectorFront, 0.4f, 0.0f));
  // Twenty moves of 2.4 degrees lead to 48, which is nearest to the position at 45.
  for (int i = 1; i <= 20; ++i) MoveTo(FamilyTest::OnCircle(kSelectorFront, 0.4f, 2.4f * i));
  Hold(10);
  Up();
  ASSERT_TRUE(StepUntil([&] { return !selector_->IsMoving(); }, 600));
  Step();
  ASSERT_EQ(selector_->CurrentSegment(), 1);
  ASSERT_EQ(mover_->Driven().size(), 1u);
  EXPECT_EQ(mover_->Driven()[0].Get(), cogs_[1]);
  float before0 = TurnOf(cogs_[0]);
  float crank_before = crank_->TotalAngle();
  TurnCrank(-45.0f);
  // Only the turn made since the selector changed counts, because cog 1 stood still until then.
  float turned = (crank_->TotalAngle() - crank_before) / 45.0f;
  ASSERT_LT(turned, -0.3f);
  EXPECT_NEAR(TurnOf(cogs_[1]), -turned, 1e-3f);
  // Cog 0 has left the train, so it must keep the turn it had.
  EXPECT_FLOAT_EQ(TurnOf(cogs_[0]), before0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SegmentFollowerTest, CrankSelectorAndButtonLockOneAnotherWhileOneMoves) {
  follower_->SetEnabled(true);
  Down(FamilyTest::OnCircle(kCrankFront, 0.4f, 0.0f));
  // Ten moves of 6 degrees with the finger still down, so the crank counts as moving while the
  // locks are read.
  for (int i = 1; i <= 10; ++i) MoveTo(FamilyTest::OnCircle(kCrankFront, 0.4f, 6.0f * i));
  ASSERT_TRUE(crank_->IsMoving());
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kDisabled);
  Up();
  ASSERT_TRUE(StepUntil([&] { return !crank_->IsMoving(); }, 600));
  // The locks are set in the follower's Update, so one more step lets it see that the crank has
  // stopped.
  Step();
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kActive);

  Down(FamilyTest::OnCircle(kSelectorFront, 0.4f, 0.0f));
  for (int i = 1; i <= 10; ++i) MoveTo(FamilyTest::OnCircle(kSelectorFront, 0.4f, 3.0f * i));
  ASSERT_TRUE(selector_->IsMoving());
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kDisabled);
  Up();
  ASSERT_TRUE(StepUntil([&] { return !selector_->IsMoving(); }, 600));
  Step();
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kActive);
}

TEST_F(SegmentFollowerTest, AWrongTestPushesOnlyTheMisplacedObjectsAndEverythingComesBack) {
  follower_->SetEnabled(true);
  // Off by 0.01 on one axis, twice the tolerance, so only pair 1 fails.
  checks_[1]->SetPosition(checks_[1]->Position() + Vector3(0, 0.01f, 0));
  PressButton();
  EXPECT_EQ(wrong_, 1);
  EXPECT_EQ(correct_, 0);
  EXPECT_EQ(follower_->Phase(), PuzzleItemSegmentFollower::kPushing);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);  // outside the idle phase
  // The button is disabled during the push, so this tap must not raise Wrong again.
  PressButton();
  EXPECT_EQ(wrong_, 1);

  float lowest = 0.0f;
  bool returned_first = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        lowest = std::min(lowest, pushed_[1]->LocalPosition().y);
        if (follower_->Phase() == PuzzleItemSegmentFollower::kIdle) return true;
        // True once the object has been out and is back while the phase is not idle yet, which
        // shows that the pusher goes the last stretch home alone.
        if (!follower_->ObjectsMoving() && lowest < -0.4f &&
            pushed_[1]->LocalPosition().SqrMagnitude() < 1e-6f)
          returned_first = true;
        return false;
      },
      600));
  EXPECT_NEAR(lowest, -0.5f, 1e-3f);  // pushed out by ObjectPushDistance
  EXPECT_TRUE(returned_first);
  EXPECT_LT((pushed_[1]->LocalPosition()).Magnitude(), 1e-4f);
  EXPECT_LT((pushed_[0]->LocalPosition()).Magnitude(), 1e-6f);  // never moved
  EXPECT_LT((pushed_[2]->LocalPosition()).Magnitude(), 1e-6f);
  EXPECT_LT((pusher_->LocalPosition() - Vector3(-2, 5, 20)).Magnitude(), 1e-4f);
  EXPECT_FALSE(follower_->IsSolved());
  // Update sets the button's state before it runs the phases, so the button comes back one step
  // after the phase turns idle.
  Step();
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
}

// The handler is called directly and the follower is never enabled, so nothing moves and the cases
// can follow one another without waiting. The counters keep running, so each case compares the
// difference.
TEST_F(SegmentFollowerTest, APairIsWrongOnlyWhenOneAxisIsOffByMoreThanTheTolerance) {
  struct Case {
    Vector3 offset;  // of check point 1 from its target
    bool correct;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},
      {{0.004f, 0.004f, 0.004f}, true},  // further than 0.005 in all, but no axis is
      {{0, 0.006f, 0}, false},
      {{-0.006f, 0, 0}, false},
      {{0, 0, 0.01f}, false},
  };
  for (const Case& c : cases) {
    checks_[1]->SetPosition(targets_[1]->Position() + c.offset);
    const int correct_before = correct_;
    const int wrong_before = wrong_;
    follower_->OnButtonPressed(button_, engine::EventArgs());
    EXPECT_EQ(correct_ - correct_before, c.correct ? 1 : 0) << c.offset.ToString();
    EXPECT_EQ(wrong_ - wrong_before, c.correct ? 0 : 1) << c.offset.ToString();
  }
}

TEST_F(SegmentFollowerTest, ARightTestPushesThroughSolvesAndLocksEverything) {
  follower_->SetEnabled(true);
  PressButton();
  EXPECT_EQ(correct_, 1);
  ASSERT_TRUE(StepUntil([&] { return follower_->IsSolved(); }, 600));
  // From x = -2 by the correct distance of 1.5.
  EXPECT_LT((pusher_->LocalPosition() - Vector3(-0.5f, 5, 20)).Magnitude(), 1e-3f);
  EXPECT_FALSE(follower_->Enabled());
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(crank_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kDisabled);
  // A right test has no misplaced objects, so none of them may have moved.
  for (engine::Transform* object : pushed_) EXPECT_LT(object->LocalPosition().Magnitude(), 1e-6f);
}

TEST_F(SegmentFollowerTest, EveryPushedObjectMovesBetweenThePositionsOfTheFirst) {
  // Object 2 stands elsewhere in its holder; pushed and returned, it ends where object 0 rests.
  pushed_[2]->SetLocalPosition({0.3f, 0, 0});
  follower_->SetEnabled(true);
  // Far from its target, so object 2 is the one that gets pushed.
  checks_[2]->SetPosition({50, 50, 50});
  PressButton();
  ASSERT_TRUE(
      StepUntil([&] { return follower_->Phase() == PuzzleItemSegmentFollower::kIdle; }, 600));
  // It began 0.3 to the side but ends at the rest position of object 0, because the push and the
  // return both use positions taken from the first object.
  EXPECT_LT((pushed_[2]->LocalPosition() - follower_->ObjectRest()).Magnitude(), 1e-4f);
  EXPECT_LT(pushed_[2]->LocalPosition().Magnitude(), 1e-4f);
}

TEST_F(SegmentFollowerTest, CogPosesAndTheCrankAngleComeBackFromASave) {
  follower_->SetEnabled(true);
  TurnCrank(90.0f);
  engine::Quaternion pose = cogs_[0]->GetTransform()->LocalRotation();
  float crank_angle = crank_->TotalAngle();
  float mover_turn = TurnOf(mover_);
  // Makes sure there is a real turn to save; with none, the checks below would pass without any
  // restoring.
  ASSERT_GT(std::fabs(mover_turn), 1.0f);
  std::string saved = SavedGameScene();

  Restart();
  MakeWorld();
  LoadGameScene(saved);  // MakeWorld stepped once: loaded after the start, as a slot load
  EXPECT_TRUE(engine::Quaternion::Angle(cogs_[0]->GetTransform()->LocalRotation(), pose) < 0.01f);
  EXPECT_FLOAT_EQ(follower_->LastCrankAngle(), crank_angle);
  // Were the last crank angle not restored, the first of these steps would turn the mover by the
  // whole saved angle again.
  Step(5);
  // The crank is where it was: no phantom turn of the train.
  EXPECT_NEAR(TurnOf(mover_), mover_turn, 1e-3f);
  // The start had already disabled the item, so the flag can only have come from the save.
  EXPECT_TRUE(follower_->Enabled());
}

// Here the save is loaded before the start, which must then leave the enabled flag alone. The
// press shows that the start still subscribed to the button.
TEST_F(SegmentFollowerTest, RestoredEnabledBeforeItsStartItKeepsRunning) {
  follower_->SetEnabled(true);
  std::string saved = SavedGameScene();
  Restart();
  MakeWorld(/*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(follower_->Enabled());
  PressButton();
  EXPECT_EQ(correct_, 1);
}

TEST_F(SegmentFollowerTest, ASegmentWithoutACogIsReportedOnceAndTheTrainStaysAsItWas) {
  follower_->SetEnabled(true);
  PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs args;
  // One past the last cog, and then one below the first. Both fail the same range check and share
  // one flag, hence a single error.
  args.new_segment = 3;
  selector_->SettledOnSegment.Invoke(selector_, args);
  args.new_segment = -1;
  selector_->SettledOnSegment.Invoke(selector_, args);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SegmentObjects"));
  ASSERT_EQ(mover_->Driven().size(), 1u);
  EXPECT_EQ(mover_->Driven()[0].Get(), cogs_[0]);
}

TEST_F(SegmentFollowerTest, TooFewPairsNeverPassAndAStepAngleOfZeroTurnsNothing) {
  // Pair 0 matches, so it is the two missing pairs that make the test wrong.
  follower_->SetPoints({checks_[0]}, {targets_[0]});
  follower_->SetStepAngle(0.0f);
  follower_->SetEnabled(true);
  PressButton();
  EXPECT_EQ(wrong_, 1);
  EXPECT_EQ(correct_, 0);
  TurnCrank(60.0f);
  EXPECT_FLOAT_EQ(TurnOf(mover_), 0.0f);
  // One error for the missing pairs and one for the step angle, though the first fault occurs
  // twice in a press and the second in every Update.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
}

TEST_F(SegmentFollowerTest, ADestroyedPusherNoLongerHearsTheButtonOrTheSelector) {
  // The subscriptions have to be gone at once. follower_ must not be used after this, so the
  // checks look at the button, the selector and the mover.
  engine::DestroyImmediate(follower_->GetGameObject());
  EXPECT_EQ(button_->ButtonPressed.Count(), 0);
  EXPECT_EQ(selector_->SettledOnSegment.Count(), 0);
  PressButton();
  PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs args;
  args.new_segment = 2;
  selector_->SettledOnSegment.Invoke(selector_, args);
  // A handler still listening would have put cog 2 into the train.
  EXPECT_EQ(mover_->Driven()[0].Get(), cogs_[0]);
}

}  // namespace
}  // namespace cindral
