// The ring and dial lock: its ring released by the dials, dials worked by the levers and the
// ring's parity, fingers refused while the other part moves, and both combinations opening it.
#include "game/puzzles/items/PuzzleItemRingDialLock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using LockDial = PuzzleItemRotateSegmentsWithLimits;

// Four dials in a row above the ring, two levers beside it, all facing the camera at z 10.
class RingDialLockTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    testing::FamilyTest::SetUp();
    // The two default combinations differ at every dial, so a dial can match at most one of them.
    Build(4, {1, 2, 3, 4}, {5, 6, 7, 0});
  }

  // A restarted game with the lock built afresh; a saved scene comes back before its first frame.
  void Build(int dial_count, std::vector<int> a, std::vector<int> b,
             const std::string& saved_scene = "") {
    // Restarting lets one test build several locks; every part pointer below is then filled anew.
    Restart();
    for (const char* name : {"Lock", "Ring", "LeverA", "LeverB"}) Define(name, 2);
    // All four dial items are defined even when fewer are built, so a short list is the only thing
    // wrong with such a lock.
    for (int i = 0; i < 4; ++i) Define("Dial" + std::to_string(i), 2);
    MakeGameScene();
    lock_ = MakeItem<PuzzleItemRingDialLock>("Lock", {0, -3, 10});
    ring_ = MakeDial("Ring", {0, 0, 10});
    // An even solution segment; the ring starts elsewhere, so showing a combination on the dials
    // alone does not open the lock.
    ring_->SetSolutionSegment(2);
    dials_.clear();
    std::vector<engine::Ref<LockDial>> refs;
    for (int i = 0; i < dial_count; ++i) {
      dials_.push_back(MakeDial("Dial" + std::to_string(i), {-3.0f + 2.0f * i, 3, 10}));
      refs.emplace_back(dials_.back());
    }
    lever_a_ = MakeLever("LeverA", {-4, 0, 10});
    lever_b_ = MakeLever("LeverB", {4, 0, 10});
    lock_->SetLockDials(refs);
    lock_->SetMainRing(ring_);
    lock_->SetLeverA(lever_a_);
    lock_->SetLeverB(lever_b_);
    lock_->SetSolutionA({std::move(a)});
    lock_->SetSolutionB({std::move(b)});
    // The parts are wired before the load, because the lock's LoadState checks the solution and
    // reads the ring and the dials.
    if (!saved_scene.empty()) LoadGameScene(saved_scene);
    Step();
  }

  LockDial* MakeDial(const std::string& name, const Vector3& at) {
    LockDial* dial = MakeItem<LockDial>(name, at);
    // Eight segments make each 45 degrees wide, the figure SettleRing reckons with.
    dial->SetSegmentCount(8);
    dial->SetAllowMomentum(false);
    dial->SetLowerLimit(0.0f);
    dial->SetUpperLimit(360.0f);
    return dial;
  }
  PuzzleItemRotateBetweenPoints* MakeLever(const std::string& name, const Vector3& at) {
    auto* lever = MakeItem<PuzzleItemRotateBetweenPoints>(name, at);
    lever->SetSolveAtLimit(false);
    return lever;
  }

  // Puts a dial on a segment as a finished turn does.
  void Show(LockDial* dial, int segment) {
    dial->SetSegment(segment);
    // The snap raises the event the lock listens to, and the lock answers within the call, so
    // tests can look at the ring without a step.
    dial->SnapToNearestSegment();
  }
  void ShowAll(const std::vector<int>& segments) {
    // Needs a segment for each built dial. The lock checks its solution after every one, so it
    // also sees the combinations in between.
    for (size_t i = 0; i < dials_.size(); ++i) Show(dials_[i], segments[i]);
  }
  // The ring let go just beside a segment, settling onto it.
  void SettleRing(int segment) {
    // The limits come off first, or the ring might be held by what the dials last decided.
    ring_->SetLimitsEnabled(false, false);
    // Segment 2 starts at 100 degrees and settles back to 90, a real movement that ends in
    // FinishedMoving.
    ring_->SetSegmentWithAngle(segment, segment * 45.0f + 10.0f);
    ring_->Wake();
    StepUntil([&] { return !ring_->IsMoving() && ring_->IsOnSegment(); }, 300);
    Step();
  }
  void Throw(PuzzleItemRotateBetweenPoints* lever, bool to_lower) {
    // Starting between the ends makes the lever arrive at either one by moving, which raises the
    // limit event.
    lever->SetAngle(45.0f);
    lever->SetAngularVelocity(to_lower ? -400.0f : 400.0f);
    lever->Wake();
    StepUntil([&] { return to_lower ? lever->IsAtLowerLimit() : lever->IsAtUpperLimit(); }, 120);
    Step();
  }

  PuzzleItemRingDialLock* lock_ = nullptr;
  LockDial* ring_ = nullptr;
  std::vector<LockDial*> dials_;
  PuzzleItemRotateBetweenPoints* lever_a_ = nullptr;
  PuzzleItemRotateBetweenPoints* lever_b_ = nullptr;
};

TEST_F(RingDialLockTest, TheRingIsReleasedOnlyWhenEveryDialShowsTheUnlockSegment) {
  // Three of four at the default unlock segment, 4, are not enough.
  ShowAll({4, 4, 4, 1});
  EXPECT_TRUE(ring_->LimitsEnabled());
  Show(dials_[3], 4);
  EXPECT_FALSE(ring_->LimitsEnabled());
  // Leaving the segment again takes the ring's release back.
  Show(dials_[0], 5);
  EXPECT_TRUE(ring_->LimitsEnabled());
}

TEST_F(RingDialLockTest, TheLockOpensOnTheRingsSegmentWithEitherWholeCombination) {
  const std::vector<int> a = {1, 2, 3, 4};
  const std::vector<int> b = {5, 6, 7, 0};
  // B shares dials 0 and 2 with A.
  const std::vector<int> shared = {1, 6, 3, 0};
  struct Case {
    const char* name;
    std::vector<int> solution_b;
    int ring_segment;
    std::vector<int> dials;
    bool opens;
  };
  // The mixed cases guard against adding the two counts: 1, 2, 7, 0 matches A twice and B twice,
  // which makes four though neither is whole. With the overlapping B, 1, 2, 3, 0 matches each of
  // them three times.
  const std::vector<Case> cases = {
      {"combination A", b, 2, {1, 2, 3, 4}, true},
      {"combination B", b, 2, {5, 6, 7, 0}, true},
      {"part A, part B", b, 2, {1, 2, 7, 0}, false},
      {"A with the ring elsewhere", b, 4, {1, 2, 3, 4}, false},
      {"one dial off", b, 2, {1, 2, 3, 5}, false},
      {"a B that shares segments with A", shared, 2, {1, 6, 3, 0}, true},
      {"A beside an overlapping B", shared, 2, {1, 2, 3, 4}, true},
      {"A's shared dials with the rest of neither", shared, 2, {1, 5, 3, 7}, false},
      {"part A, part overlapping B", shared, 2, {1, 2, 3, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh lock for every case, since an opened one has disabled its parts.
    Build(4, a, c.solution_b);
    ShowAll(c.dials);
    // The ring comes last, so the check that opens the lock is the one made when the ring stops.
    SettleRing(c.ring_segment);
    EXPECT_EQ(lock_->IsSolved(), c.opens);
    for (PuzzleItem* part : std::vector<PuzzleItem*>{ring_, lever_a_, lever_b_, dials_[0]})
      EXPECT_EQ(part->IsDisabled(), c.opens);
  }
}

TEST_F(RingDialLockTest, TheLeversAndTheRingsParityDecideWhichDialsTurn) {
  SettleRing(0);  // even: each lever frees one dial of its pair
  // At the lower end the first dial of the pair is held: 0 for lever A, 3 for lever B. The upper
  // end swaps them.
  Throw(lever_a_, true);
  EXPECT_TRUE(dials_[0]->LimitsEnabled());
  EXPECT_FALSE(dials_[2]->LimitsEnabled());
  Throw(lever_a_, false);
  EXPECT_FALSE(dials_[0]->LimitsEnabled());
  EXPECT_TRUE(dials_[2]->LimitsEnabled());
  Throw(lever_b_, true);
  EXPECT_TRUE(dials_[3]->LimitsEnabled());
  EXPECT_FALSE(dials_[1]->LimitsEnabled());

  SettleRing(1);  // odd: every dial blocked
  for (LockDial* dial : dials_) EXPECT_TRUE(dial->LimitsEnabled());
  // On an odd segment throwing a lever frees nothing: the dial it would release may wiggle but
  // keeps its limits.
  Throw(lever_b_, false);
  EXPECT_TRUE(dials_[1]->LimitsEnabled());
  EXPECT_TRUE(dials_[3]->LimitsEnabled());
}

TEST_F(RingDialLockTest, AFingerOnADialIsRefusedWhileTheRingTurnsAndTheOtherWayRound) {
  // At rest both take fingers.
  for (LockDial* part : {dials_[1], ring_}) {
    Down(part->GetTransform()->Position() + Vector3(0.2f, 0, -0.5f));
    Step();
    EXPECT_EQ(part->GetTouchInterface()->TouchCount(), 1);
    Up();
    // Waits for rest, because a part still moving would make the lock refuse the next finger.
    StepUntil([&] { return !part->IsMoving(); }, 300);
  }
  // Each settles slowly onto segment 0 from 20 degrees away.
  ring_->SetLimitsEnabled(false, false);
  // The slow snap keeps the ring moving long enough for a finger to land during the turn.
  ring_->SetSnapSpeed(20.0f);
  ring_->SetSegmentWithAngle(0, 20.0f);
  ring_->Wake();
  Step(5);
  ASSERT_TRUE(ring_->IsMoving());
  Down(dials_[1]->GetTransform()->Position() + Vector3(0.2f, 0, -0.5f));
  Step();
  // The touch is cancelled in the step in which it starts, so the dial never holds it.
  EXPECT_EQ(dials_[1]->GetTouchInterface()->TouchCount(), 0);
  Up();
  StepUntil([&] { return !ring_->IsMoving(); }, 300);

  dials_[2]->SetLimitsEnabled(false, false);
  dials_[2]->SetSnapSpeed(20.0f);
  dials_[2]->SetSegmentWithAngle(0, 20.0f);
  dials_[2]->Wake();
  Step(2);
  // Any moving dial is enough to refuse the ring; here it is dial 2 alone.
  ASSERT_TRUE(dials_[2]->IsMoving());
  Down(ring_->GetTransform()->Position() + Vector3(0.2f, 0, -0.5f));
  Step();
  EXPECT_EQ(ring_->GetTouchInterface()->TouchCount(), 0);
  Up();
}

TEST_F(RingDialLockTest, ADestroyedLockNoLongerHearsItsParts) {
  // Limits are put on first, as a living lock would take them off when all dials show 4.
  ring_->SetLimitsEnabled(true, false);
  engine::Destroy(lock_);
  Step();
  ShowAll({4, 4, 4, 4});
  EXPECT_TRUE(ring_->LimitsEnabled());
  // A lever end and a ring stop are raised too, so each kind of subscription is tried after the
  // lock is gone.
  Throw(lever_a_, true);
  SettleRing(2);
}

TEST_F(RingDialLockTest, AnOpenedLockIsOpenAgainAfterALoad) {
  ShowAll({5, 6, 7, 0});
  SettleRing(2);
  ASSERT_TRUE(lock_->IsSolved());
  // The scene is saved while the arguments are evaluated, before Build restarts the game.
  Build(4, {1, 2, 3, 4}, {5, 6, 7, 0}, SavedGameScene());
  Step();
  EXPECT_TRUE(lock_->IsSolved());
  EXPECT_TRUE(ring_->IsDisabled());
}

TEST_F(RingDialLockTest, TooFewDialsOrAShortCombinationIsLoggedOnceAndSkipped) {
  {
    // Capturing begins before Build, since Start already reports the missing dial. The ring stop
    // and both levers meet the same shortage and must stay silent.
    engine::LogCapture log;
    Build(3, {1, 2, 3}, {5, 6, 7});
    SettleRing(0);
    Throw(lever_a_, true);
    Throw(lever_b_, false);
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
    EXPECT_TRUE(log.Contains(LogLevel::kError, "four dials"));
  }
  {
    Build(4, {1, 2}, {5, 6, 7, 0});
    // A short combination is noticed only when matches are counted, so capturing can begin after
    // Build. Each of the four snaps counts them, yet one error is logged.
    engine::LogCapture log;
    ShowAll({1, 2, 3, 4});
    SettleRing(2);
    EXPECT_FALSE(lock_->IsSolved());
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
    EXPECT_TRUE(log.Contains(LogLevel::kError, "shorter than the dials"));
  }
}

}  // namespace
}  // namespace cindral
