// The trackball globe: markers revealing their items, alignment after a rest, the precise
// faces, the solve spin and the saved rotation.
#include "game/puzzles/items/PuzzleItemToneDial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Turns the forward of a marker up, tilted the given degrees about x.
Quaternion UpTilted(float degrees) { return Quaternion::Euler(-90.0f + degrees, 0, 0); }

// Every test works with one ball carrying a single marker, so index 0 is the only one that can be
// aligned or revealed. The pointers refer to objects in the current scene, so a test that calls
// Restart has to call MakeBall again before it uses them.
class PuzzleItemToneDialTest : public testing::PuzzleTest {
 protected:
  // Passing false for start leaves out the first frame, so a test can change the ball's data or
  // load a save before the ball has run.
  PuzzleItemToneDial* MakeBall(int item_state = PuzzleItem::kActive, bool start = true) {
    revealed_.clear();
    Define("Ball", PuzzleItem::kActive);
    Define("Item", item_state);
    MakeGameScene();
    ball_ = MakeItem<PuzzleItemToneDial>("Ball", {0, 0, 5});
    marker_ = engine::GameObject::Create("Marker", ball_->GetTransform())->GetTransform();
    // 40 degrees from up lies outside the default reveal angle of 10 and coarse angle of 5, so the
    // ball starts with nothing to align or reveal.
    marker_->SetLocalRotation(UpTilted(40));
    item_ = MakeItem<PuzzleItemEmpty>("Item", {30, 0, 5});
    visibility_ = item_->GetGameObject()->AddComponent<VisibilityController>();
    solution_ = engine::GameObject::CreateIn(game_scene_, "Solution")->GetTransform();
    solution_->SetRotation(Quaternion::Euler(10, 200, 30));
    ball_->SetMarkers({Ref<engine::Transform>(marker_)});
    ball_->SetMarkerItems({Ref<VisibilityController>(visibility_)});
    ball_->SetSolutionRotation(solution_);
    precise_ = engine::GameObject::CreateIn(game_scene_, "Precise")->AddComponent<Face>();
    ball_->SetPreciseFaces({Ref<Face>(precise_)});
    // Each raise is appended, so a test sees repeats as well as the marker's index.
    ball_->ItemRevealed.Add([this](engine::Object*, const ToneDialEventArgs& args) {
      revealed_.push_back(args.marker);
    });
    if (start) Step();
    return ball_;
  }
  float MarkerAngle() const {
    // Uses the marker's world rotation, because the ball turns the marker as its parent and the
    // local rotation would not show it.
    return Vector3::Angle(marker_->Rotation() * Vector3::Forward(), Vector3::Up());
  }
  // Rounds to the nearest frame, so a quotient just under a whole number, such as 59.9999, gives
  // 60 frames and not 59.
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / kFrameTime))); }
  void ChangeFace(Face* face) {
    CindralController::Instance()->FaceChanged.Invoke(nullptr, FaceEventArgs{face});
  }

  PuzzleItemToneDial* ball_ = nullptr;
  engine::Transform* marker_ = nullptr;
  PuzzleItemEmpty* item_ = nullptr;
  VisibilityController* visibility_ = nullptr;
  engine::Transform* solution_ = nullptr;
  Face* precise_ = nullptr;
  std::vector<int> revealed_;
};

TEST_F(PuzzleItemToneDialTest, AMarkerNearUpAlignsAfterTheDelayExceptOnAPreciseFace) {
  struct Case {
    const char* name;
    bool precise;
    int item_state;
    bool aligns;
  };
  const Case cases[] = {
      {"ordinary face", false, PuzzleItem::kActive, true},
      {"precise face", true, PuzzleItem::kActive, false},
      {"item not active", false, PuzzleItem::kLocked, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeBall(c.item_state);
    if (c.precise) ChangeFace(precise_);
    EXPECT_EQ(ball_->OnPreciseFace(), c.precise);
    // 3 degrees is inside the default coarse angle of 5 but outside the fine angle of 0.5, so the
    // marker qualifies and still has a visible way to go.
    marker_->SetLocalRotation(UpTilted(3));
    Step();
    // The index is set on the first frame, ahead of any movement, so it tells a chosen marker from
    // one that is ruled out.
    EXPECT_EQ(ball_->AlignedIndex(), c.aligns ? 0 : -1);
    EXPECT_NEAR(MarkerAngle(), 3.0f, 0.01f) << "nothing moves before the delay";
    EXPECT_FALSE(visibility_->IsVisible());
    // Covers the default delay of one second and leaves two for the easing.
    Seconds(3.0f);
    if (c.aligns) {
      EXPECT_LT(MarkerAngle(), 0.5f);
      EXPECT_TRUE(visibility_->IsVisible());
      EXPECT_EQ(revealed_, (std::vector<int>{0})) << "once, not every frame";
    } else {
      EXPECT_NEAR(MarkerAngle(), 3.0f, 0.01f);
      EXPECT_FALSE(visibility_->IsVisible());
      EXPECT_TRUE(revealed_.empty());
    }
  }
}

TEST_F(PuzzleItemToneDialTest, ATouchDuringAlignmentCancelsItUntilTheDelayAfterRelease) {
  MakeBall();
  marker_->SetLocalRotation(UpTilted(4));
  // Only 0.1 s past the default delay, so the touch below lands while the ball is still easing.
  Seconds(1.1f);  // the delay is over: aligning
  float aligning = MarkerAngle();
  EXPECT_LT(aligning, 4.0f);
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  // The finger rests without moving, so it is the touch itself that cancels the alignment and not
  // a swipe.
  Step(3);
  EXPECT_EQ(ball_->AlignedIndex(), -1);
  float held = MarkerAngle();
  Touches().TouchUp(0);
  // 0.8 s is short of the one second delay counted from the release; the further second below
  // carries the ball past it.
  Seconds(0.8f);
  EXPECT_NEAR(MarkerAngle(), held, 0.01f) << "waits the delay again";
  Seconds(1.0f);
  EXPECT_LT(MarkerAngle(), 0.5f);
}

TEST_F(PuzzleItemToneDialTest, ASwipeSpinsTheBallAndTheSpinDiesAway) {
  MakeBall();
  Quaternion before = ball_->GetTransform()->Rotation();
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  // A frame passes between press and move, so the swipe has an earlier finger position to be
  // measured from.
  Step();
  Touches().TouchMove(0, ScreenOf({0.2f, 0, 5}));
  Step();
  EXPECT_GT(ball_->SpinSpeed(), 0.0f);
  Touches().TouchUp(0);
  Step(5);
  EXPECT_GT(Quaternion::Angle(before, ball_->GetTransform()->Rotation()), 1.0f);
  // Damping wears the speed down gradually, so the test waits long and accepts a small remainder
  // instead of an exact zero.
  Seconds(20.0f);
  EXPECT_LT(ball_->SpinSpeed(), 0.1f);
}

// The three starts leave different angles to cover in the same time. The checks at 2.9 s and 3.1 s
// stand on either side of the default duration of 3 s.
TEST_F(PuzzleItemToneDialTest, TheSolveSpinEndsExactlyOnTheSolutionWhateverTheStart) {
  for (float start : {0.0f, 90.0f, 179.0f}) {
    SCOPED_TRACE(start);
    Restart();
    MakeBall();
    ball_->GetTransform()->SetRotation(Quaternion::Euler(0, start, 0));
    ball_->StartSolveSpin();
    Seconds(2.9f);
    EXPECT_FALSE(ball_->IsSolved());
    Seconds(0.2f);
    EXPECT_TRUE(ball_->IsSolved());
    EXPECT_FALSE(ball_->Enabled());
    // Compared exactly, so the spin has to finish on the solution's own rotation; a sum of small
    // frame steps could end slightly off.
    EXPECT_EQ(ball_->GetTransform()->Rotation(), solution_->Rotation());
  }
}

TEST_F(PuzzleItemToneDialTest, TheRotationComesBackWithTheSaveAndTheSpinStopped) {
  MakeBall();
  Quaternion turned = Quaternion::Euler(20, 70, 0);
  ball_->GetTransform()->SetLocalRotation(turned);
  std::string xml = SavedGameScene();
  Restart();
  // The new ball has not had a frame yet, so the load comes before its first update.
  MakeBall(PuzzleItem::kActive, /*start=*/false);
  LoadGameScene(xml);
  Step();
  // The small tolerance allows for rounding on the way through the saved text.
  EXPECT_LT(Quaternion::Angle(ball_->GetTransform()->LocalRotation(), turned), 0.01f);
  EXPECT_FLOAT_EQ(ball_->SpinSpeed(), 0.0f);
}

TEST_F(PuzzleItemToneDialTest, MissingSolutionOrZeroDurationIsLoggedAndNeverCrashes) {
  MakeBall(PuzzleItem::kActive, /*start=*/false);
  // Removed before the first frame, so the ball meets the missing rotation when it starts up and
  // marks itself misconfigured.
  ball_->SetSolutionRotation(nullptr);
  Step();
  EXPECT_TRUE(ball_->IsMisconfigured());
  ball_->StartSolveSpin();
  Step(10);
  EXPECT_FALSE(ball_->IsSolved());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SolutionRotation"));

  Restart();
  // The first half logged an error of its own, which would spoil the exact count below.
  Logged().Clear();
  MakeBall();
  ball_->SetSolveDuration(0.0f);
  // No frame is stepped after this call: with no time to spread the turn over, the ball must be
  // solved and in place when it returns.
  ball_->StartSolveSpin();
  EXPECT_TRUE(ball_->IsSolved());
  EXPECT_EQ(ball_->GetTransform()->Rotation(), solution_->Rotation());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

// The graph's auto turn eases in (slower than an even turn at first), ends on the solution,
// solves and switches the dial off, and never runs twice.
TEST_F(PuzzleItemToneDialTest, TheAutoTurnEasesOntoTheSolutionOnceOnly) {
  MakeBall();
  ball_->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  const float start = Quaternion::Angle(ball_->GetTransform()->Rotation(), solution_->Rotation());
  ball_->StartAutoTurn();
  EXPECT_TRUE(ball_->HasAutoTurned());
  Seconds(0.5f);
  const float left = Quaternion::Angle(ball_->GetTransform()->Rotation(), solution_->Rotation());
  EXPECT_LT(left, start);
  EXPECT_GT(start - left, 0.0f);
  // 0.5 s of the default 3 s is a sixth, so from 120 degrees away an even turn would have covered
  // 20 and the eased one must cover less.
  EXPECT_LT(start - left, start * 0.5f / 3.0f) << "eased: less than an even turn's share";
  ball_->StartAutoTurn();  // while turning: nothing changes in the turn
  // Brings the total to 3.1 s. Had the second call restarted the turn, it would run until 3.5 s
  // and the ball would not be solved yet.
  Seconds(2.6f);
  EXPECT_TRUE(ball_->IsSolved());
  EXPECT_FALSE(ball_->Enabled());
  EXPECT_EQ(ball_->GetTransform()->Rotation(), solution_->Rotation());

  // Moves the ball off the solution so that another turn would show; the 3.5 s below would be
  // enough for a whole one.
  Quaternion moved = Quaternion::Euler(0, 10, 0);
  ball_->GetTransform()->SetRotation(moved);
  ball_->StartAutoTurn();
  Seconds(3.5f);
  EXPECT_EQ(ball_->GetTransform()->Rotation(), moved) << "a second start does nothing";
  EXPECT_FALSE(ball_->IsSolving());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleItemToneDialTest, AnAutoTurnWithoutASolutionWarnsAndDoesNothing) {
  MakeBall();
  // Taken away after the first frame, so it is the call to StartAutoTurn that meets the missing
  // rotation.
  ball_->SetSolutionRotation(nullptr);
  Quaternion before = ball_->GetTransform()->Rotation();
  ball_->StartAutoTurn();
  Seconds(3.5f);
  EXPECT_FALSE(ball_->IsSolved());
  // The failed start does not use up the dial's one turn.
  EXPECT_FALSE(ball_->HasAutoTurned());
  EXPECT_EQ(ball_->GetTransform()->Rotation(), before);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no solution rotation")) << Logged().Dump();
}

TEST_F(PuzzleItemToneDialTest, ADestroyedBallNoLongerFollowsFaceChanges) {
  MakeBall();
  CindralController* controller = CindralController::Instance();
  // Compared with the count before, since other objects may listen to the same event.
  int before = controller->FaceChanged.Count();
  engine::Destroy(ball_->GetGameObject());
  Step();
  EXPECT_EQ(controller->FaceChanged.Count(), before - 1);
  // A handler left behind would be called here on a destroyed ball.
  ChangeFace(precise_);  // nothing left to call
}

}  // namespace
}  // namespace cindral
