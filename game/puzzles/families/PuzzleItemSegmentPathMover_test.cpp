// Two segment selectors pulling three bodies along their own segments into arrangements.
#include "game/puzzles/families/PuzzleItemSegmentPathMover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollowerLocal.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {
namespace {

using engine::Vector3;
using Selector = PuzzleItemRotateBetweenPointsWithSegments;

// Build makes this many bodies, so a complete arrangement in these tests has three positions.
constexpr int kBodies = 3;

// Selector A ("Item") and B ("Other") with three positions each; body j slides from (j, 2, 10)
// to (j, 3, 10) and is picked by segment j.
class SegmentPathMoverTest : public testing::FamilyTest {
 protected:
  // Each arrangement lists one position per body, in body order: {1, 0, 2} wants body 0 at its
  // to-end, body 1 at its from-end and body 2 in the middle. The handler appends every reported
  // index to reached_, so the tests can check the order of reports as well as their number.
  void Build(std::vector<std::vector<int>> arrangements) {
    a_ = MakeSelector("Item", {-1, 0, 5});
    b_ = MakeSelector("Other", {1, 0, 5});
    std::vector<PathMoverEntry> movers;
    for (int j = 0; j < kBodies; ++j) {
      PathMoverEntry entry;
      entry.follower = MakeBody(j);
      entry.segment_index = j;
      movers.push_back(entry);
    }
    mover_ = MakeItem<PuzzleItemSegmentPathMover>("Combo", {0, -3, 5});
    mover_->SetSelectors(a_, b_);
    mover_->SetMovers(std::move(movers));
    std::vector<PathMoverSolution> solutions;
    for (auto& positions : arrangements) {
      PathMoverSolution solution;
      solution.positions = std::move(positions);
      solutions.push_back(solution);
    }
    mover_->SetSolutions(std::move(solutions));
    mover_->SolutionReached.Add([this](engine::Object*, const PathMoverSolutionEventArgs& e) {
      reached_.push_back(e.Index());
    });
    Step();
  }

  // The VisibilityController is added here so that a test can later fetch it from the selector and
  // hide that selector.
  Selector* MakeSelector(const char* name, const Vector3& at) {
    auto* selector = MakeItem<Selector>(name, at);
    selector->SetAxis({0, 0, 1});
    selector->SetSegmentCount(2);
    selector->SetMaxAngle(90.0f);
    selector->GetGameObject()->AddComponent<VisibilityController>();
    return selector;
  }

  // The object stays inactive until the follower has both of its points, so the follower is never
  // active without a segment to slide on.
  PathFollowerLocal* MakeBody(int j) {
    float x = static_cast<float>(j);
    auto point = [&](const char* name, float y) {
      engine::GameObject* object =
          engine::GameObject::CreateIn(game_scene_, name + std::to_string(j));
      object->GetTransform()->SetPosition({x, y, 10});
      return object->AddComponent<PathSliderPoint>();
    };
    PathSliderPoint* from = point("From", 2.0f);
    PathSliderPoint* to = point("To", 3.0f);
    engine::GameObject* object =
        engine::GameObject::CreateIn(game_scene_, "Body" + std::to_string(j));
    object->SetActive(false);
    object->GetTransform()->SetPosition({x, 2, 10});
    auto* body = object->AddComponent<PathFollowerLocal>();
    body->SetStartPoints(from, to);
    object->SetActive(true);
    return body;
  }

  // The arguments are segment numbers, which equal body numbers here because Build gives body j
  // segment j. The tests step at least one frame before they read the resulting picks.
  void Choose(int segment_a, int segment_b) {
    a_->SetAngleAndSolve(segment_a, false);
    b_->SetAngleAndSolve(segment_b, false);
  }
  std::vector<int> Positions() const {
    std::vector<int> positions;
    for (const PathMoverEntry& entry : mover_->Movers()) positions.push_back(entry.position);
    return positions;
  }
  // Height of body j along its segment: 0 at its from-end, 1 at its to-end.
  float Height(int j) const {
    return mover_->Movers()[static_cast<size_t>(j)].follower->GetTransform()->Position().y - 2.0f;
  }
  // The count is the total since Build, because reached_ is never cleared: to wait for a second
  // report, pass 2, not 1.
  bool WaitForReached(size_t count, int max_frames = 600) {
    return StepUntil([&] { return reached_.size() >= count; }, max_frames);
  }

  Selector* a_ = nullptr;
  Selector* b_ = nullptr;
  PuzzleItemSegmentPathMover* mover_ = nullptr;
  std::vector<int> reached_;
};

TEST_F(SegmentPathMoverTest, PicksPullBodiesToTheirEndsAndBothArrangementsSolveTheItem) {
  // The first arrangement is met by picks 0 and 1. The second is met by picks 1 and 1, where body
  // 0 keeps its to-end and body 1, now picked by both, goes to the middle.
  Build({{1, 0, 2}, {1, 2, 2}});
  for (int j = 0; j < kBodies; ++j) EXPECT_NEAR(Height(j), 0.5f, 0.02f) << j;  // start: middle
  // Both selectors start on segment 0: that body is drawn to the middle by both.
  EXPECT_EQ(Positions(), (std::vector<int>{2, 2, 2}));

  // A pulls body 0 up to height 1 and B pulls body 1 down to height 0, while body 2, picked by
  // neither, stays at 0.5.
  Choose(0, 1);
  ASSERT_TRUE(WaitForReached(1));
  EXPECT_EQ(reached_, (std::vector<int>{0}));
  EXPECT_EQ(Positions(), (std::vector<int>{1, 0, 2}));
  EXPECT_NEAR(Height(0), 1.0f, 0.02f);
  EXPECT_NEAR(Height(1), 0.0f, 0.02f);
  EXPECT_NEAR(Height(2), 0.5f, 0.02f);
  EXPECT_FALSE(mover_->IsSolved());

  // A moves on: the first body loses A's pull but keeps its place; the second is picked by both.
  Choose(1, 1);
  Step();
  PathFollowerLocal* first = mover_->Movers()[0].follower.Get();
  // The recorded position and the target outlive the force. Without that, body 0 would no longer
  // count as 1 and the second arrangement could not be met.
  EXPECT_TRUE(first->Forces().empty());
  EXPECT_EQ(mover_->Movers()[0].position, PathMoverEntry::kAtTo);
  EXPECT_EQ(first->TargetLocalPosition(), Vector3(0, 3, 10));
  ASSERT_TRUE(WaitForReached(2));
  EXPECT_EQ(reached_, (std::vector<int>{0, 1}));
  EXPECT_NEAR(Height(1), 0.5f, 0.02f);
  EXPECT_FALSE(mover_->IsSolved());  // one frame later
  Step();
  EXPECT_TRUE(mover_->IsSolved());
  EXPECT_EQ(a_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(b_->GetState(), PuzzleItem::kDisabled);
}

// Hiding A freezes its pick at segment 0 although the selector itself is turned to segment 2. Once
// it is visible again, a single frame is enough for the pick to catch up.
TEST_F(SegmentPathMoverTest, WhileASelectorIsHiddenItsPickStaysAndKeepsPulling) {
  Build({{1, 0, 2}});
  Choose(0, 1);
  Step(5);
  VisibilityController* hidden = a_->GetComponent<VisibilityController>();
  hidden->SetVisibleForReason(false, VisibilityReason::kScript);
  Choose(2, 1);
  Step(5);
  EXPECT_EQ(mover_->CurrentA(), 0);
  EXPECT_EQ(mover_->Movers()[0].follower->Forces().size(), 1u);
  EXPECT_EQ(Positions(), (std::vector<int>{1, 0, 2}));
  hidden->SetVisibleForReason(true, VisibilityReason::kScript);
  Step();
  EXPECT_EQ(mover_->CurrentA(), 2);
  EXPECT_TRUE(mover_->Movers()[0].follower->Forces().empty());
  // Body 2 is now pulled to its to-end, while body 0 has lost its force but keeps position 1,
  // which gives {1, 0, 1}.
  EXPECT_EQ(Positions(), (std::vector<int>{1, 0, 1}));
}

// No Up is sent before the touch count falls to 0, so it is the item that ends the hold. The
// arrangement must still be unreported at that moment.
TEST_F(SegmentPathMoverTest, AnArrangementMetWhileASelectorIsHeldCancelsTheHoldAndCountsLater) {
  Build({{1, 0, 2}});
  Choose(0, 1);
  Down(b_->GetTransform()->Position());
  ASSERT_EQ(b_->GetTouchInterface()->TouchCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return b_->GetTouchInterface()->TouchCount() == 0; }, 120));
  EXPECT_TRUE(reached_.empty());
  int frames = 0;
  // The predicate counts its own calls as frames. Counting starts only after the hold has been
  // cancelled, so the time measured is the wait that follows it.
  ASSERT_TRUE(StepUntil([&] { return ++frames, !reached_.empty(); }, 120));
  EXPECT_NEAR(frames * engine::Time::DeltaTime(), 0.75f, 0.05f);  // the settling time again
  EXPECT_EQ(reached_, (std::vector<int>{0}));
  Up();
}

// Arrangement 0 has two positions for three bodies and can never be met. Arrangement 1 is still
// reported, but the item stays unsolved because not all of its arrangements have been reached.
TEST_F(SegmentPathMoverTest, AnArrangementWithTooFewPositionsIsSkippedWithOneError) {
  // The capture starts before Build so that errors logged during the first frame are counted too.
  engine::LogCapture log;
  Build({{1, 0}, {1, 0, 2}});
  Choose(0, 1);
  ASSERT_TRUE(WaitForReached(1));
  // These extra frames give the short arrangement time to be logged again, so a count of one shows
  // that the error is not repeated.
  Step(30);
  EXPECT_EQ(reached_, (std::vector<int>{1}));
  EXPECT_EQ(log.Count(engine::LogLevel::kError), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "arrangement 0"));
  EXPECT_FALSE(mover_->IsSolved());
}

TEST_F(SegmentPathMoverTest, TheReachedFlagsAreSavedOnePerArrangementAndAnyLengthLoads) {
  Build({{1, 0, 2}, {1, 2, 2}, {0, 2, 2}});
  Choose(0, 1);
  ASSERT_TRUE(WaitForReached(1));
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // The record is found by its type and still belongs to the saved scene, so changing its flags
  // below changes what the next ApplySceneState loads.
  SegmentPathMoverState* record = nullptr;
  for (auto& state : saved->states)
    if (auto* r = dynamic_cast<SegmentPathMoverState*>(state.get())) record = r;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->reached, (std::vector<bool>{true, false, false}));

  struct Case {
    std::vector<bool> stored;
    std::vector<bool> loaded;
  };
  const Case cases[] = {
      {{true, false, false}, {true, false, false}},
      {{false, true}, {false, true, false}},           // fewer: the rest not reached
      {{true, true, true, true}, {true, true, true}},  // more: the extra ignored
  };
  // The cases run on the same item, so each load must also clear flags left by the one before:
  // {false, true} follows a load that set flag 0, and flag 0 must end up false.
  for (const Case& c : cases) {
    record->reached = c.stored;
    RegistrationOf(game_scene_)->ApplySceneState(*saved);
    std::vector<bool> loaded;
    for (const PathMoverSolution& s : mover_->Solutions()) loaded.push_back(s.reached);
    EXPECT_EQ(loaded, c.loaded);
  }
}

}  // namespace
}  // namespace cindral
