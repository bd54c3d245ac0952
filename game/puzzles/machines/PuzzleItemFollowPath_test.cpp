// The path follower groups: every group must pass on its own, a short group is a logged
// configuration error, followers between points or tilted keep it unsolved; the handle and
// follower interlocks, by real fingers too; point reports reaching the trackers; retreating;
// handlers removed.
#include "game/puzzles/machines/PuzzleItemFollowPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Group = PuzzleItemFollowPath::FollowerGroup;

// Sets up four points and helpers for followers, groups and the item. A test makes its bodies
// first, puts them into groups with MakeGroup, and hands those to Make, which runs the first step.
class PuzzleItemFollowPathTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // MakeGroup builds its handle's name from the group index, so these two names allow the
    // indices 0 and 1.
    for (const char* name : {"Follow", "Handle0", "Handle1"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    // A row of points along x; A and A2 lie within the pair distance of each other.
    a_ = Point("A", {0, 0, 6});
    // An offset of 0.05 is below the default pair distance of 0.1 but above the 0.01 within which
    // a follower stands on a point, so A and A2 are close together yet still distinct.
    a2_ = Point("A2", {0.05f, 0, 6});
    b_ = Point("B", {1, 0, 6});
    c_ = Point("C", {2, 0, 6});
    // A and A2 both lead to B but not to each other.
    Join(a_, b_);
    Join(a2_, b_);
    Join(b_, c_);
  }
  PathSliderPoint* Point(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<PathSliderPoint>();
  }
  // Each point keeps its own neighbour list, so a link has to be entered on both sides.
  static void Join(PathSliderPoint* p, PathSliderPoint* q) {
    p->Neighbours().emplace_back(q);
    q->Neighbours().emplace_back(p);
  }
  PathFollower* Body(const std::string& name, PathSliderPoint* from, PathSliderPoint* to) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    // The object stays inactive until collider, touch interface and start points are in place, so
    // the follower never becomes active half set up.
    object->SetActive(false);
    object->GetTransform()->SetPosition(from->GetTransform()->Position());
    object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    object->AddComponent<TouchInterface>();
    auto* body = object->AddComponent<PathFollower>();
    body->SetStartPoints(from, to);
    body->SetAutoMoveSpeed(5.0f);
    object->SetActive(true);
    return body;
  }
  Group MakeGroup(int index, std::vector<PathFollower*> followers) {
    Group group;
    for (PathFollower* f : followers) group.Followers.emplace_back(f);
    // Handles stand 3 apart and away from the row of points, so a finger on a follower does not
    // land on a handle.
    group.Handle = MakeItem<PuzzleItemRotatable>("Handle" + std::to_string(index),
                                                 {3.0f * static_cast<float>(index), 3, 10});
    group.Points = {engine::Ref<PathSliderPoint>(a_), engine::Ref<PathSliderPoint>(a2_)};
    return group;
  }
  void Make(std::vector<Group> groups) {
    item_ = MakeItem<PuzzleItemFollowPath>("Follow", {0, 5, 20});
    // The groups go in before the first step, because Start attaches the point handlers from them.
    item_->SetGroups(std::move(groups));
    Step();
  }

  PathSliderPoint *a_ = nullptr, *a2_ = nullptr, *b_ = nullptr, *c_ = nullptr;
  PuzzleItemFollowPath* item_ = nullptr;
};

TEST_F(PuzzleItemFollowPathTest, TwoFollowersRestingTogetherSolveTheirGroup) {
  // The two stand 0.05 apart, each exactly on its own from point.
  Make({MakeGroup(0, {Body("F1", a_, b_), Body("F2", a2_, b_)})});
  EXPECT_TRUE(item_->IsSolved());
}

TEST_F(PuzzleItemFollowPathTest, ACrowdedGroupCannotMakeUpForAFailingOne) {
  // Three together in the first group count three; the second group's pair is together but
  // one of them lies tilted, so it counts one: four, as many as two groups of two.
  PathFollower* tilted = Body("G2", a2_, b_);
  // The cosine of 40 degrees is about 0.77, far outside the upright tolerance of 0.05 around 1.
  tilted->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 40));
  Make({MakeGroup(0, {Body("F1", a_, b_), Body("F2", a2_, b_), Body("F3", a_, b_)}),
        MakeGroup(1, {Body("G1", a_, b_), tilted})});
  Step(3);
  EXPECT_FALSE(item_->IsSolved());
}

TEST_F(PuzzleItemFollowPathTest, AGroupOfOneIsAConfigurationErrorAndNeverPasses) {
  Make({MakeGroup(0, {Body("F1", a_, b_), Body("F2", a2_, b_)}),
        MakeGroup(1, {Body("G1", a_, b_)})});
  Step(3);
  EXPECT_FALSE(item_->IsSolved());
  // Several updates have run by now, each testing the short group again, yet the error is logged
  // just once for it.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "group 1 has 1 followers"));
}

TEST_F(PuzzleItemFollowPathTest, BetweenPointsTiltedOrHeldKeepsItUnsolved) {
  PathFollower* f1 = Body("F1", a_, b_);
  PathFollower* f2 = Body("F2", a2_, b_);
  Make({MakeGroup(0, {f1, f2})});
  ASSERT_TRUE(item_->IsSolved());
  // Each case on a fresh item.
  struct Case {
    const char* what;
    void (*spoil)(PathFollower*, PathFollower*);
  };
  const Case cases[] = {
      {"between points",
       [](PathFollower* a, PathFollower* b) {
         // Both are 0.03 off their points but still 0.05 apart, so the pair distance passes and it
         // is the resting test that fails.
         a->GetTransform()->SetPosition({0.03f, 0.0f, 6.0f});
         b->GetTransform()->SetPosition({0.08f, 0.0f, 6.0f});
       }},
      {"tilted",
       [](PathFollower* a, PathFollower*) {
         a->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Positions and rotation are put back before each case, so a failure cannot come from the case
    // before it.
    f1->GetTransform()->SetPosition(a_->GetTransform()->Position());
    f2->GetTransform()->SetPosition(a2_->GetTransform()->Position());
    f1->GetTransform()->SetRotation(engine::Quaternion::Identity());
    c.spoil(f1, f2);
    // The item is already solved and stays so, and its Update returns early; asking CheckSolved
    // directly tests the groups afresh.
    EXPECT_FALSE(item_->CheckSolved());
  }
  f1->GetTransform()->SetPosition(a_->GetTransform()->Position());
  f2->GetTransform()->SetPosition(a2_->GetTransform()->Position());
  f1->GetTransform()->SetRotation(engine::Quaternion::Identity());
  Down(f1->GetTransform()->Position());
  Step(3);
  EXPECT_FALSE(item_->CheckSolved()) << "a finger on a follower";
  Up();
  Step(2);
  // Nothing but the finger has changed since the failing check, so the touch alone had kept the
  // group from passing.
  EXPECT_TRUE(item_->CheckSolved());
}

// A move to a neighbouring point leaves the follower's current point where it started; standing
// on the point it moved to, it rests there all the same.
TEST_F(PuzzleItemFollowPathTest, FollowersMovedOntoANeighbouringPointRestTogetherThere) {
  PathFollower* f1 = Body("F1", a_, b_);
  // The two start at x 0 and x 2, too far apart to pass, and both have B at x 1 as a neighbour.
  PathFollower* f2 = Body("F2", c_, b_);
  Make({MakeGroup(0, {f1, f2})});
  ASSERT_FALSE(item_->IsSolved());
  f1->MoveToPoint(b_);
  f2->MoveToPoint(b_);
  ASSERT_TRUE(StepUntil([&] { return !f1->IsMovingToPoint() && !f2->IsMovingToPoint(); }, 120));
  // One more step gives the item an Update in which both followers are already at rest.
  Step();
  ASSERT_EQ(f1->CurrentPoint(), a_) << "the current point stays behind";
  EXPECT_TRUE(item_->IsSolved());
}

TEST_F(PuzzleItemFollowPathTest, TheHandleAndItsFollowersAreNeverUsedAtOnce) {
  // Apart, so that F1's move does not bring the pair together and solve it.
  PathFollower* f1 = Body("F1", b_, c_);
  PathFollower* f2 = Body("F2", a_, b_);
  Group group = MakeGroup(0, {f1, f2});
  PuzzleItemRotatable* handle = group.Handle.Get();
  Make({group});
  EXPECT_TRUE(handle->Collider()->Enabled());
  // With no body collider set, the item has to fall back on the box collider of the follower's own
  // object, which the checks below read.
  EXPECT_TRUE(f1->BodyCollider() == nullptr);
  f1->MoveToPoint(c_);
  Step();
  EXPECT_FALSE(handle->Collider()->Enabled()) << "a follower tracks";
  ASSERT_TRUE(StepUntil([&] { return !f1->IsMovingToPoint(); }, 120));
  Step();
  EXPECT_TRUE(handle->Collider()->Enabled());
  // An angular velocity on the enabled handle makes it count as moving without any finger.
  handle->SetAngularVelocity(90.0f);
  handle->SetEnabled(true);
  Step();
  EXPECT_FALSE(f1->GetGameObject()->GetComponent<engine::Collider>()->Enabled());
  EXPECT_FALSE(f2->GetGameObject()->GetComponent<engine::Collider>()->Enabled());
  handle->Stop();
  Step(2);
  EXPECT_TRUE(f1->GetGameObject()->GetComponent<engine::Collider>()->Enabled());
}

TEST_F(PuzzleItemFollowPathTest, PointReportsReachTheTrackersOfTheirPoint) {
  PathFollower* f1 = Body("F1", b_, c_);
  PathFollower* f2 = Body("F2", c_, b_);
  Group group = MakeGroup(0, {f1, f2});
  auto* at_c = c_->GetGameObject()->AddComponent<UniqueObjectList>();
  auto* at_b = b_->GetGameObject()->AddComponent<UniqueObjectList>();
  at_c->SetLinkedLists({engine::Ref<UniqueObjectList>(at_b)});
  at_c->SetRemoveMode(true);
  group.Trackers = {engine::Ref<UniqueObjectList>(at_c), engine::Ref<UniqueObjectList>(at_b)};
  Make({group});
  // F1 is entered at B by hand, as list member and as occupant, so that its arrival at C has
  // something to clear.
  at_b->AddUnique(f1);
  b_->SetOccupant(f1);
  f1->MoveToPoint(c_);
  ASSERT_TRUE(StepUntil([&] { return at_c->Contains(f1); }, 120));
  EXPECT_FALSE(at_b->Contains(f1)) << "the exclusive list took it from the linked one";
  EXPECT_EQ(b_->Occupant(), nullptr) << "and freed that point";
  // F2 has stood on C from the start but is not in the list: it takes a point report to get a
  // follower in.
  EXPECT_EQ(at_c->Bodies().size(), 1u);
}

TEST_F(PuzzleItemFollowPathTest, RetreatSendsAFollowerOffTheGroupsPoints) {
  PathFollower* f1 = Body("F1", a_, b_);
  PathFollower* f2 = Body("F2", c_, b_);
  Make({MakeGroup(0, {f1, f2})});
  // The group's points are A and A2.
  item_->RetreatFromGroupPoints(f2);  // C-B: neither end is a group point
  EXPECT_FALSE(f2->IsMovingToPoint());
  item_->RetreatFromGroupPoints(f1);  // from A, a group point: off to B
  EXPECT_TRUE(f1->IsMovingToPoint());
  EXPECT_EQ(f1->MoveTarget(), b_);
  // A null follower is logged as an error and otherwise ignored.
  item_->RetreatFromGroupPoints(nullptr);
}

TEST_F(PuzzleItemFollowPathTest, DestroyedItTakesItsPointHandlersOff) {
  PathFollower* f1 = Body("F1", b_, c_);
  PathFollower* f2 = Body("F2", c_, b_);
  Make({MakeGroup(0, {f1, f2})});
  // Checks that a handler was there at all, or the checks after the destruction would prove
  // nothing.
  ASSERT_TRUE(static_cast<bool>(f1->SlidOverPoint));
  engine::DestroyImmediate(item_->GetGameObject());
  EXPECT_FALSE(static_cast<bool>(f1->SlidOverPoint));
  EXPECT_FALSE(static_cast<bool>(f2->SlidOverPoint));
  f1->MoveToPoint(c_);
  Step(30);  // reports reach nobody
}

TEST_F(PuzzleItemFollowPathTest, AFingerGetsNoHandleWhileAFollowerTracksNorAFollowerWhileItTurns) {
  // The pair stays well over the pair distance apart throughout, so the item never solves and its
  // Update keeps switching the colliders.
  PathFollower* f1 = Body("F1", a_, b_);
  PathFollower* f2 = Body("F2", c_, b_);
  f1->SetMaxDragSpeed(30.0f);
  // Slow enough that F2 is still on its way during the whole first try at the handle.
  f2->SetAutoMoveSpeed(0.5f);
  Group group = MakeGroup(0, {f1, f2});
  PuzzleItemRotatable* handle = group.Handle.Get();
  Make({group});
  const Vector3 front = handle->GetTransform()->Position() - Vector3(0, 0, 0.5f);
  // Drags a finger a quarter turn around the handle, starting from its present angle, and returns
  // how far the handle really turned.
  auto turn_handle = [&] {
    const float from = handle->TotalAngle();
    Down(OnCircle(front, 0.4f, from));
    Step(2);
    TurnTo(handle, front, 0.4f, from + 90.0f);
    Up();
    return handle->TotalAngle() - from;
  };

  f2->MoveToPoint(b_);
  Step();
  EXPECT_NEAR(turn_handle(), 0.0f, 1e-3f) << "a follower tracks: the handle is not to be had";
  ASSERT_TRUE(StepUntil([&] { return !f2->IsMovingToPoint(); }, 300));
  Step();
  // Half of the 90 degrees asked for is enough, which leaves room for loss during the drag.
  EXPECT_GT(std::abs(turn_handle()), 45.0f) << "once it rests the same finger turns it";

  handle->SetAngularVelocity(90.0f);
  handle->SetEnabled(true);
  Step();
  ASSERT_TRUE(handle->IsMoving());
  // Midway between A and B, so a follower that can be dragged clearly leaves A.
  const Vector3 half_way(0.5f, 0, 6);
  DragLine(a_->GetTransform()->Position(), half_way, 10);
  Up();
  EXPECT_NEAR(f1->GetTransform()->Position().x, 0.0f, 1e-3f) << "the handle turns: no follower";
  handle->Stop();
  Step(2);
  DragLine(a_->GetTransform()->Position(), half_way, 10);
  Up();
  EXPECT_GT(f1->GetTransform()->Position().x, 0.2f) << "the handle still: the follower drags";
}

}  // namespace
}  // namespace cindral
