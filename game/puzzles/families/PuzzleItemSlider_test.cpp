// The slider base, dragged by real touches along its axis.
#include "game/puzzles/families/PuzzleItemSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

using Events = std::vector<std::string>;

// A slider of length 2 along +x from (0, 0, 5); fingers move in its drag plane z = 5.
class SliderTest : public testing::FamilyTest {
 protected:
  // The solved position stays at its default of 1, the upper end, unless a test changes it.
  // Without handlers the limit events have no subscriber, which also keeps hits from setting the
  // limit flags. A second call replaces slider_ but does not remove the earlier slider.
  PuzzleItemSlider* MakeSlider(bool with_handlers = true, float length = 2.0f,
                               const Vector3& axis = {1, 0, 0}) {
    slider_ = MakeItem<PuzzleItemSlider>("Item");
    slider_->SetSlideAxis(axis);
    slider_->SetLength(length);
    if (with_handlers) {
      auto record = [this](const char* name) {
        return [this, name](engine::Object*, const engine::EventArgs&) { events_.push_back(name); };
      };
      slider_->UpperLimitHit.Add(record("upper hit"));
      slider_->LowerLimitHit.Add(record("lower hit"));
      slider_->UpperLimitReleased.Add(record("upper released"));
      slider_->LowerLimitReleased.Add(record("lower released"));
      slider_->OnSolved.Add(record("solved"));
      slider_->OnUnSolved.Add(record("unsolved"));
    }
    return slider_;
  }

  static Vector3 At(float x) { return Vector3(x, 0, 5); }
  float X() const { return slider_->GetTransform()->LocalPosition().x; }
  int TouchCount() { return slider_->GetTouchInterface()->TouchCount(); }
  // The finger, grabbing 0.2 right of the slider's origin, carries it to x.
  void DragTo(float x, int steps = 20) {
    // The path starts from where the slider is, not from where the finger was left. After a drag
    // past the end to 3.5 the slider stands at 2, so the next drag begins at 2.2 and not at 3.7.
    // From 0 to 1.2 the finger goes from 0.2 to 1.4 in 20 moves of 0.06.
    float from = X() + 0.2f;
    for (int i = 1; i <= steps; ++i) MoveTo(At(from + (x + 0.2f - from) * i / steps));
    Hold(10);
  }
  // Empties the list, so each check sees only what was raised since the one before.
  Events TakeEvents() { return std::exchange(events_, {}); }

  PuzzleItemSlider* slider_ = nullptr;
  Events events_;
};

TEST_F(SliderTest, TheGrabbedPointFollowsTheFingerAlongTheAxisAndStopsAtTheEnds) {
  MakeSlider();
  // With the solved position in the middle and switching off disabled, neither end nor a solve can
  // stop the slider during the drags.
  slider_->SetSolvedPosition(0.5f);
  slider_->SetDisableOnSolve(false);
  Step();
  Down(At(0.2f));
  DragTo(1.2f);
  EXPECT_NEAR(X(), 1.2f, 1e-3f);
  EXPECT_NEAR(slider_->NormalisedPosition(), 0.6f, 1e-3f);
  // The finger ends at 3.7, well past the track; the slider must stop at exactly 2 and keep no
  // speed that would push against the end.
  DragTo(3.5f);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  DragTo(-1.0f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(SliderTest, LimitWindowsRaiseHitsAndReleasesOfTheHalfTheSliderIsIn) {
  MakeSlider();
  slider_->SetSolvedPosition(0.5f);
  slider_->SetDisableOnSolve(false);
  Step();
  Down(At(0.2f));
  DragTo(0.5f);
  // The slider begins inside the lower window without a hit being raised for it, so the first
  // event is the release.
  EXPECT_EQ(TakeEvents(), (Events{"lower released"}));
  DragTo(1.99f);  // inside the 1 % window of 0.02
  EXPECT_EQ(TakeEvents(), (Events{"upper hit"}));
  EXPECT_TRUE(slider_->AtUpperLimit());
  DragTo(1.5f);
  EXPECT_EQ(TakeEvents(), (Events{"upper released"}));
}

TEST_F(SliderTest, ACarryFromOneWindowIntoTheOtherInOneFrameIsAHit) {
  MakeSlider();
  slider_->SetSolvedPosition(0.5f);
  Step();
  Down(At(0.2f));
  // One move takes the finger 2.3 further, which would put the slider at 2.3 and is cut to 2. The
  // lower window is left in the same frame, yet only the hit at the new end is raised, with no
  // release.
  MoveTo(At(2.5f));
  EXPECT_EQ(TakeEvents(), (Events{"upper hit"}));
  Hold(5);
  MoveTo(At(-0.5f));
  EXPECT_EQ(TakeEvents(), (Events{"lower hit"}));
  // The hit at one end must also clear the flag of the other, as no release came between them.
  EXPECT_TRUE(slider_->AtLowerLimit());
  EXPECT_FALSE(slider_->AtUpperLimit());
}

TEST_F(SliderTest, WithoutASubscriberAHitLeavesTheLimitFlagsAsTheyWere) {
  MakeSlider(/*with_handlers=*/false);
  slider_->SetSolvedPosition(0.5f);
  Step();
  Down(At(0.2f));
  DragTo(2.5f);
  EXPECT_FALSE(slider_->AtUpperLimit());
  // The flag is not set afterwards for a hit that had no subscriber. The slider has to leave the
  // window and come in again before AtUpperLimit turns true, so code that reads the flag depends
  // on someone listening.
  slider_->UpperLimitHit.Add([](engine::Object*, const engine::EventArgs&) {});
  DragTo(1.0f);
  DragTo(2.5f);
  EXPECT_TRUE(slider_->AtUpperLimit());
}

TEST_F(SliderTest, HeldAtTheSolvedPositionItSolvesOnlyWhenLetGoAndThenSwitchesOff) {
  MakeSlider();
  Step();
  Down(At(0.2f));
  // The finger goes past the end, so the slider rests at 2, its solved position, while still held.
  // Holding it there is not enough with the default of solving only on release.
  DragTo(2.5f);
  EXPECT_FALSE(slider_->IsSolved());
  Up();
  EXPECT_TRUE(slider_->IsSolved());
  Step(5);
  EXPECT_EQ(TakeEvents(), (Events{"lower released", "upper hit", "solved"}));
  EXPECT_FALSE(slider_->Enabled());
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kDisabled);
  // The point is 0.2 right of the slider at 2, the same grab offset that worked before, so the
  // refusal comes from the slider's state and not from a missed touch.
  Down(At(2.2f));
  EXPECT_EQ(TouchCount(), 0);  // a solved, switched-off slider refuses touches
}

TEST_F(SliderTest, MovedAwayASolvedSliderUnsolvesOnReleaseOrAtOnce) {
  for (bool only_when_released : {true, false}) {
    SCOPED_TRACE(only_when_released);
    MakeSlider(/*with_handlers=*/false);
    slider_->SetDisableOnSolve(false);
    slider_->SetSolveOnlyWhenReleased(only_when_released);
    Step();
    // Placed without a finger, the slider solves on the next frame in both modes; the modes differ
    // only while it is held.
    slider_->SetPosition(2.0f);
    Step();
    ASSERT_TRUE(slider_->IsSolved());
    Down(At(2.2f));
    DragTo(1.0f);
    EXPECT_EQ(slider_->IsSolved(), only_when_released);
    Up();
    EXPECT_FALSE(slider_->IsSolved());
    // Takes this slider out of the way, since the next pass makes another at the same place.
    slider_->GetGameObject()->SetActive(false);
  }
}

TEST_F(SliderTest, APositionOutsideTheRangeStaysUntilAMoveOutwardMeetsTheEndStop) {
  MakeSlider();
  slider_->SetSolvedPosition(0.5f);
  Step();
  // SetPosition does not clamp, and a slider at rest is not pulled back into the track.
  slider_->SetPosition(3.0f);
  Step(3);
  EXPECT_FLOAT_EQ(X(), 3.0f);
  slider_->StartAutoMove(1, 1.0f);
  Step();
  // At the default top speed of 1 a single frame is too short to travel from 3 to 2, so this is
  // the end stop placing the slider and not the move arriving.
  EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(SliderTest, TheInitialPositionIsAFractionFromWhereTheSliderStoodInTheScene) {
  MakeSlider();
  slider_->SetInitialPosition(0.5f);
  slider_->SetSolvedPosition(0.0f);
  Step();
  // Half of the length 2 is 1. The start and end positions still come from the scene pose and do
  // not shift with the initial position.
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_EQ(slider_->StartPosition(), Vector3(0, 0, 5));
  EXPECT_EQ(slider_->EndPosition(), Vector3(2, 0, 5));
}

TEST_F(SliderTest, AnAutomaticMoveAcceleratesToItsTargetThenCoasts) {
  MakeSlider();
  // The slider starts on its solved position, so the first frame solves it. The next two settings
  // keep it solved when it moves and keep it from being switched off, which would end the test
  // early.
  slider_->SetSolvedPosition(0.0f);
  slider_->SetUnsolveWhenMoved(false);
  slider_->SetDisableOnSolve(false);
  Step();
  slider_->StartAutoMove(1, 0.5f);
  EXPECT_TRUE(StepUntil([&] { return !slider_->IsAutoMoving(); }, 600));
  // The move ends when the target is reached but the speed is not cut, so the slider may already
  // be slightly past 1; hence the wide tolerance.
  EXPECT_NEAR(X(), 1.0f, 0.05f);
  EXPECT_GT(slider_->GetSpeedAlongAxis(), 0.0f);  // it coasts on, damped
  Step(120);
  EXPECT_LT(slider_->GetSpeedAlongAxis(), 0.05f);
}

TEST_F(SliderTest, AMoveThatCancelsTouchesRefusesFingersUntilItEnds) {
  MakeSlider();
  slider_->SetSolvedPosition(0.0f);
  slider_->SetUnsolveWhenMoved(false);
  slider_->SetDisableOnSolve(false);
  Step();
  Down(At(0.2f));
  ASSERT_EQ(TouchCount(), 1);
  slider_->AutoMoveCancellingTouches(0.5f);
  // The finger is dropped by the call itself, with no frame in between. The Up that follows only
  // lifts the test's own finger so that a new touch can be tried.
  EXPECT_EQ(TouchCount(), 0);
  Up();
  Down(At(X() + 0.2f));
  EXPECT_EQ(TouchCount(), 0);
  Up();
  StepUntil([&] { return !slider_->IsAutoMoving(); }, 600);
  Down(At(X() + 0.2f));
  EXPECT_EQ(TouchCount(), 1);
}

TEST_F(SliderTest, ThePositionSoundPlaysOnceAndTheStartSoundOncePerTouch) {
  MakeSlider();
  AudioEventReference position = MakeSound("Position");
  AudioEventReference start = MakeSound("Start");
  slider_->SetPositionAudio(position);
  slider_->SetStartSlideAudio(start);
  slider_->SetSolvedPosition(0.0f);
  slider_->SetUnsolveWhenMoved(false);
  slider_->SetDisableOnSolve(false);
  Step();
  Down(At(0.2f));
  // The position sound belongs to fraction 0.5, which is x = 1 here. These three drags cross it
  // three times under one touch, so a sound played per crossing would count 3.
  DragTo(1.5f);
  DragTo(0.5f);
  DragTo(1.5f);
  EXPECT_EQ(Plays(position), 1);
  EXPECT_EQ(Plays(start), 1);
  Up();
  Down(At(1.7f));
  DragTo(0.5f);
  EXPECT_EQ(Plays(start), 2);
  EXPECT_EQ(Plays(position), 1);
}

TEST_F(SliderTest, MagneticLimitsPullANearbySliderToTheEnd) {
  struct Case {
    float lower, upper, deprecated;
    float released_at;
    float rests_at;
  };
  const Case cases[] = {
      {0.3f, 0.0f, 0.0f, 0.2f, 0.0f},  // pulled down
      {0.0f, 0.3f, 0.0f, 1.8f, 2.0f},  // pulled up
      {0.0f, 0.0f, 0.0f, 0.2f, 0.2f},  // no magnet: damped where it was let go
      {0.0f, 0.0f, 0.3f, 1.8f, 2.0f},  // the deprecated tolerance sets both
  };
  for (const Case& c : cases) {
    MakeSlider(/*with_handlers=*/false);
    slider_->SetLowerMagneticLimitTolerance(c.lower);
    slider_->SetUpperMagneticLimitTolerance(c.upper);
    slider_->SetDeprecatedMagneticTolerance(c.deprecated);
    // Puts the solved position at x = 1, away from the resting places in the table, so that no
    // case ends in a solve.
    slider_->SetSolvedPosition(0.5f);
    Step();
    // SetPosition also zeroes the velocity, so any travel in the next 120 frames comes from the
    // magnet alone.
    slider_->SetPosition(c.released_at);
    Step(120);
    EXPECT_NEAR(X(), c.rests_at, 1e-3f) << c.released_at;
    slider_->GetGameObject()->SetActive(false);
  }
}

TEST_F(SliderTest, GravityPullsAnUntouchedSliderDownItsAxis) {
  MakeSlider(/*with_handlers=*/false, 2.0f, {0, 1, 0});
  slider_->SetGravityScale(1.0f);
  slider_->SetInitialPosition(1.0f);
  slider_->SetSolvedPosition(0.5f);
  // Without damping only the end stop can bring the slider to rest, so the exact 0 below shows
  // that the fall is stopped at the lower limit.
  slider_->SetDamping(0.0f);
  Step();
  EXPECT_FLOAT_EQ(slider_->GetTransform()->LocalPosition().y, 2.0f);
  Step(60);
  EXPECT_FLOAT_EQ(slider_->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(SliderTest, AZeroLengthOrAxisLeavesTheSliderInertWithAnError) {
  struct Case {
    float length;
    Vector3 axis;
  };
  // No length, no axis, and a negative length, which counts as inert like a zero one.
  const Case cases[] = {{0.0f, {1, 0, 0}}, {2.0f, {0, 0, 0}}, {-1.0f, {1, 0, 0}}};
  for (const Case& c : cases) {
    Logged().Clear();
    MakeSlider(/*with_handlers=*/true, c.length, c.axis);
    Step();
    // Exactly one error is expected for each slider, so the log is cleared at the start of every
    // pass.
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
    Down(At(0.2f));
    EXPECT_EQ(TouchCount(), 0);
    Up();
    slider_->StartAutoMove(1, 1.0f);
    Step(10);
    EXPECT_EQ(slider_->GetTransform()->LocalPosition(), Vector3(0, 0, 5));
    // Inert sliders report 0 instead of dividing by a length that may be zero.
    EXPECT_EQ(slider_->NormalisedPosition(), 0.0f);
    EXPECT_TRUE(TakeEvents().empty());
    slider_->GetGameObject()->SetActive(false);
  }
}

TEST_F(SliderTest, AFrameWithoutTimeGivesTheDragNoSpeed) {
  MakeSlider();
  slider_->SetSolvedPosition(0.0f);
  slider_->SetUnsolveWhenMoved(false);
  slider_->SetDisableOnSolve(false);
  Step();
  Down(At(0.2f));
  DragTo(0.6f);
  // The finger is moved directly, so the zero-length frame is the first to see it. A drag speed is
  // distance over time, and with no time the slider must take speed 0 and stay at 0.6.
  Touches().TouchMove(0, ScreenOf(At(1.5f)));
  Step(1, 0.0f);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  EXPECT_NEAR(X(), 0.6f, 1e-3f);
  Hold(10);
  // An infinite or undefined speed from the empty frame would show up in the position once time
  // runs again.
  EXPECT_TRUE(std::isfinite(X()));
}

TEST_F(SliderTest, WithoutARampTimeAnAutomaticMoveStartsAtFullSpeed) {
  MakeSlider();
  slider_->SetTimeToMaxSpeed(0.0f);
  slider_->SetSolvedPosition(0.0f);
  slider_->SetUnsolveWhenMoved(false);
  slider_->SetDisableOnSolve(false);
  Step();
  slider_->StartAutoMove(1, 1.0f);
  Step();
  // A ramp time of 0 must not be divided by; the first frame already has the full default speed of
  // 1.
  EXPECT_FLOAT_EQ(slider_->GetSpeedAlongAxis(), 1.0f);
}

TEST_F(SliderTest, TheSavedSliderComesBackWhereItWasWithItsSettingsAndAtRest) {
  MakeSlider();
  Step();
  slider_->SetSolvedPosition(0.25f);
  slider_->StartAutoMove(1, 0.75f);
  // SetPosition comes after the move is started, so the saved velocity is zero. SetLength then
  // changes only the end of the track and leaves the slider at 0.8.
  slider_->SetPosition(0.8f);
  slider_->SuppressPositionAudio();
  slider_->SetLength(1.5f);
  slider_->SetFallToLowerLimit(true);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  slider_->SetSolvedPosition(1.0f);
  slider_->ClearAutoMove();
  slider_->SetPosition(0.1f);
  slider_->SetLength(2.0f);
  slider_->SetFallToLowerLimit(false);
  // This move and the frame after it give the slider a speed and another target, so the checks
  // below can tell restored values from left-over ones.
  slider_->StartAutoMove(1, 0.1f);
  Step();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_FLOAT_EQ(slider_->SolvedPosition(), 0.25f);
  EXPECT_EQ(slider_->AutoMoveMode(), 1);
  EXPECT_FLOAT_EQ(slider_->AutoMoveTarget(), 0.75f);
  EXPECT_FLOAT_EQ(X(), 0.8f);
  EXPECT_FLOAT_EQ(slider_->Length(), 1.5f);
  // The end follows from the restored length: 0 + 1.5 along x. No frame runs after the load, so
  // the load itself has to rebuild it.
  EXPECT_EQ(slider_->EndPosition(), Vector3(1.5f, 0, 5));
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
}

TEST_F(SliderTest, ReparentingKeepsTheSlideWhereItIsInTheWorld) {
  MakeSlider();
  slider_->SetSolvedPosition(0.5f);
  Step();
  engine::GameObject* carrier = engine::GameObject::CreateIn(game_scene_, "Carrier");
  carrier->GetTransform()->SetPosition({3, 1, 0});
  carrier->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(90.0f, Vector3::Up()));
  slider_->Reparent(carrier->GetTransform());
  EXPECT_NEAR((slider_->GetTransform()->Position() - Vector3(0, 0, 5)).Magnitude(), 0.0f, 1e-4f);
  slider_->SetPosition(1.0f);
  // The carrier is turned by 90 degrees, so the slide direction in its space is no longer x. One
  // unit along the slide must still lead to world x = 1, which needs start and direction converted
  // to the new parent.
  EXPECT_NEAR((slider_->GetTransform()->Position() - Vector3(1, 0, 5)).Magnitude(), 0.0f, 1e-4f);
}

// Renaming the slide sound keeps its bank; before the first frame Start takes the new name,
// afterwards the slider takes a source for the new name at once.
TEST_F(SliderTest, TheSlideSoundIsRenamedInItsOwnBank) {
  AudioEventReference sound = MakeSound("SlideLong");
  MakeSlider(false);
  slider_->SetSlideAudio(sound);
  slider_->SetSlideAudioEvent("SlideShort");
  EXPECT_EQ(slider_->SlideAudio().bank_name, sound.bank_name);
  EXPECT_EQ(slider_->SlideAudio().event_name, "SlideShort");
  Step();
  ASSERT_NE(slider_->SlideAudioSource(), nullptr);
  // Asks the source itself and not the setting, so a source still made for the old name would be
  // noticed.
  EXPECT_EQ(slider_->SlideAudioSource()->Reference().event_name, "SlideShort");
  slider_->SetSlideAudioEvent("SlideLong");
  ASSERT_NE(slider_->SlideAudioSource(), nullptr);
  EXPECT_EQ(slider_->SlideAudioSource()->Reference().event_name, "SlideLong");
  EXPECT_EQ(slider_->SlideAudioSource()->Reference().bank_name, sound.bank_name);
}

}  // namespace
}  // namespace cindral
