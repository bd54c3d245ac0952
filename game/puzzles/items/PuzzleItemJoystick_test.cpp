// The joystick: turn limits and bounces, the slide solving and unsolving, the return with its
// input block, and the saved slide.
#include "game/puzzles/items/PuzzleItemJoystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/playeraids/HudRoot.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {
namespace {

using engine::Vector3;

// Fixture that builds one joystick in a game scene with a bare child transform as its handle.
// Tests set speeds directly, step frames and read the result. Retracted is counted in reached_, so
// a test can tell one completion from several.
class PuzzleItemJoystickTest : public testing::PuzzleTest {
 protected:
  // With start false the first Step is left to the caller, which can then clear references or load
  // a save before the item has run its first frame. The handle stays at local zero, so its local z
  // can be compared directly with PushPosition.
  PuzzleItemJoystick* MakeStick(bool start = true) {
    reached_ = 0;
    Define("Stick", PuzzleItem::kActive);
    MakeGameScene();
    stick_ = MakeItem<PuzzleItemJoystick>("Stick", {0, 0, 5});
    part_ = engine::GameObject::Create("Part", stick_->GetTransform())->GetTransform();
    stick_->SetHandle(part_);
    // Level with the stick: no torque, so each test sets the speeds it needs.
    engine::GameObject* weight = engine::GameObject::CreateIn(game_scene_, "Weight");
    weight->GetTransform()->SetPosition({0, 0, 5});
    stick_->SetCentreOfMass(weight->GetTransform());
    stick_->Retracted.Add([this](engine::Object*, const engine::EventArgs&) { ++reached_; });
    if (start) Step();
    return stick_;
  }
  CindralController* Controller() const { return CindralController::Instance(); }

  PuzzleItemJoystick* stick_ = nullptr;
  engine::Transform* part_ = nullptr;
  int reached_ = 0;
};

// The expected figures follow from a 1/60 s frame and the default bounce of 0.5. A speed of 300
// would carry the angle 5 degrees past 0; half of that comes back as -2.5, and the speed turns to
// -150. A speed of 10 is under the default bounce speed of 20, so the lever simply stops at 0.
TEST_F(PuzzleItemJoystickTest, ATurnStopsExactlyAtItsLimitsAndAFastOneBouncesAtHalfSpeed) {
  struct Case {
    const char* name;
    float speed;
    float angle;    // after one frame
    float bounced;  // speed after the limit, before damping
  };
  const Case cases[] = {
      {"fast past 0", 300.0f, -2.5f, -150.0f},
      {"slow past 0", 10.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeStick();
    // Damping is taken out so that the speed read after the frame is the rebound itself.
    stick_->SetRotationDamping(0.0f);
    stick_->SetAngularVelocity(c.speed);
    stick_->SetEnabled(true);
    Step();
    EXPECT_NEAR(stick_->Angle(), c.angle, 1e-3f);
    EXPECT_NEAR(stick_->AngularVelocity(), c.bounced, 1e-3f);
  }
  // Towards MinAngle at full speed: it never passes -180 and rests on it.
  stick_->SetAngularVelocity(-2000.0f);
  // A rebound makes the speed positive, so each pass forces it back to -100 or faster towards
  // MinAngle: min(360, -100) gives -100, while -720 is left alone. The lever is thus driven into
  // the stop again and again.
  for (int i = 0; i < 30; ++i) {
    stick_->SetAngularVelocity(std::min(stick_->AngularVelocity(), -100.0f));
    Step();
    ASSERT_GE(stick_->Angle(), -180.0f - 1e-3f);
  }
  // The tolerance leaves room for the rebound. A hit at -100 overshoots by at most about 1.7
  // degrees in a frame and comes back by half of that.
  EXPECT_NEAR(stick_->Angle(), -180.0f, 5.0f);
}

// Speed 2 covers the default 0.8 solve position in about 24 frames, and 30 more carry the slide to
// the end of its travel of 1. Ten frames at -2 then bring it back to about 0.67, below the solve
// position, where the item unsolves unless it was told to stay solved.
TEST_F(PuzzleItemJoystickTest, PassingTheSolvePositionSolvesAndComingBackUnsolvesUnlessKept) {
  for (bool stay : {false, true}) {
    SCOPED_TRACE(stay);
    Restart();
    MakeStick();
    stick_->SetKeepSolvedOnReturn(stay);
    stick_->SetPushDamping(0.0f);
    stick_->SetCanPush(true);
    stick_->SetPushVelocity(2.0f);
    stick_->SetEnabled(true);
    ASSERT_TRUE(StepUntil([this] { return stick_->IsSolved(); }, 60));
    EXPECT_GE(stick_->PushPosition(), 0.8f);
    Step(30);
    EXPECT_FLOAT_EQ(stick_->PushPosition(), 1.0f) << "clamped to the travel";
    // The push axis is local z and the handle started at zero, so the transform must show the same
    // travel as the number.
    EXPECT_NEAR(part_->LocalPosition().z, 1.0f, 1e-4f);
    stick_->SetPushVelocity(-2.0f);
    Step(10);
    EXPECT_LT(stick_->PushPosition(), 0.8f);
    EXPECT_EQ(stick_->IsSolved(), stay);
  }
}

// The second Retract must not add a second block, since the single release at the end would leave
// one behind. That is why the test checks that no blocks remain at all, and not just that the
// event arrived.
TEST_F(PuzzleItemJoystickTest, RetractBlocksInputOnceUntilTheSlideIsBack) {
  MakeStick();
  stick_->SetCanPush(true);
  stick_->SetPushDamping(0.0f);
  stick_->SetPushVelocity(3.0f);
  stick_->SetEnabled(true);
  Step(30);
  ASSERT_FLOAT_EQ(stick_->PushPosition(), 1.0f);
  stick_->Retract();
  stick_->Retract();  // ignored while returning
  EXPECT_TRUE(Controller()->IsInputBlocked());
  ASSERT_TRUE(StepUntil([this] { return reached_ > 0; }, 600));
  EXPECT_FLOAT_EQ(stick_->PushPosition(), 0.0f);
  EXPECT_NEAR(part_->LocalPosition().z, 0.0f, 1e-4f);
  EXPECT_FALSE(Controller()->HasInputBlocks());
  // Another 60 frames at rest show that Retracted is raised once per return and not on every frame
  // spent at the start.
  Step(60);
  EXPECT_EQ(reached_, 1);
}

// Even with no distance to cover, the block is taken at once and Retracted waits for the next
// frame, so a caller sees the same sequence as for a real return. The test does not enable the
// stick itself; Retract has to be enough.
TEST_F(PuzzleItemJoystickTest, ARetractionOfAStickAlreadyHomeCompletesOnTheNextFrame) {
  MakeStick();
  stick_->Retract();
  EXPECT_TRUE(Controller()->HasInputBlocks());
  Step();
  EXPECT_EQ(reached_, 1);
  EXPECT_FALSE(Controller()->HasInputBlocks());
}

// The weight is a child of the stick, so it swings with the lever and its torque changes with the
// angle. The test accepts either stop as the resting place but holds the angle strictly within
// [-180, 0].
TEST_F(PuzzleItemJoystickTest, ReleasedTheTorqueAboutItsCentreOfMassTurnsItBackToALimit) {
  MakeStick();
  // Hung off one side of the axis, as the weight of a raised lever is.
  engine::Transform* weight = engine::GameObject::Create("Arm", stick_->GetTransform())->GetTransform();
  weight->SetLocalPosition({0, 0.5f, 0.5f});
  stick_->SetCentreOfMass(weight);
  stick_->SetAngularVelocity(-30.0f);
  stick_->SetEnabled(true);
  Step();
  EXPECT_NE(stick_->AngularVelocity(), -30.0f) << "pulled by the torque";
  Step(240);
  // It chatters against the stop it fell to, never beyond it.
  EXPECT_TRUE(stick_->Angle() > -3.0f || stick_->Angle() < -177.0f) << stick_->Angle();
  EXPECT_LE(stick_->Angle(), 0.0f);
  EXPECT_GE(stick_->Angle(), -180.0f);
}

// Each pass removes one of the two required references: handle true keeps the handle and clears
// the centre of mass, false does the opposite.
TEST_F(PuzzleItemJoystickTest, WithoutItsHandleOrCentreOfMassItStaysInertAndBlocksNothing) {
  for (bool handle : {false, true}) {
    SCOPED_TRACE(handle);
    Restart();
    const int errors = Logged().Count(engine::LogLevel::kError);
    // The references must be cleared before the first Step, because that is when the item checks
    // them and logs its one error.
    MakeStick(/*start=*/false);
    if (handle)
      stick_->SetCentreOfMass(nullptr);
    else
      stick_->SetHandle(nullptr);
    Step();
    EXPECT_TRUE(stick_->IsMisconfigured());
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), errors + 1) << Logged().Dump();
    // Pushing is allowed on purpose, so that a slide that stays at zero is due to the bad setup
    // and not to a locked push.
    stick_->SetCanPush(true);
    stick_->Retract();
    EXPECT_FALSE(Controller()->HasInputBlocks());
    Touches().TouchDown(0, ScreenOf({0, 0, 5}));
    Step(3);
    Touches().TouchUp(0);
    Step(3);
    EXPECT_FALSE(stick_->Enabled());
    EXPECT_FLOAT_EQ(stick_->PushPosition(), 0.0f);
  }
}

// The block is held on the controller, which outlives the item, so an item that goes away in the
// middle of a return has to hand it back or the player's input would stay blocked.
TEST_F(PuzzleItemJoystickTest, DisabledOrDestroyedMidReturnItReleasesTheBlock) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Restart();
    MakeStick();
    stick_->SetCanPush(true);
    stick_->SetPushVelocity(3.0f);
    stick_->SetEnabled(true);
    Step(30);
    stick_->Retract();
    // One frame of the return is run first, and the assertion below confirms that the block is
    // still held, so the release seen later comes from disabling or destroying and not from a
    // finished return.
    Step();
    ASSERT_TRUE(Controller()->HasInputBlocks());
    if (destroy) {
      engine::Destroy(stick_->GetGameObject());
    } else {
      stick_->SetEnabled(false);
    }
    Step();
    EXPECT_FALSE(Controller()->HasInputBlocks());
  }
}

// Speed 0.6 for 60 frames leaves the slide near 0.6, inside its travel and short of the solve
// position. A value away from both ends cannot be mistaken for a default or a clamped position
// after loading.
TEST_F(PuzzleItemJoystickTest, TheSlideSlideEnabledAndTheOneShotComeBackWithTheSave) {
  MakeStick();
  stick_->SetCanPush(true);
  stick_->SetPushDamping(0.0f);
  stick_->SetPushVelocity(0.6f);
  stick_->SetEnabled(true);
  Step(60);
  stick_->SetPushVelocity(0.0f);
  stick_->MarkPushedClipPlayed();
  float saved = stick_->PushPosition();
  std::string xml = SavedGameScene();
  Restart();
  // The save is loaded before the first Step, so the start of the item has to respect the restored
  // position and move the handle to it as well.
  MakeStick(/*start=*/false);
  LoadGameScene(xml);
  Step();
  EXPECT_FLOAT_EQ(stick_->PushPosition(), saved);
  EXPECT_TRUE(stick_->CanPush());
  EXPECT_TRUE(stick_->PushedClipPlayed());
  EXPECT_NEAR(part_->LocalPosition().z, saved, 1e-4f);
}

// CanPush is false by default, so a drag on the stick may turn it but must leave the handle's
// local position exactly at zero.
TEST_F(PuzzleItemJoystickTest, WithoutSlidingTheSlideNeverMoves) {
  MakeStick();
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  Step(2);
  Touches().TouchMove(0, ScreenOf({0, 0.3f, 5}));
  Step(2);
  Touches().TouchUp(0);
  Step(30);
  EXPECT_FLOAT_EQ(stick_->PushPosition(), 0.0f);
  EXPECT_EQ(part_->LocalPosition(), Vector3::Zero());
}

// A position divided by a travel of zero would give 0/0, a NaN that spreads into later frames. Ten
// frames must produce a single error, and the clip tied to a fraction of the travel must not count
// as played.
TEST_F(PuzzleItemJoystickTest, AZeroTravelIsLoggedOnceAndSkipsTheStepsThatDivideByIt) {
  MakeStick();
  engine::AudioClip clip("Clunk", 1.0f);
  stick_->SetPushDistance(0.0f);
  stick_->SetCanPush(true);
  stick_->SetPushedClip(&clip);
  stick_->SetPushVelocity(1.0f);
  stick_->SetEnabled(true);
  Step(10);
  EXPECT_FALSE(std::isnan(stick_->PushPosition()));
  EXPECT_FLOAT_EQ(stick_->PushPosition(), 0.0f) << "clamped to a travel of nothing";
  EXPECT_FALSE(stick_->PushedClipPlayed());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  // The clip is a local that is destroyed before the fixture tears down the stick, so the stick
  // must let go of it here.
  stick_->SetPushedClip(nullptr);
}

// The stick with the game's HUD, whose message box shows the locked message.
class JoystickWithHudTest : public PuzzleItemJoystickTest {
 protected:
  // The message box is wired through the registered field, as loaded scene data would be. A failed
  // assertion leaves this helper but not the calling test.
  void MakeHud() {
    hud_ = engine::GameObject::CreateIn(game_scene_, "Hud")->AddComponent<HudRoot>();
    box_ = engine::GameObject::CreateIn(game_scene_, "MessageBox")->AddComponent<MessageBox>();
    const engine::TypeInfo* info = engine::TypeRegistry::Global().Find<HudRoot>();
    ASSERT_NE(info, nullptr);
    const engine::FieldInfo* field = info->FindField("messageBox");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->set(*hud_, engine::Variant(static_cast<engine::Object*>(box_))));
    Step();
  }
  // A finger on the stick below the camera's height, carried up the screen: the ray meets the
  // stick's horizontal drag plane further along +z.
  void DragForward(int frames, float rise = 0.05f) {
    Touches().TouchDown(0, ScreenOf({0, -0.3f, 4.5f}));
    Step(2);
    for (int i = 1; i <= frames; ++i) {
      Touches().TouchMove(0, ScreenOf({0, -0.3f + rise * i / frames, 4.5f}));
      Step();
    }
  }

  HudRoot* hud_ = nullptr;
  MessageBox* box_ = nullptr;
};

TEST_F(JoystickWithHudTest, ASlideModeDragSlidesItToItsSolvePosition) {
  MakeStick();
  MakeHud();
  stick_->SetCanPush(true);
  // A message is set even though the stick can slide; without one, the check that nothing is
  // pending after the release would prove nothing.
  stick_->SetLockedMessage("JoystickLocked");
  DragForward(12, 0.06f);
  Step(5);
  EXPECT_EQ(stick_->Mode(), PuzzleItemJoystick::kAxisAcross);
  EXPECT_GT(stick_->PushPosition(), 0.8f);
  EXPECT_TRUE(stick_->IsSolved());
  EXPECT_NEAR(part_->LocalPosition().z, stick_->PushPosition(), 1e-4f);
  Touches().TouchUp(0);
  Step(20);
  EXPECT_FALSE(box_->IsPending()) << "a stick that slides shows no locked message";
}

// The finger carried on well past the end of the slide's travel, and held there: the slide stays
// at its end and never runs back while the finger pushes.
TEST_F(JoystickWithHudTest, ADragPastTheEndOfTheSlideHoldsItAtTheEnd) {
  MakeStick();
  MakeHud();
  stick_->SetCanPush(true);
  Touches().TouchDown(0, ScreenOf({0, -0.3f, 4.5f}));
  Step(2);
  // Starts above the travel of 1, so the first position recorded replaces it. If the end is never
  // reached it stays at 2 and the comparison fails.
  float lowest_after_end = 2.0f;
  bool reached_end = false;
  for (int i = 1; i <= 60; ++i) {
    // Up the screen for 20 frames, to a point 3.5 units past the end of the travel; then held
    // there while the item turns on.
    float rise = 0.15f * static_cast<float>(std::min(i, 20)) / 20.0f;
    Touches().TouchMove(0, ScreenOf({0, -0.3f + rise, 4.5f}));
    Step();
    // The flag is set before the minimum is taken, so the frame that reaches the end is counted
    // too.
    if (stick_->PushPosition() >= 1.0f) reached_end = true;
    if (reached_end) lowest_after_end = std::min(lowest_after_end, stick_->PushPosition());
  }
  EXPECT_TRUE(reached_end);
  EXPECT_FLOAT_EQ(lowest_after_end, 1.0f) << "the slide ran back while the finger pushed";
  // Past upright the push direction has swung round, so a finger held still could read as a pull
  // back. The test must get this far to exercise the hold at the end.
  EXPECT_LT(stick_->Angle(), -90.0f) << "the push turned the item past upright meanwhile";
  EXPECT_TRUE(stick_->IsSolved());
  EXPECT_NEAR(part_->LocalPosition().z, 1.0f, 1e-4f);
  Touches().TouchUp(0);
  Step();
}

// The message belongs to the release, not to the failed push: the box stays quiet during the whole
// drag and has the message pending one frame after the finger lifts.
TEST_F(JoystickWithHudTest, ReleasedWhileItCannotSlideItShowsItsLockedMessage) {
  MakeStick();
  MakeHud();
  stick_->SetLockedMessage("JoystickLocked");
  DragForward(10);
  EXPECT_FLOAT_EQ(stick_->PushPosition(), 0.0f);
  EXPECT_FALSE(box_->IsPending());
  Touches().TouchUp(0);
  Step();
  ASSERT_TRUE(box_->IsPending());
  EXPECT_EQ(box_->MessageKey(), "JoystickLocked");
  Step(10);
  EXPECT_TRUE(box_->IsShown());
}

// The first tap comes before there is either a HUD or a message, the second has a message but
// still no HUD. Both must pass without harm. box_ is null until MakeHud, so it can be checked only
// at the end.
TEST_F(JoystickWithHudTest, WithoutAMessageOrAHudAReleaseShowsNothing) {
  MakeStick();
  Tap({0, -0.3f, 4.5f});  // no HUD yet, with a message
  stick_->SetLockedMessage("JoystickLocked");
  Tap({0, -0.3f, 4.5f});
  MakeHud();
  stick_->SetLockedMessage("");
  Tap({0, -0.3f, 4.5f});
  Step(10);
  EXPECT_FALSE(box_->IsPending());
}

}  // namespace
}  // namespace cindral
