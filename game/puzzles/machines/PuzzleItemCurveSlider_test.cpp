// The two-grip curve slider pulled out by two real fingers (hand-over when one lifts, drawn
// onto its target, faces unlocked and locked again), saved pulled out; and the pull slider
// that raises Pulled once.
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/save/SaveableEnabledBase.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Lies beyond the unlock displacement of 1.5 and short of the pulled-out length of 3, so a handle
// resting on its target has its faces unlocked.
constexpr float kTarget = 1.9578f;

// The handle's thin face at z = 4 slides up; the grips stand behind it at z = 5, where a ray
// through the handle's face finds them.
class CurveSliderTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeWorld();
  }

  void MakeWorld() {
    for (const char* name : {"Item", "Grip1", "Grip2", "Pull"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    grip1_ = MakeItem<PuzzleItemEmpty>("Grip1", {-1, -0.5f, 5});
    grip2_ = MakeItem<PuzzleItemEmpty>("Grip2", {1, -0.5f, 5});
    slider_ = MakeItem<PuzzleItemCurveSlider>("Item", {0, 0, 4});
    // The thin handle is wide enough to cover both grips, so each touch on a grip has to pass
    // through it.
    slider_->GetComponent<engine::BoxCollider>()->SetSize({6, 6, 0.1f});
    slider_->SetSlideAxis({0, 1, 0});
    // Gravity pulls the handle back down its track when it is let go, which makes staying out
    // something the tests can see.
    slider_->SetGravityScale(10.0f);
    slider_->SetLengths(1.0f, 3.0f);
    slider_->SetTarget(kTarget, 0.3f);
    slider_->SetGrips(grip1_, grip2_);
    // A constant factor of 1 means no damping; the curve test puts its own curves in.
    slider_->SetCurves(engine::AnimationCurve::Constant(-10, 10, 1.0f),
                       engine::AnimationCurve::Constant(-10, 10, 1.0f));
    engine::GameObject* face_object = engine::GameObject::CreateIn(game_scene_, "Dials");
    face_ = face_object->AddComponent<Face>();
    // Locked from the start, so that an unlock by the slider shows.
    face_->Lock();
    slider_->SetUnlockFaces({engine::Ref<Face>(face_)}, 1.5f);
    flag_ = engine::GameObject::CreateIn(game_scene_, "Flag")->AddComponent<SaveableEnabledBase>();
    flag_->SetEngaged(false);
    slider_->Pulled.Add([this](engine::Object*, const engine::EventArgs&) { ++pulled_; });
    slider_->FacesUnlocked.Add([this](engine::Object*, const engine::EventArgs&) { ++unlocked_; });
    slider_->FacesLocked.Add([this](engine::Object*, const engine::EventArgs&) { ++locked_; });
    slider_->SetSnapFlagTarget(flag_);
    Step();
  }

  // These points lie on the handle's plane, in front of the grips.
  static Vector3 OnGrip1() { return {-1, -0.5f, 4}; }
  static Vector3 OnGrip2() { return {1, -0.5f, 4}; }

  // Both fingers down on the grips, then both moved up by rise in steps frames (still down).
  void PullWithBoth(float rise, int steps) {
    Down(OnGrip1(), 0);
    Down(OnGrip2(), 1);
    // Gives the slider frames with both grips held, which lengthens its track to 3 before the
    // fingers start to move.
    Hold(3);
    for (int i = 1; i <= steps; ++i) {
      Vector3 up(0, rise * static_cast<float>(i) / static_cast<float>(steps), 0);
      // Both fingers move before the one Step, so the slider sees them travel together.
      Touches().TouchMove(0, ScreenOf(OnGrip1() + up));
      Touches().TouchMove(1, ScreenOf(OnGrip2() + up));
      Step();
    }
    Hold(10);
  }
  // Both fingers go up before the frame runs, so there is no frame with one of them still down.
  void LiftBoth() {
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step();
  }

  PuzzleItemEmpty* grip1_ = nullptr;
  PuzzleItemEmpty* grip2_ = nullptr;
  PuzzleItemCurveSlider* slider_ = nullptr;
  Face* face_ = nullptr;
  SaveableEnabledBase* flag_ = nullptr;
  int pulled_ = 0;
  int unlocked_ = 0;
  int locked_ = 0;
};

TEST_F(CurveSliderTest, OneFingerOnOneGripMovesItShortAndAMissDoesNothing) {
  DragLine(OnGrip1(), OnGrip1() + Vector3(0, 2.5f, 0), 20);
  Hold(10);
  EXPECT_GT(slider_->GetDisplacement(), 0.5f);
  // The finger rises by 2.5, but one grip leaves the track at its short length of 1, and the
  // handle stops there.
  EXPECT_LE(slider_->GetDisplacement(), 1.0f + 1e-4f);
  EXPECT_FLOAT_EQ(slider_->Length(), 1.0f);
  EXPECT_FALSE(slider_->PulledOut());
  Up();
  // Nothing holds it now, so gravity takes it back to the start.
  EXPECT_TRUE(StepUntil([&] { return slider_->GetDisplacement() < 0.01f; }, 300));

  // Between the grips: neither is held and the slider does not follow.
  DragLine({0, -0.5f, 4}, {0, 1.5f, 4}, 20);
  EXPECT_EQ(slider_->Grip1Touch(), -1);
  EXPECT_EQ(slider_->Grip2Touch(), -1);
  EXPECT_LT(slider_->GetDisplacement(), 0.01f);
  Up();
  EXPECT_EQ(pulled_, 0);
}

TEST_F(CurveSliderTest, LiftingTheDrivingFingerHandsDrivingToTheOtherGrip) {
  Down(OnGrip1(), 0);
  Down(OnGrip2(), 1);
  Hold(3);
  ASSERT_EQ(slider_->GetTouchInterface()->TouchCount(), 2);
  EXPECT_EQ(slider_->Grip1Touch(), 0);
  EXPECT_EQ(slider_->Grip2Touch(), 1);
  EXPECT_EQ(slider_->DrivingTouch(), 0);
  // Both grips are held, so the long track is already in place although the pull threshold hasn't
  // been passed.
  EXPECT_FLOAT_EQ(slider_->Length(), 3.0f);
  Up(0);
  EXPECT_EQ(slider_->Grip1Touch(), -1);
  EXPECT_EQ(slider_->DrivingTouch(), 1);
  // The remaining finger now moves it, on the short length.
  for (int i = 1; i <= 15; ++i) MoveTo(OnGrip2() + Vector3(0, 0.05f * i, 0), 1);
  Hold(10);
  EXPECT_GT(slider_->GetDisplacement(), 0.3f);
  // With one grip free again, and the handle never pulled out, the length has gone back from 3 to
  // 1.
  EXPECT_FLOAT_EQ(slider_->Length(), 1.0f);
  Up(1);
  // The other grip was already free, so there is no finger left to take over.
  EXPECT_EQ(slider_->DrivingTouch(), -1);
}

TEST_F(CurveSliderTest, TheCurveOfTheGripsHeldResistsOnlyOutwardMotion) {
  // Without gravity only the fingers can move the handle, so a case that expects no movement isn't
  // disturbed.
  slider_->SetGravityScale(0.0f);
  struct Case {
    float one_grip;   // constant factor of each curve
    float two_grips;
    int fingers;
    float start;
    float rise;       // of the fingers, along the slide axis
    bool moves;
    const char* what;
  };
  // The two-finger cases rise by only 0.25, below the default pull threshold of 0.34. Passing it
  // would leave the slider pulled out for the cases that follow. One finger can't pull it out, so
  // 0.5 is fine there.
  const Case cases[] = {
      {0.0f, 1.0f, 1, 0.0f, 0.5f, false, "one finger meets the one-grip curve"},
      {0.0f, 1.0f, 2, 0.0f, 0.25f, true, "two fingers the two-grip curve"},
      {1.0f, 0.0f, 2, 0.0f, 0.25f, false, "a stiff two-grip curve holds two fingers"},
      {1.0f, 0.0f, 1, 0.0f, 0.5f, true, "and leaves one finger free"},
      {0.0f, 0.0f, 1, 0.8f, -0.5f, true, "inward motion is never resisted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    slider_->SetCurves(engine::AnimationCurve::Constant(-10, 10, c.one_grip),
                       engine::AnimationCurve::Constant(-10, 10, c.two_grips));
    // The same slider serves all cases, so each one puts it back at its own starting point.
    slider_->SetPosition(c.start);
    Down(OnGrip1(), 0);
    if (c.fingers == 2) Down(OnGrip2(), 1);
    Hold(3);
    for (int i = 1; i <= 15; ++i) {
      Vector3 up(0, c.rise * static_cast<float>(i) / 15.0f, 0);
      Touches().TouchMove(0, ScreenOf(OnGrip1() + up));
      if (c.fingers == 2) Touches().TouchMove(1, ScreenOf(OnGrip2() + up));
      Step();
    }
    Hold(5);
    const float moved = std::fabs(slider_->GetDisplacement() - c.start);
    if (c.moves) {
      // Half the finger's travel is enough to tell a free handle from a held one without requiring
      // it to keep up exactly.
      EXPECT_GT(moved, std::fabs(c.rise) * 0.5f);
    } else {
      EXPECT_LT(moved, 0.01f);
    }
    // The fingers must be up before the next case, or its grips would count as held from the
    // start.
    Touches().TouchUp(0);
    if (c.fingers == 2) Touches().TouchUp(1);
    Step();
  }
  EXPECT_FALSE(slider_->PulledOut());
}

TEST_F(CurveSliderTest, PulledOutByTwoFingersItIsDrawnOntoItsTargetAndUnlocksItsFaces) {
  // A rise of 2 passes the pull threshold and the unlock displacement of 1.5, and ends about 0.04
  // above the target, well within the tolerance of 0.3.
  PullWithBoth(2.0f, 30);
  EXPECT_TRUE(slider_->PulledOut());
  EXPECT_EQ(pulled_, 1);
  EXPECT_EQ(unlocked_, 1);
  EXPECT_FALSE(face_->IsLocked());
  LiftBoth();
  // The handle is drawn to its target only while nobody touches it, so it can't be solved before
  // the lift.
  ASSERT_TRUE(StepUntil([&] { return slider_->IsSolved(); }, 300));
  EXPECT_NEAR(slider_->GetDisplacement(), kTarget, 1e-4f);
  EXPECT_TRUE(flag_->Engaged());
  Step(60);  // resting there it stays solved, gravity gone
  EXPECT_TRUE(slider_->IsSolved());
  EXPECT_NEAR(slider_->GetDisplacement(), kTarget, 1e-4f);

  // Touched again: unsolved, the flag cleared; pushed back below the unlock point, the faces
  // lock again, once.
  Vector3 on_handle(0, kTarget - 0.5f, 4);
  // Pushing down by 0.8 from 1.9578 leaves it near 1.16, below the unlock displacement.
  DragLine(on_handle, on_handle - Vector3(0, 0.8f, 0), 20);
  Hold(10);
  EXPECT_FALSE(slider_->IsSolved());
  EXPECT_FALSE(flag_->Engaged());
  EXPECT_LT(slider_->GetDisplacement(), 1.5f);
  EXPECT_EQ(locked_, 1);
  EXPECT_TRUE(face_->IsLocked());
  Up();
  // It is now about 0.8 from the target, outside the tolerance, and has no gravity, so it stays
  // where it was left and the faces don't switch again.
  Step(30);
  EXPECT_EQ(locked_, 1);
  EXPECT_EQ(pulled_, 1);
  EXPECT_TRUE(slider_->PulledOut());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CurveSliderTest, AFrameOfNoTimeNearTheTargetLeavesThePositionFinite) {
  PullWithBoth(2.0f, 30);
  LiftBoth();
  ASSERT_TRUE(slider_->PulledOut());
  // The landing speed is a distance divided by the frame time, so a frame of zero length must not
  // reach that division. The frames after these show that the handle still gets to its target.
  for (int i = 0; i < 3; ++i) Step(1, 0.0f);
  EXPECT_TRUE(std::isfinite(slider_->GetDisplacement()));
  EXPECT_TRUE(std::isfinite(slider_->GetSpeedAlongAxis()));
  ASSERT_TRUE(StepUntil([&] { return slider_->IsSolved(); }, 300));
  EXPECT_NEAR(slider_->GetDisplacement(), kTarget, 1e-4f);
}

TEST_F(CurveSliderTest, APulledOutSliderComesBackFromASaveWithoutGravity) {
  // A rise of 1 is enough to pull it out but stays below 1.66, where the pull of the target
  // begins, so it comes to rest in between.
  PullWithBoth(1.0f, 20);
  LiftBoth();
  Step(30);
  ASSERT_TRUE(slider_->PulledOut());
  // The bounds confirm that the handle is well away from both the start and the target, so the
  // position compared after loading can't be matched by accident.
  float out = slider_->GetDisplacement();
  ASSERT_GT(out, 0.6f);
  ASSERT_LT(out, kTarget - 0.4f);
  std::string saved = SavedGameScene();

  Restart();
  for (const char* name : {"Item", "Grip1", "Grip2", "Pull"}) Define(name, PuzzleItem::kActive);
  MakeGameScene();
  auto* again = MakeItem<PuzzleItemCurveSlider>("Item", {0, 0, 4});
  again->SetSlideAxis({0, 1, 0});
  // Gravity is switched on again on purpose. Only loading the pulled-out state turns it off, and
  // without that the handle would slide down during the 60 frames.
  again->SetGravityScale(10.0f);
  again->SetLengths(1.0f, 3.0f);
  again->SetTarget(kTarget, 0.3f);
  LoadGameScene(saved);
  Step(60);
  EXPECT_TRUE(again->PulledOut());
  // The rest length given above is 1, so a length of 3 shows that the restored flag chose the long
  // track.
  EXPECT_FLOAT_EQ(again->Length(), 3.0f);
  EXPECT_NEAR(again->GetDisplacement(), out, 1e-3f);
}

TEST_F(CurveSliderTest, WithoutAGripTheOtherStillWorksAndTheMissingOneIsReportedOnce) {
  slider_->SetGrips(grip1_, nullptr);
  // Every touch checks both grips, so the missing one is met three times and must still be logged
  // only once.
  for (int i = 0; i < 3; ++i) {
    Down(OnGrip1());
    Hold(3);
    Up();
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Grip2"));
  DragLine(OnGrip1(), OnGrip1() + Vector3(0, 0.5f, 0), 10);
  Hold(5);
  EXPECT_GT(slider_->GetDisplacement(), 0.2f);
  Up();
}

class PullSliderTest : public testing::FamilyTest {
 protected:
  // Makes a slider one unit long on the x axis with a spring that pulls it back, and counts its
  // Pulled events. Arming is the one thing the tests vary.
  PuzzleItemPullSlider* MakePull(bool armed) {
    auto* slider = MakeItem<PuzzleItemPullSlider>("Item", {0, 0, 5});
    slider->SetSlideAxis({1, 0, 0});
    slider->SetLength(1.0f);
    slider->SetSpringStrength(20.0f);
    slider->SetArmed(armed);
    slider->Pulled.Add([this](engine::Object*, const engine::EventArgs&) { ++pulled_; });
    Step();
    return slider;
  }
  // A finger pulls the slider to its end and lets go there.
  void PullOut() {
    // The finger goes to 1.4, past the track's end at 1, so the handle is sure to reach its end.
    DragLine({0, 0, 4.5f}, {1.4f, 0, 4.5f}, 20);
    Hold(10);
    Up();
  }
  int pulled_ = 0;
};

TEST_F(PullSliderTest, ArmedItStaysOutRaisesPulledOnceAndDisablesItself) {
  PuzzleItemPullSlider* slider = MakePull(true);
  PullOut();
  Step(60);
  EXPECT_EQ(pulled_, 1);
  EXPECT_FALSE(slider->Armed());
  // With the spring strength gone nothing draws the handle back, which is why it is still at its
  // end after 60 frames.
  EXPECT_FLOAT_EQ(slider->SpringStrength(), 0.0f);
  EXPECT_NEAR(slider->NormalisedPosition(), 1.0f, 1e-4f);
  EXPECT_EQ(slider->GetState(), PuzzleItem::kDisabled);
  // Disabling the slider has also released its touch.
  EXPECT_EQ(slider->GetTouchInterface()->TouchCount(), 0);
  // Solved again later, nothing more.
  slider->Unsolve();
  slider->ItemSolved();
  EXPECT_EQ(pulled_, 1);
}

TEST_F(PullSliderTest, UnarmedItIsAPlainSpringSlider) {
  PuzzleItemPullSlider* slider = MakePull(false);
  // The drag stops at 0.6 of the track, and on release the spring takes the handle back to the
  // start.
  DragLine({0, 0, 4.5f}, {0.6f, 0, 4.5f}, 15);
  Up();
  EXPECT_TRUE(StepUntil([&] { return slider->NormalisedPosition() < 0.02f; }, 300));
  EXPECT_FLOAT_EQ(slider->SpringStrength(), 20.0f);
  EXPECT_EQ(pulled_, 0);
}

TEST_F(PullSliderTest, RestoredArmedItSolvesWhileTheFingerStillHoldsIt) {
  MakePull(true);
  std::string saved = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  // SetArmed isn't called on this one, so the armed state checked below can only have come from
  // the save.
  auto* again = MakeItem<PuzzleItemPullSlider>("Item", {0, 0, 5});
  again->SetSlideAxis({1, 0, 0});
  again->SetLength(1.0f);
  again->SetSpringStrength(20.0f);
  again->Pulled.Add([this](engine::Object*, const engine::EventArgs&) { ++pulled_; });
  LoadGameScene(saved);
  Step();
  ASSERT_TRUE(again->Armed());
  DragLine({0, 0, 4.5f}, {1.4f, 0, 4.5f}, 20);
  Hold(10);
  EXPECT_EQ(pulled_, 1);  // before the finger lifts
  // The slider has let go of the finger by itself, so the lift that follows has nothing to end and
  // raises no second event.
  EXPECT_EQ(again->GetTouchInterface()->TouchCount(), 0);
  Up();
  EXPECT_EQ(pulled_, 1);
}

TEST_F(PullSliderTest, ASolvedPullSliderComesBackOutFromASave) {
  MakePull(true);
  PullOut();
  std::string saved = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  auto* again = MakeItem<PuzzleItemPullSlider>("Item", {0, 0, 5});
  again->SetSlideAxis({1, 0, 0});
  again->SetLength(1.0f);
  // The spring is set to full strength before loading, so the zero checked at the end comes from
  // restoring the solved state; a live spring would have pulled the handle in during the 60
  // frames.
  again->SetSpringStrength(20.0f);
  LoadGameScene(saved);
  Step(60);
  EXPECT_TRUE(again->IsSolved());
  EXPECT_NEAR(again->NormalisedPosition(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(again->SpringStrength(), 0.0f);
}

}  // namespace
}  // namespace cindral
