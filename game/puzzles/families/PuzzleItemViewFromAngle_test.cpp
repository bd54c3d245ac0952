// The view from angle: the hold test, the camera sequence with its dropped touches, and the
// interceptor let go of whatever ends the sequence early.
#include "game/puzzles/families/PuzzleItemViewFromAngle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/FadeManager.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Eye and target lie on one line along +z, at 2 and 20, so the required direction is (0, 0, 18)
// normalised to (0, 0, 1). A camera with identity rotation therefore aims exactly, with a dot
// product of 1.
class ViewFromAngleTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    camera_receiver_ = MakeCameraReceiver();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    target_ = engine::GameObject::CreateIn(game_scene_, "Target")->GetTransform();
    target_->SetPosition({0, 0, 20});
    eye_ = engine::GameObject::CreateIn(game_scene_, "Eye")->GetTransform();
    eye_->SetPosition({0, 0, 2});
    fade_ = FadeManager::EnsureInstance();
    item_ = MakeItem<PuzzleItemViewFromAngle>("Item", {0, -50, 5});
    item_->SetLookTarget(target_);
    item_->SetEyePoint(eye_);
    // Lets Start run, which switches the item off. The other settings are read on each update, so
    // tests may still change them afterwards.
    Step();
    ASSERT_FALSE(item_->Enabled());  // off until a face or a graph enables it
  }

  // The eyepiece is required by default, so the goggles must be on before the timer can rise.
  // Enabling the item directly takes the place of a face gaining focus.
  void Run() {
    goggles_->Activate(false);
    item_->SetEnabled(true);
  }
  void LookAway() {
    // A quarter turn about y makes forward perpendicular to +z: the dot product falls to about 0,
    // well under the default threshold.
    camera_->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  }
  void LookAhead() { camera_->GetTransform()->SetRotation(engine::Quaternion::Identity()); }

  // Until the fade has covered the screen and cleared again.
  void FinishFades() {
    // Waits for the release as well as for the clear screen, because the touches come back only in
    // the fade-in's completion callback.
    StepUntil([&] { return fade_->IsClear() && !item_->HoldsTouchInterceptor(); }, 200);
  }

  TouchInterface* camera_receiver_ = nullptr;
  GogglesController* goggles_ = nullptr;
  engine::Transform* target_ = nullptr;
  engine::Transform* eye_ = nullptr;
  FadeManager* fade_ = nullptr;
  PuzzleItemViewFromAngle* item_ = nullptr;
};

TEST_F(ViewFromAngleTest, TheDotProductMustExceedTheThreshold) {
  item_->SetMoveCameraOnSolve(false);
  item_->SetUseEyeForward(true);  // the eye looks along +z, as the camera does
  item_->SetHoldTime(kFrameTime);
  struct Case {
    float threshold;
    bool solved;
  };
  // The aim is exact, so the dot product is 1 in each case: a threshold of 1 fails because the
  // comparison is strict, and the two lower ones pass.
  for (Case c : {Case{1.0f, false}, Case{0.999f, true}, Case{0.95f, true}}) {
    SCOPED_TRACE(c.threshold);
    // The flag would otherwise carry over from one case to the next.
    item_->ClearSolvedFlag();
    item_->SetDotThreshold(c.threshold);
    Run();
    Step(3);
    EXPECT_EQ(item_->IsSolved(), c.solved);
  }
}

TEST_F(ViewFromAngleTest, TheHoldTimeIsMetWhenTheTimerReachesIt) {
  item_->SetMoveCameraOnSolve(false);
  // Adding kFrameTime to itself gives exactly this float, so the second step tests equality: the
  // timer is no longer below the hold time, and the item solves.
  item_->SetHoldTime(2.0f * kFrameTime);
  Run();
  Step();
  EXPECT_FALSE(item_->IsSolved());
  EXPECT_FLOAT_EQ(item_->HoldTimer(), kFrameTime);
  Step();
  EXPECT_TRUE(item_->IsSolved());
  EXPECT_FALSE(item_->Enabled());  // solved at once: the item switches itself off
}

TEST_F(ViewFromAngleTest, TurningAwayForOneFrameStartsTheHoldAgain) {
  item_->SetHoldTime(1.0f);
  Run();
  // Thirty steps make 0.5 s, half the hold, so the sequence has not begun.
  Step(30);
  EXPECT_NEAR(item_->HoldTimer(), 0.5f, 1e-4f);
  LookAway();
  Step();
  EXPECT_EQ(item_->HoldTimer(), 0.0f);
  LookAhead();
  Step(30);
  // Had the turn away only paused the hold, the timer would be near 1 here and not 0.5.
  EXPECT_NEAR(item_->HoldTimer(), 0.5f, 1e-4f);
}

TEST_F(ViewFromAngleTest, WithTheEyepieceOffTheTimerNeitherRisesNorResets) {
  Run();
  Step(20);
  float held = item_->HoldTimer();
  ASSERT_GT(held, 0.0f);
  // The eyepiece check returns before the aim is looked at, which is why the turn away further
  // down has no effect on the timer either.
  goggles_->Deactivate(false);
  Step(20);
  EXPECT_EQ(item_->HoldTimer(), held);
  LookAway();
  Step(5);
  EXPECT_EQ(item_->HoldTimer(), held);  // not even a turn away resets it
}

// The two gates act differently: an unsolved required puzzle resets the timer on each frame, while
// a locked state returns before the timer is touched. A hold of 0.1 s needs about 6 frames, so 20
// steps would solve the item if either gate leaked.
TEST_F(ViewFromAngleTest, RequiredPuzzlesAndPuzzleStateGateTheTest) {
  auto* other = MakeItem<PuzzleItemViewFromAngle>("Other", {0, -60, 5});
  Step();
  item_->SetRequiredPuzzles({engine::Ref<PuzzleItem>(other)});
  item_->SetMoveCameraOnSolve(false);
  item_->SetHoldTime(0.1f);
  Run();
  Step(20);
  EXPECT_FALSE(item_->IsSolved());
  EXPECT_EQ(item_->HoldTimer(), 0.0f);
  other->SetSolvedFlag();
  item_->SetState(PuzzleItem::kLocked);
  Step(20);
  EXPECT_FALSE(item_->IsSolved());
  item_->SetState(PuzzleItem::kActive);
  Step(20);
  EXPECT_TRUE(item_->IsSolved());
}

TEST_F(ViewFromAngleTest, TheFaceSwitchesTheItemOnAndOff) {
  auto* face = engine::GameObject::CreateIn(game_scene_, "Face")->AddComponent<Face>();
  auto* item = MakeItem<PuzzleItemViewFromAngle>("Other", {0, -60, 5});
  // Start subscribes to the face once, so it must be set before the first step. The fixture's item
  // has already started, hence a new one.
  item->SetEnableOnFace(face);
  item->SetLookTarget(target_);
  item->SetEyePoint(eye_);
  Step();
  EXPECT_FALSE(item->Enabled());
  goggles_->Activate(false);
  face->OnFocused.Invoke(face, {});
  EXPECT_TRUE(item->Enabled());
  Step(10);
  EXPECT_GT(item->HoldTimer(), 0.0f);
  face->OnUnfocused.Invoke(face, {});
  EXPECT_FALSE(item->Enabled());
  face->OnFocused.Invoke(face, {});
  // Read with no step in between, so the 0 comes from the focus handler itself and not from an
  // update.
  EXPECT_EQ(item->HoldTimer(), 0.0f);
}

TEST_F(ViewFromAngleTest, TheSequenceDropsEveryTouchUntilTheFadeInHasFinished) {
  item_->SetHoldTime(0.1f);
  item_->SetMoveTimeBeforeFade(0.0f);
  item_->SetFadeToWhite(false);
  ASSERT_TRUE(TouchReachesGame());
  Run();
  // Stops on the frame that completes the hold: the interceptor is in place, but the sequence has
  // not yet had an update of its own.
  StepUntil([&] { return item_->Sequencing(); }, 20);
  ASSERT_TRUE(item_->Sequencing());
  EXPECT_FALSE(item_->FadeStarted());
  // The fade starts on the first sequencing frame after the one that began the sequence.
  Vector3 before = camera_->GetTransform()->Position();
  Step();
  EXPECT_TRUE(item_->FadeStarted());
  EXPECT_TRUE(fade_->IsFadingOut());
  EXPECT_EQ(fade_->TargetColour(), engine::Color::Black());
  EXPECT_GT(camera_->GetTransform()->Position().z, before.z);  // glided towards the eye
  EXPECT_FALSE(item_->Enabled());

  // A finger during the sequence reaches nothing, the camera included.
  int camera_starts = 0;
  // Counting starts after the first TouchReachesGame, so that touch is left out. Every receiver in
  // the world is counted, so the final 1 means that a single receiver got the touch, once.
  std::vector<engine::ScopedSubscription> counted;
  for (TouchInterface* receiver : engine::FindObjectsOfType<TouchInterface>())
    counted.push_back(receiver->TouchStarted.Add(
        [&](engine::Object*, const engine::EventArgs&) { ++camera_starts; }));
  EXPECT_FALSE(TouchReachesGame());
  StepUntil([&] { return item_->IsSolved(); }, 100);
  EXPECT_TRUE(item_->IsSolved());
  // The goggles go off just before the item solves, in the same callback, so no further step is
  // needed.
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_FALSE(TouchReachesGame());  // still fading in
  EXPECT_EQ(camera_starts, 0);
  FinishFades();
  EXPECT_FALSE(ControlManagerBase::Instance()->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(camera_starts, 1);
}

TEST_F(ViewFromAngleTest, TheGlideRunsUntilTheFadeStarts) {
  item_->SetHoldTime(0.1f);
  item_->SetMoveTimeBeforeFade(0.5f);
  item_->SetMoveSpeed(2.0f);
  Run();
  // At speed 2 each frame closes 1/30 of the gap. After about 30 frames some 36 % of the 2 units
  // is left, which puts z near 1.3, inside the bounds below.
  StepUntil([&] { return item_->FadeStarted(); }, 100);
  float z = camera_->GetTransform()->Position().z;
  // Each frame takes dt x speed of what is left towards the eye point 2 units ahead.
  EXPECT_GT(z, 0.5f);
  EXPECT_LT(z, 2.0f);
  Step(5);
  // Exact equality holds because the item disables itself when the fade starts, so nothing in it
  // moves the camera any more.
  EXPECT_EQ(camera_->GetTransform()->Position().z, z);
}

// The faults: an item that stops before its fade, goes away, or loses a fade callback to
// another fade no longer drops every touch for good.
TEST_F(ViewFromAngleTest, WhateverEndsTheSequenceEarlyLetsTheTouchesThrough) {
  enum Ending { kUnfocused, kDestroyed, kFadeOutReplaced, kFadeInReplaced };
  for (Ending ending : {kUnfocused, kDestroyed, kFadeOutReplaced, kFadeInReplaced}) {
    SCOPED_TRACE(ending);
    // Each ending gets its own item, since it leaves the item destroyed, solved or abandoned.
    auto* item = MakeItem<PuzzleItemViewFromAngle>("Other", {0, -60, 5});
    item->SetLookTarget(target_);
    item->SetEyePoint(eye_);
    item->SetHoldTime(0.1f);
    // Ten seconds keep the sequence short of its fade, so disabling the item must abandon it. The
    // other endings need the fade to start at once.
    item->SetMoveTimeBeforeFade(ending == kUnfocused ? 10.0f : 0.0f);
    Step();
    goggles_->Activate(false);
    item->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return item->Sequencing(); }, 20));
    ASSERT_FALSE(TouchReachesGame());
    switch (ending) {
      case kUnfocused:
        item->SetEnabled(false);
        EXPECT_FALSE(item->Sequencing());
        break;
      case kDestroyed:
        engine::Destroy(item->GetGameObject());
        break;
      case kFadeOutReplaced:
        ASSERT_TRUE(StepUntil([&] { return item->FadeStarted(); }, 5));
        // Checked below without a step: the replaced callback must be dropped, and the item told,
        // during this very call.
        fade_->FadeOut([] {}, false, engine::Color::Black(), 0.1f);
        EXPECT_FALSE(item->Sequencing());
        break;
      case kFadeInReplaced:
        // The item solves in the same callback that asks for the fade-in, so the fade replaced
        // next is the fade-in.
        ASSERT_TRUE(StepUntil([&] { return item->IsSolved(); }, 100));
        fade_->FadeIn([] {}, false, nullptr, 0.1f);
        break;
    }
    StepUntil([&] { return fade_->IsClear() || fade_->IsCovered(); }, 100);
    // The replacing fade-out leaves the screen covered; it is cleared so that the next ending
    // starts from a clear one.
    if (fade_->IsCovered()) fade_->FadeIn(0.0f);
    Step(2);
    EXPECT_FALSE(ControlManagerBase::Instance()->HasInterceptor());
    EXPECT_TRUE(TouchReachesGame());
    if (ending != kDestroyed) engine::Destroy(item->GetGameObject());
    Step();
  }
}

TEST_F(ViewFromAngleTest, AnotherOwnersInterceptorSurvivesTheItem) {
  item_->SetHoldTime(0.1f);
  item_->SetMoveTimeBeforeFade(10.0f);
  Run();
  ASSERT_TRUE(StepUntil([&] { return item_->Sequencing(); }, 20));
  // Someone else takes the interceptor over; the item's end must not remove theirs.
  ControlManagerBase::Instance()->SetTouchInterceptor([](const engine::Vector2&) { return true; });
  // The long move time means no fade has begun, so this goes through AbandonSequence. Its release
  // may remove only the item's own claim.
  item_->SetEnabled(false);
  EXPECT_TRUE(ControlManagerBase::Instance()->HasInterceptor());
}

}  // namespace
}  // namespace cindral
