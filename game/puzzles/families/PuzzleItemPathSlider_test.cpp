// Path sliders driven by real drags: the single slider's solve and unsolve from its body's point
// reports, touch routing to the body or the camera, the bodies' colliders following the
// puzzle state, and the multiple slider's nearest body and solved test.
#include "game/puzzles/families/PuzzleItemPathSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Points A - B - C on a line at z = 5; the item's own large collider stands in front of them.
class PathSliderTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    camera_receiver_ = MakeCameraReceiver();
    a_ = MakePoint("A", {-2, 0, 5});
    b_ = MakePoint("B", {0, 0, 5});
    c_ = MakePoint("C", {2, 0, 5});
    // B is the only link between A and C, so a body sent from one end to the other has to cross
    // it. The tests rely on this when they expect a report for B.
    Join(a_, b_);
    Join(b_, c_);
  }

  PathSliderPoint* MakePoint(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<PathSliderPoint>();
  }
  // Neighbours() is a one-way list, so each point is added to the other's. With only one of the
  // two entries the link could not be found from both ends, and the tests drag bodies back as well
  // as forward.
  static void Join(PathSliderPoint* a, PathSliderPoint* b) {
    a->Neighbours().emplace_back(b);
    b->Neighbours().emplace_back(a);
  }
  // A body on the segment from `from` to `to`, with a collider of its own unless told not.
  PathFollower* MakeBody(const std::string& name, PathSliderPoint* from, PathSliderPoint* to,
                         bool with_collider = true) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    // The object stays inactive until the collider, touch interface and start points are in place,
    // so the body becomes active only when fully set up.
    object->SetActive(false);
    object->GetTransform()->SetPosition(from->GetTransform()->Position());
    if (with_collider) object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<TouchInterface>();
    auto* body = object->AddComponent<PathFollower>();
    body->SetStartPoints(from, to);
    body->SetMaxDragSpeed(30.0f);
    object->SetActive(true);
    return body;
  }
  template <class T>
  T* MakeSlider() {
    // The item's collider reaches 5 units each way around (0, 0, 4) and is 0.1 thick, while a
    // body's box on the path begins at z = 4.75. A touch aimed at a body therefore meets the item
    // first, and the item has to route it onward.
    T* item = MakeItem<T>("Item", {0, 0, 4});
    item->template GetComponent<engine::BoxCollider>()->SetSize({10, 10, 0.1f});
    // The counters and lists belong to the fixture, not to the item, so a test that makes several
    // sliders adds them all up in the same place.
    item->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    item->OnUnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++unsolved_; });
    item->SlidOverPoint.Add(
        [this](engine::Object*, const PathSliderPointArgs& args) { over_.push_back(args.point); });
    item->SlidAwayFromPoint.Add(
        [this](engine::Object*, const PathSliderPointArgs& args) { away_.push_back(args.point); });
    return item;
  }
  PuzzleItemPathSlider* MakeSingle(PathFollower* body, PathSliderPoint* solution) {
    auto* item = MakeSlider<PuzzleItemPathSlider>();
    item->SetBody(body);
    item->SetSolutionPoint(solution);
    // The body and solution are assigned before this step, so the item's first frame already finds
    // both.
    Step();
    return item;
  }
  // A finger down on a point and dragged to another, then held and lifted.
  void Slide(const Vector3& from, const Vector3& to) {
    DragLine(from, to, 20);
    // The finger stays down for ten more frames after the drag. The body, whose speed is capped,
    // gets time to catch up, and its point is reported repeatedly, which the solve-once check
    // needs.
    Hold(10);
    Up();
  }
  // The slider events carry the point's game object and not its PathSliderPoint, so the comparison
  // goes through GetGameObject().
  bool Reported(const std::vector<engine::GameObject*>& list, const PathSliderPoint* p) const {
    for (engine::GameObject* o : list)
      if (o == p->GetGameObject()) return true;
    return false;
  }
  static Vector3 At(const engine::Component* c) { return c->GetTransform()->Position(); }

  TouchInterface* camera_receiver_ = nullptr;
  PathSliderPoint* a_ = nullptr;
  PathSliderPoint* b_ = nullptr;
  PathSliderPoint* c_ = nullptr;
  int solved_ = 0;
  int unsolved_ = 0;
  std::vector<engine::GameObject*> over_;
  std::vector<engine::GameObject*> away_;
};

TEST_F(PathSliderTest, ReachingTheSolutionPointSolvesOnceAndTheBodyCanBeDraggedOffItAgain) {
  PathFollower* body = MakeBody("Body", a_, b_);
  PuzzleItemPathSlider* item = MakeSingle(body, c_);
  // The finger ends at x = 2.3, a little beyond C at x = 2, so the body is pulled fully onto the
  // last point instead of stopping just short of it.
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  EXPECT_TRUE(item->IsSolved());
  EXPECT_EQ(solved_, 1);  // held on the point it is reported every frame
  EXPECT_TRUE(Reported(over_, b_));
  EXPECT_EQ(body->CurrentPoint(), c_);
  // The body now rests on C, so the new drag must start there to pick it up. The third slide
  // starts at A for the same reason, and its second solve shows that leaving the point rearmed the
  // item.
  Slide(At(c_), At(a_));
  EXPECT_FALSE(item->IsSolved());
  EXPECT_EQ(unsolved_, 1);
  EXPECT_TRUE(Reported(away_, c_));
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  EXPECT_EQ(solved_, 2);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// The over and away events come from the body's movement alone. The solution point only decides
// whether a report also solves the item, so a null one leaves the events intact.
TEST_F(PathSliderTest, WithoutASolutionPointTheEventsComeButTheItemNeverSolves) {
  PathFollower* body = MakeBody("Body", a_, b_);
  PuzzleItemPathSlider* item = MakeSingle(body, nullptr);
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  Slide(At(c_), At(a_));
  EXPECT_TRUE(Reported(over_, c_));
  EXPECT_TRUE(Reported(away_, c_));
  EXPECT_FALSE(item->IsSolved());
  EXPECT_EQ(solved_, 0);
}

TEST_F(PathSliderTest, ATouchOnTheBodyDragsItAndAMissGoesToTheCamera) {
  PathFollower* body = MakeBody("Body", a_, b_);
  MakeSingle(body, c_);
  Down(At(a_));
  EXPECT_EQ(body->GetTouchInterface()->TouchCount(), 1);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  Up();
  // Three units above B is far outside the body's box, which extends only 0.25 from its centre.
  // The camera must receive this touch although the item's large collider lies in front of the
  // path.
  Down({0, 3, 5});
  EXPECT_EQ(body->GetTouchInterface()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Up();
}

// A body without a collider cannot be hit: said once, and the player can still look around.
TEST_F(PathSliderTest, ABodyWithoutAColliderHandsTouchesToTheCameraAndIsLoggedOnce) {
  PathFollower* body = MakeBody("Bare", a_, b_, /*with_collider=*/false);
  auto* item = MakeSlider<PuzzleItemPathSliderMultiple>();
  // Each entry holds a body, its target point and a flag that leaves the body out of the solved
  // test. The single body here is counted, but the touch routing is what matters.
  item->SetBodies({{engine::Ref<PathFollower>(body), engine::Ref<PathSliderPoint>(c_), false}});
  Step();
  // Two touches are made so that the single error expected below proves the message is not
  // repeated for each touch.
  for (int i = 0; i < 2; ++i) {
    Down(At(a_));
    EXPECT_EQ(camera_receiver_->TouchCount(), 1);
    Up();
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no collider"));
}

TEST_F(PathSliderTest, TheBodyColliderFollowsTheSingleSlidersState) {
  PathFollower* body = MakeBody("Body", a_, b_);
  PuzzleItemPathSlider* item = MakeSingle(body, c_);
  auto* collider = body->GetComponent<engine::BoxCollider>();
  struct Case {
    int state;
    bool collider_on;
  };
  // State 2 comes after both 1 and 0, so the collider is shown to come back on from either of
  // them. The check follows SetState directly, without a step, so the change has to be immediate.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{0, false}, Case{2, true}}) {
    item->SetState(c.state);
    EXPECT_EQ(collider->Enabled(), c.collider_on) << "state " << c.state;
  }
  // Disabling ends the drag under way.
  Down(At(a_));
  ASSERT_EQ(body->GetTouchInterface()->TouchCount(), 1);
  item->SetState(0);
  EXPECT_EQ(body->GetTouchInterface()->TouchCount(), 0);
  Up();
}

// The boxes are 0.5 deep, so the near one spans z = 4.75 to 5.25 and the far one 5.35 to 5.85.
// They do not overlap, which makes the nearer body unambiguous.
TEST_F(PathSliderTest, TheNearerOfTwoBodiesUnderTheFingerTakesTheTouch) {
  // A second path just behind the first.
  PathSliderPoint* far_a = MakePoint("FarA", {-2, 0, 5.6f});
  PathSliderPoint* far_b = MakePoint("FarB", {0, 0, 5.6f});
  Join(far_a, far_b);
  PathFollower* far = MakeBody("Far", far_a, far_b);
  PathFollower* near = MakeBody("Near", a_, b_);
  auto* item = MakeSlider<PuzzleItemPathSliderMultiple>();
  // The far body is listed first, so a slider that simply took the first body hit in list order
  // would fail here.
  item->SetBodies({{engine::Ref<PathFollower>(far), engine::Ref<PathSliderPoint>(c_), false},
                   {engine::Ref<PathFollower>(near), engine::Ref<PathSliderPoint>(c_), false}});
  Step();
  Down(At(a_));
  EXPECT_EQ(near->GetTouchInterface()->TouchCount(), 1);
  EXPECT_EQ(far->GetTouchInterface()->TouchCount(), 0);
  Up();
  Down({0, 3, 5});
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Up();
}

// Only the moving body is dragged; the other stays at D. With A as its target it blocks the solve,
// with D it is already home, and with the ignore flag set its wrong target no longer counts.
TEST_F(PathSliderTest, TheMultipleSliderSolvesWhenEveryCountedBodyIsAtItsTarget) {
  PathFollower* moving = MakeBody("Moving", a_, b_);
  PathSliderPoint* d = MakePoint("D", {0, 2, 5});
  PathFollower* resting = MakeBody("Resting", d, b_);
  struct Case {
    bool ignore_resting;
    PathSliderPoint* resting_target;
    bool solved;
  };
  for (const Case& c : {Case{false, a_, false}, Case{false, d, true}, Case{true, a_, true}}) {
    auto* item = MakeSlider<PuzzleItemPathSliderMultiple>();
    item->SetBodies({{engine::Ref<PathFollower>(moving), engine::Ref<PathSliderPoint>(c_), false},
                     {engine::Ref<PathFollower>(resting),
                      engine::Ref<PathSliderPoint>(c.resting_target), c.ignore_resting}});
    Step();
    Slide(At(moving), At(c_) + Vector3(0.3f, 0, 0));
    EXPECT_EQ(item->IsSolved(), c.solved) << "ignore " << c.ignore_resting;
    // Drawing the moving body back to A unsolves the item in the cases that solved, and leaves the
    // body at the start of the path for the next round.
    Slide(At(c_), At(a_));
    EXPECT_FALSE(item->IsSolved());
    // Each round makes a new item at the same position, so the old one is switched off to keep it
    // from competing for the next round's touches.
    item->GetGameObject()->SetActive(false);
  }
}

TEST_F(PathSliderTest, AMultipleSliderWhoseBodiesAllIgnoreTheirTargetsSolvesAtTheFirstReport) {
  PathFollower* body = MakeBody("Body", a_, b_);
  auto* item = MakeSlider<PuzzleItemPathSliderMultiple>();
  item->SetBodies({{engine::Ref<PathFollower>(body), engine::Ref<PathSliderPoint>(), true}});
  Step();
  // The solved test runs when a body reports a point, so one slide is still needed. With no
  // counted body left nothing can fail the test, and stopping at B is enough.
  Slide(At(a_), At(b_));
  EXPECT_TRUE(item->IsSolved());
}

TEST_F(PathSliderTest, TheSolvedFlagRoundTripsThroughTheSaveSystem) {
  PathFollower* body = MakeBody("Body", a_, b_);
  PuzzleItemPathSlider* item = MakeSingle(body, c_);
  Slide(At(a_), At(c_) + Vector3(0.3f, 0, 0));
  ASSERT_TRUE(item->IsSolved());
  std::string saved = SavedGameScene();
  // The flag is cleared after saving, so the last check can pass only if the load restores it.
  item->Unsolve();
  LoadGameScene(saved);
  EXPECT_TRUE(item->IsSolved());
}

TEST_F(PathSliderTest, TheViewingReferenceIsMadeOnceAndKeptBesideTheItemInTheBodysFrame) {
  PathFollower* body = MakeBody("Body", a_, b_);
  // The turn makes the body's frame differ from the world's, so an offset applied in world axes
  // would give a different position.
  body->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(90, Vector3(0, 0, 1)));
  PuzzleItemPathSlider* item = MakeSingle(body, c_);
  item->SetUseViewingReference(true);
  item->SetViewingOffset({0, 2, 0});
  Step(2);
  engine::Transform* reference = item->ViewReference();
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->GetGameObject()->Name(),
            std::string("Item") + PuzzleItemPathSlider::kViewingSuffix);
  // Up in the body's frame is -x in the world; the offset is taken as a direction.
  Vector3 expected = At(item) + body->GetTransform()->Rotation() * Vector3(0, 1, 0);
  EXPECT_LT((reference->Position() - expected).Magnitude(), 1e-4f);
  Step();
  EXPECT_EQ(item->ViewReference(), reference);
}

}  // namespace
}  // namespace cindral
