// The lift over a small path network: the knob's commands and latch steering the body while
// raised, the lever lowering and raising with the stop events and the input block, the moves
// it refuses, a move of no time, a move cut short, and the lowered lift saved.
#include "game/puzzles/PuzzleItemLiftControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// The body runs along a straight line at z 5: Dock at x -2, StopA at 0, Mid at 2 and StopB at 4.
// The knob runs on a separate cross of points whose arms are 0.7 long. The two networks share no
// point, so the knob reaches the body only through the lift.
class PuzzleItemLiftControlTest : public testing::FamilyTest {
 protected:
  // Tests that rebuild the scene call this by hand after Restart, because the item definitions and
  // the game scene must exist again before Make runs.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Lift", "Lever"}) Define(name, PuzzleItem::kActive);
    MakeDefinitionsAndScene();
  }
  PathSliderPoint* Point(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<PathSliderPoint>();
  }
  // Each point is entered in the other's list, so the link can be followed from both ends.
  static void Join(PathSliderPoint* a, PathSliderPoint* b) {
    a->Neighbours().emplace_back(b);
    b->Neighbours().emplace_back(a);
  }
  // Builds both the lift body and the knob. The object stays inactive until the start points, drag
  // speed and driven flag are set, and it is placed on the first point so that position and
  // segment agree.
  PathFollower* Body(const std::string& name, PathSliderPoint* from, PathSliderPoint* to) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->SetActive(false);  // its start points are read when it wakes
    object->GetTransform()->SetPosition(from->GetTransform()->Position());
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<TouchInterface>();
    auto* body = object->AddComponent<PathFollower>();
    body->SetStartPoints(from, to);
    body->SetMaxDragSpeed(30.0f);
    body->SetDriven(true);
    object->SetActive(true);
    return body;
  }
  // Builds the whole rig around a raised lift. Passing false for start leaves out the first step,
  // so that a save can be loaded before the lift has run.
  void Make(float move_time = 0.5f, bool start = true) {
    no_lower_ = Point("Dock", {-2, 0, 5});
    stop_a_ = Point("StopA", {0, 0, 5});
    mid_ = Point("Mid", {2, 0, 5});
    stop_b_ = Point("StopB", {4, 0, 5});
    Join(no_lower_, stop_a_);
    Join(stop_a_, mid_);
    Join(mid_, stop_b_);
    // The knob's cross, low on the screen.
    centre_ = Point("Centre", {-2, -1.5f, 5});
    up_ = Point("Up", {-2, -0.8f, 5});
    down_ = Point("Down", {-2, -2.2f, 5});
    right_ = Point("Right", {-1.3f, -1.5f, 5});
    left_ = Point("Left", {-2.7f, -1.5f, 5});
    for (PathSliderPoint* p : {up_, down_, right_, left_}) Join(centre_, p);
    body_ = Body("Body", stop_a_, mid_);
    knob_ = Body("Knob", centre_, up_);
    knob_->SetHome(centre_->GetTransform());
    lever_ = MakeItem<PuzzleItemSlider>("Lever", {0, 3, 5});
    lever_->SetSlideAxis({0, 1, 0});
    lever_->SetLength(1.0f);
    part_ = engine::GameObject::CreateIn(game_scene_, "Cage")->GetTransform();
    // The cage starts at y 1 and the move distance below is 1, so the tests expect y 0 when
    // lowered and y 1 when raised.
    part_->SetPosition({0, 1, 5});
    lift_ = MakeItem<PuzzleItemLiftControl>("Lift", {0, 0, 20});
    lift_->SetFollowers(knob_, body_);
    lift_->SetLever(lever_);
    lift_->SetDirectionPoints(up_, down_, right_, left_);
    lift_->SetStops(stop_a_, stop_b_, no_lower_);
    lift_->SetMove(part_, move_time, 1.0f);
    // One handler serves all four events. The pointer e is captured by value, so each copy keeps
    // the address of its own event and can tell which word to append.
    for (auto* e : {&lift_->LoweredAtStopA, &lift_->LoweredAtStopB, &lift_->RaisingAtStopA,
                    &lift_->RaisingAtStopB}) {
      e->Add([this, e](engine::Object*, const engine::EventArgs&) {
        events_ += e == &lift_->LoweredAtStopA   ? "lowered A "
                   : e == &lift_->LoweredAtStopB ? "lowered B "
                   : e == &lift_->RaisingAtStopA ? "raising A "
                                                 : "raising B ";
      });
    }
    if (start) Step();
  }
  // A finger drags the knob from the centre onto a direction point and holds it there.
  void KnobOn(PathSliderPoint* point) {
    // The drag ends 30% beyond the point. For the right point, x goes from -2 past -1.3 to -1.09.
    DragLine(centre_->GetTransform()->Position(),
             point->GetTransform()->Position() +
                 (point->GetTransform()->Position() - centre_->GetTransform()->Position()) * 0.3f,
             12);
    // The finger stays down when this returns, so the caller has to end the touch with Up or
    // LetGo.
    Hold();
  }
  // The 30 steps give the knob time to travel back to its home at the centre before the next
  // check.
  void LetGo() {
    Up();
    Step(30);
  }
  // Lower and Raise fire the lever's limit events directly, so a test of the lift does not depend
  // on dragging the lever.
  void Lower() { lever_->LowerLimitHit.Invoke(lever_); }
  void Raise() { lever_->UpperLimitHit.Invoke(lever_); }
  // Asks for any input block, not for the lift's own, so it is meaningful only while nothing else
  // in the scene holds one.
  bool Blocked() const { return CindralController::Instance()->HasInputBlocks(); }
  float BodyX() const { return body_->GetTransform()->Position().x; }

  PathSliderPoint *no_lower_ = nullptr, *stop_a_ = nullptr, *mid_ = nullptr, *stop_b_ = nullptr;
  PathSliderPoint *centre_ = nullptr, *up_ = nullptr, *down_ = nullptr, *right_ = nullptr,
                  *left_ = nullptr;
  PathFollower* body_ = nullptr;
  PathFollower* knob_ = nullptr;
  PuzzleItemSlider* lever_ = nullptr;
  engine::Transform* part_ = nullptr;
  PuzzleItemLiftControl* lift_ = nullptr;
  // The events in the order they fired, each followed by a space. SetUp and Make do not clear it.
  std::string events_;
};

TEST_F(PuzzleItemLiftControlTest, TheKnobSteersTheBodyOnlyWhileTheLiftIsRaised) {
  Make();
  KnobOn(right_);
  Step(10);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandRight);
  // The body started at x 0 on StopA, heading for Mid at x 2.
  EXPECT_GT(BodyX(), 0.3f) << "driven along +x";
  EXPECT_FALSE(lift_->Latched()) << "a horizontal command lasts while the knob sits there";
  LetGo();
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandNone);
  // Back on the stop, lowered: the knob has no effect.
  body_->SetSegment(stop_a_, mid_);
  // Segment, position and target are all reset. A target left over from the drive would still
  // point away from the stop.
  body_->GetTransform()->SetPosition(stop_a_->GetTransform()->Position());
  body_->SetTargetLocalPosition(stop_a_->GetTransform()->LocalPosition());
  Step();
  Lower();
  // Lowering is accepted here because LetGo has already cleared the knob's command. The 60 steps
  // outlast the half-second move.
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // Taken after the lowering, so the comparison below measures only what the knob does to a
  // lowered lift.
  const float x = BodyX();
  KnobOn(right_);
  Step(10);
  EXPECT_NEAR(BodyX(), x, 1e-3f);
  EXPECT_NE(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandRight);
  LetGo();
}

TEST_F(PuzzleItemLiftControlTest, AVerticalCommandLatchesAndTheBodyReportingAPointEndsIt) {
  Make();
  KnobOn(up_);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandUp);
  EXPECT_TRUE(lift_->Latched());
  // The arrival is reported by hand while the finger still holds the knob on the point, so it is
  // the report and not a release that ends the latch.
  lift_->OnBodyArrived(body_, stop_a_);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandNone);
  Up();
}

TEST_F(PuzzleItemLiftControlTest, LoweringAndRaisingBlockInputForTheMoveAndAnnounceTheStop) {
  Make();
  Lower();
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowering);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(lever_->Enabled());
  // The two waits straddle the end of the move: after 20 steps it is still running, after 50 it is
  // over.
  Step(20);
  EXPECT_TRUE(Blocked()) << "still moving";
  Step(30);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(part_->Position().y, 0.0f, 1e-4f);
  Raise();
  EXPECT_TRUE(Blocked());
  Step(40);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kRaised);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(part_->Position().y, 1.0f, 1e-4f);
  // The whole string is compared, so a repeated event, a wrong stop or a wrong order fails as
  // well.
  EXPECT_EQ(events_, "lowered A raising A ");
}

TEST_F(PuzzleItemLiftControlTest, ItRefusesToMoveFromTheWrongStateOrPlace) {
  struct Case {
    const char* what;
    bool from_dock;
    bool knob_commanding;
    bool raise_instead;
  };
  const Case cases[] = {
      {"lowering from the no-lower point", true, false, false},
      {"lowering while the knob commands", false, true, false},
      {"raising a raised lift", false, false, true},
  };
  // Each case gets a new scene, so a held finger or changed segment cannot leak into the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SetUp();
    Make();
    // Only the segment changes. The body's transform stays at StopA, so the dock case is decided
    // by the segment and not by position.
    body_->SetSegment(c.from_dock ? no_lower_ : stop_a_, c.from_dock ? stop_a_ : mid_);
    if (c.knob_commanding) KnobOn(right_);
    if (c.raise_instead)
      Raise();
    else
      Lower();
    // Checked with no step in between, so a move that had been accepted would still be seen
    // running.
    EXPECT_FALSE(lift_->LiftState() == PuzzleItemLiftControl::kLowering ||
                 lift_->LiftState() == PuzzleItemLiftControl::kRaising);
    EXPECT_FALSE(Blocked());
  }
  // A move that ends on neither stop still completes, silently.
  Restart();
  SetUp();
  Make();
  body_->SetSegment(mid_, stop_b_);
  // At x 3 the body is halfway between Mid and StopB, so neither stop can be announced.
  body_->GetTransform()->SetPosition({3, 0, 5});
  Lower();
  Step(60);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // As the string is not cleared between rebuilds, an event from one of the refused cases would
  // show up here too.
  EXPECT_EQ(events_, "");
}

TEST_F(PuzzleItemLiftControlTest, AMoveOfNoTimeEndsAtOnceAndOneCutShortReleasesItsBlock) {
  Make(/*move_time=*/0.0f);
  Lower();
  Step(3);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // With a duration of zero, dividing elapsed time by it could give 0 / 0, which is NaN and would
  // spoil the cage's position.
  EXPECT_FALSE(std::isnan(part_->Position().y));
  EXPECT_FALSE(Blocked());
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Restart();
    SetUp();
    Make();
    Lower();
    Step(5);
    // Confirms that the block is held in mid-move. Without this the final check could pass on a
    // lift that never blocked.
    ASSERT_TRUE(Blocked());
    if (destroy)
      engine::Destroy(lift_->GetGameObject());
    else
      lift_->SetEnabled(false);
    Step();
    EXPECT_FALSE(Blocked());
  }
}

TEST_F(PuzzleItemLiftControlTest, ALoweredLiftComesBackLoweredFromTheSave) {
  Make();
  Lower();
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // The text has to be taken before Restart discards the scene it describes.
  std::string saved = SavedGameScene();
  Restart();
  SetUp();
  Make(0.5f, /*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // Make put the new cage at y 1, so y 0 can only come from the loaded state.
  EXPECT_NEAR(part_->Position().y, 0.0f, 1e-4f);
  Raise();
  Step(60);
  // Raising must end at 1 and not at 2, which shows that the travel was not added to the cage's
  // unlowered height.
  EXPECT_NEAR(part_->Position().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
