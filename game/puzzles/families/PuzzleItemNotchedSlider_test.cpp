// Notched sliders dragged by real touches, their variants and the combo.
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemMultiNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderCombo.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Notches = std::vector<std::pair<int, int>>;  // (new, previous)

// Five notches 0.5 apart along +x from (0, 0, 5), dragged in the plane z = 5.
class NotchedSliderTest : public testing::FamilyTest {
 protected:
  // Limit 2 with 5 notches gives the 0.5 spacing. The newest slider becomes slider_, which the
  // drag helpers use, while all sliders report into the same two event lists. Tests change the
  // settings before their first Step.
  template <class T = PuzzleItemNotchedSlider>
  T* MakeSlider(const std::string& name = "Item", const Vector3& position = {0, 0, 5}) {
    T* slider = MakeItem<T>(name, position);
    slider->SetSlideAxis({1, 0, 0});
    slider->SetLimit(2.0f);
    slider->SetNotchCount(5);
    // Notch 1 is the solution here, so a slider that switched itself off when solved could not be
    // dragged on in most tests.
    slider->SetDisableOnSolve(false);
    slider->NotchChanged.Add([this](engine::Object*, const auto& e) {
      changed_.emplace_back(e.new_notch, e.previous_notch);
    });
    slider->NotchCrossed.Add([this](engine::Object*, const auto& e) {
      crossed_.emplace_back(e.new_notch, e.previous_notch);
    });
    slider_ = slider;
    return slider;
  }

  static Vector3 At(float x) { return Vector3(x, 0, 5); }
  float X() const { return slider_->GetTransform()->LocalPosition().x; }
  // The finger moves by dx in even steps from where it is (x, grabbed 0.2 right of the origin).
  void DragBy(float dx, int steps = 20) {
    // Each position is computed from the start of the drag, and finger_ moves on only afterwards.
    // DragBy(1.1f) thus makes 20 moves of 0.055, while a single step makes one jump.
    for (int i = 1; i <= steps; ++i) MoveTo(At(finger_ + dx * i / steps));
    finger_ += dx;
  }
  // Sets finger_ as the starting point for DragBy, so it has to come before any drag.
  void Grab() {
    finger_ = X() + 0.2f;
    Down(slider_->GetTransform()->Position() + Vector3(0.2f, 0, 0));
  }

  PuzzleItemNotchedSlider* slider_ = nullptr;
  float finger_ = 0.0f;
  Notches changed_;
  Notches crossed_;
};

TEST_F(NotchedSliderTest, ReleasedBetweenNotchesItSpringsToTheNearestAndReportsIt) {
  MakeSlider();
  AudioEventReference settle = MakeSound("Settle");
  slider_->SetSettleAudio(settle);
  Step();
  Grab();
  // 1.1 / 0.5 is 2.2, so the nearest notch is 2, at x = 1.0.
  DragBy(1.1f);
  EXPECT_NEAR(X(), 1.1f, 1e-3f);
  EXPECT_EQ(slider_->CurrentNotch(), 0);  // not settled yet
  Up();
  EXPECT_TRUE(StepUntil([&] { return !changed_.empty(); }, 600));
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  EXPECT_EQ(changed_, (Notches{{2, 0}}));
  EXPECT_EQ(slider_->CurrentNotch(), 2);
  EXPECT_EQ(slider_->PreviousNotch(), 0);
  EXPECT_EQ(Plays(settle), 1);
  // Resting on the notch must not report it again.
  Step(30);
  EXPECT_EQ(changed_.size(), 1u);
}

TEST_F(NotchedSliderTest, OneFrameAcrossSeveralBoundariesRaisesOneCrossingAndOneClick) {
  MakeSlider();
  AudioEventReference click = MakeSound("Click");
  slider_->SetNotchAudio(click);
  Step();
  Grab();
  // One jump from 0 to 1.6 passes the boundaries at 0.25, 0.75 and 1.25. The nearest notch is then
  // 3, and the skipped notches 1 and 2 are not reported.
  DragBy(1.6f, 1);
  EXPECT_EQ(crossed_, (Notches{{3, 0}}));
  EXPECT_EQ(Plays(click), 1);
}

TEST_F(NotchedSliderTest, ClicksWithinTheIntervalAreDroppedButEveryCrossingIsReported) {
  MakeSlider();
  AudioEventReference click = MakeSound("Click");
  slider_->SetNotchAudio(click);
  slider_->SetNotchAudioInterval(0.5f);
  Step(60);  // the interval since start has passed
  Grab();
  // The first boundary clicks; the other two follow well inside the half second and stay silent,
  // though their events are still raised.
  DragBy(1.6f, 12);  // three boundaries in a fifth of a second
  EXPECT_EQ(crossed_, (Notches{{1, 0}, {2, 1}, {3, 2}}));
  EXPECT_EQ(Plays(click), 1);
}

TEST_F(NotchedSliderTest, LettingGoOnANotchStillReportsTheSettledNotch) {
  MakeSlider();
  Step();
  Grab();
  Up();
  Step(3);
  // New and previous notch are equal here, so a listener cannot take the event to mean that the
  // notch changed. The combo tests rely on this report.
  EXPECT_EQ(changed_, (Notches{{0, 0}}));
}

TEST_F(NotchedSliderTest, AnEndSoundsOnceOnEachArrivalAndHoldsTheSliderThere) {
  MakeSlider();
  AudioEventReference end = MakeSound("End");
  slider_->SetLimitAudio(end);
  Step();
  Grab();
  DragBy(3.0f);  // pushed well past the end
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  EXPECT_TRUE(slider_->AtUpperLimit());
  EXPECT_EQ(Plays(end), 1);
  // The finger is now at 3.2 and the slider at 2.0. Moving back by 0.5 brings the slider to 1.5 at
  // once, without first making up the overshoot, and the next 1.0 runs into the end again for the
  // second sound.
  DragBy(-0.5f);  // the slider follows the finger's movement, not its place
  EXPECT_FALSE(slider_->AtUpperLimit());
  DragBy(1.0f);
  EXPECT_EQ(Plays(end), 2);
}

TEST_F(NotchedSliderTest, SolvingOnlyWhenReleasedUnsolvesWhileHeldAndKeepsADriftedSolve) {
  MakeSlider();
  slider_->SetSolveOnlyWhenReleased(true);
  Step();
  Grab();
  DragBy(0.5f);  // notch 1, the solution, held
  EXPECT_FALSE(slider_->IsSolved());
  Up();
  Step(60);
  EXPECT_TRUE(slider_->IsSolved());
  // Moved through the transform, so no touch is involved: the solve has to survive this and be
  // undone by the grab below.
  slider_->GetTransform()->SetLocalPosition(At(0.6f));  // drifted off, nobody holding
  Step();
  EXPECT_TRUE(slider_->IsSolved());
  Grab();
  EXPECT_FALSE(slider_->IsSolved());
}

TEST_F(NotchedSliderTest, TheFirstSolveSwitchesTheSliderOffAndLaterTouchesAreCancelled) {
  MakeSlider();
  slider_->SetDisableOnSolve(true);
  Step();
  Grab();
  DragBy(0.5f);
  Up();
  EXPECT_TRUE(StepUntil([&] { return slider_->IsSolved(); }, 300));
  EXPECT_FALSE(slider_->Enabled());
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kDisabled);
  // The press lands on a slider that is already disabled, so no touch may remain on it.
  Grab();
  EXPECT_EQ(slider_->GetComponent<TouchInterface>()->TouchCount(), 0);
}

TEST_F(NotchedSliderTest, PlacedAtItsSolvedNotchTheSceneStandsForThatNotch) {
  // The scene position is x = 0 in both passes. Unplaced, it is the lower end. Placed, it stands
  // for notch 3, so the lower end lies 3 * 0.1 to the left, at -0.3, and the slider moves there
  // for notch 0.
  for (bool placed : {false, true}) {
    MakeSlider();
    slider_->SetLimit(0.9f);
    slider_->SetNotchCount(10);  // 0.1 apart
    slider_->SetPlacedAtSolvedNotch(placed);
    slider_->SetSolvedNotch(3);
    Step();
    EXPECT_NEAR(slider_->LowerEnd().x, placed ? -0.3f : 0.0f, 1e-5f);
    EXPECT_NEAR(X(), placed ? -0.3f : 0.0f, 1e-5f);  // moved to its initial notch 0
    // The next pass builds its slider at the same spot, so this one must be out of the way.
    slider_->GetGameObject()->SetActive(false);
  }
}

TEST_F(NotchedSliderTest, ASingleNotchIsLoggedAndTwoAreUsed) {
  MakeSlider();
  slider_->SetNotchCount(1);
  Step();
  EXPECT_EQ(slider_->NotchCount(), 2);
  // Two notches leave one gap, which spans the whole limit of 2.
  EXPECT_FLOAT_EQ(slider_->NotchSpacing(), 2.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "at least 2 notches"));
}

TEST_F(NotchedSliderTest, AFrameWithoutTimeGivesTheDragNoSpeed) {
  MakeSlider();
  Step();
  Grab();
  DragBy(0.3f);
  // Sent directly instead of through MoveTo so that the frame can be given zero length. Distance
  // over zero time has no finite speed, so the slider has to stay at 0.3 with no velocity.
  Touches().TouchMove(0, ScreenOf(At(finger_ + 0.5f)));
  Step(1, 0.0f);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  EXPECT_NEAR(X(), 0.3f, 1e-4f);
}

TEST_F(NotchedSliderTest, ARestoredSliderIsWhereItWasWithItsNotchesAndRaisesNothing) {
  MakeSlider();
  Step();
  Grab();
  // 1.5 is exactly notch 3, reached from 0; these are the two notches the restored slider must
  // show.
  DragBy(1.5f);
  Up();
  StepUntil([&] { return !changed_.empty(); }, 600);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Takes the slider away from the saved place, so that the restore has something to bring back.
  Grab();
  DragBy(-1.5f);
  Up();
  Step(120);
  // Emptied just before the restore, so anything found later was raised by it or by the frames
  // after it.
  changed_.clear();
  crossed_.clear();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_NEAR(X(), 1.5f, 1e-4f);
  EXPECT_EQ(slider_->CurrentNotch(), 3);
  EXPECT_EQ(slider_->PreviousNotch(), 0);
  Step(5);
  EXPECT_TRUE(changed_.empty());
  EXPECT_TRUE(crossed_.empty());
}

TEST_F(NotchedSliderTest, AMultiNotchedSliderIsSolvedOnAnyOfItsNotches) {
  auto* slider = MakeSlider<PuzzleItemMultiNotchedSlider>();
  // Notches 1 and 3 lie at 0.5 and 1.5, with the unsolved notch 2 at 1.0 between them. The cases
  // run solved, unsolved, solved to cover both changes.
  slider->SetSolvedNotches({1, 3});
  Step();
  struct Case {
    float x;
    bool solved;
  };
  for (const Case& c : {Case{1.5f, true}, Case{1.0f, false}, Case{0.5f, true}}) {
    slider->GetTransform()->SetLocalPosition(At(c.x));
    Step();
    EXPECT_EQ(slider->IsSolved(), c.solved) << c.x;
  }
}

TEST_F(NotchedSliderTest, AVariableSliderSwitchesConfigurationsWithoutMovingOrRaising) {
  auto* slider = MakeSlider<PuzzleItemNotchedSliderVariable>();
  slider->SetConfigurations({{0.0f, 1.0f, 3}, {0.0f, 3.0f, 1}});
  Step();
  // With the first configuration's spacing of 0.5, x = 1.0 is its last notch, 2, right on its
  // limit.
  slider->GetTransform()->SetLocalPosition(At(1.0f));
  slider->SetNotchCount(0);
  EXPECT_EQ(slider->NotchCount(), 3);
  EXPECT_FLOAT_EQ(slider->NotchSpacing(), 0.5f);
  EXPECT_EQ(slider->CurrentNotch(), 2);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_TRUE(changed_.empty());
  slider->SetNotchCount(1);  // a single notch is clamped to two
  EXPECT_EQ(slider->NotchCount(), 2);
  // Just 0 and 1 exist, so the index must stay at 1 from the switch before.
  slider->SetNotchCount(7);  // not a configuration: refused
  EXPECT_EQ(slider->ConfigurationIndex(), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "configuration 7"));
}

TEST_F(NotchedSliderTest, AVariableSliderRestoresItsConfiguration) {
  auto* slider = MakeSlider<PuzzleItemNotchedSliderVariable>();
  slider->SetConfigurations({{0.0f, 1.0f, 3}});
  Step();
  slider->SetNotchCount(0);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  slider->SetNotchCount(-1);  // nothing
  EXPECT_EQ(slider->ConfigurationIndex(), 0);
  // The new slider starts at configuration -1, so the final checks can pass only through the
  // record. The record holds just the index, so the configurations have to be set before it is
  // applied.
  Restart();
  MakeGameScene();
  slider = MakeSlider<PuzzleItemNotchedSliderVariable>();
  slider->SetConfigurations({{0.0f, 1.0f, 3}});
  Step();
  manager_->FlushPending();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(slider->ConfigurationIndex(), 0);
  EXPECT_EQ(slider->NotchCount(), 3);
}

class NotchedComboTest : public NotchedSliderTest {
 protected:
  void SetUp() override {
    NotchedSliderTest::SetUp();
    first_ = MakeSlider("Item", {0, 0, 5});
    second_ = MakeSlider("Other", {0, 3, 5});
    combo_ = MakeItem<PuzzleItemNotchedSliderCombo>("Combo", {0, -3, 8});
    // Set before the Step below, because the combo hooks its sliders in Start.
    combo_->SetPuzzleSolutions({{first_, 2}, {second_, 1}});
    Step();
  }
  // Lets the slider settle on a notch after a release there.
  void SettleOn(PuzzleItemNotchedSlider* slider, int notch) {
    // Grab presses on slider_, which after SetUp is the second slider.
    slider_ = slider;
    // Placing the slider raises nothing that the combo hears; the press and release on the spot
    // do, since a release on a notch is reported even without movement.
    slider->GetTransform()->SetLocalPosition(slider->NotchPosition(notch));
    Grab();
    Up();
    Step(2);
  }
  PuzzleItemNotchedSlider* first_ = nullptr;
  PuzzleItemNotchedSlider* second_ = nullptr;
  PuzzleItemNotchedSliderCombo* combo_ = nullptr;
};

TEST_F(NotchedComboTest, SolvedWhenEverySliderHasSettledOnItsNotch) {
  // The second slider still rests on notch 0, so one right slider is not enough.
  SettleOn(first_, 2);
  EXPECT_FALSE(combo_->IsSolved());
  SettleOn(second_, 1);
  EXPECT_TRUE(combo_->IsSolved());
  // The second slider can still be moved after its own solve because MakeSlider turned off
  // disabling.
  SettleOn(second_, 3);
  EXPECT_FALSE(combo_->IsSolved());
}

TEST_F(NotchedComboTest, ItsStateGoesOnToTheSlidersWhenAsked) {
  // Has to come first: the flag is read at the moment the state changes.
  combo_->SetForwardStateToSliders(true);
  combo_->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(first_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(second_->GetState(), PuzzleItem::kLocked);
}

}  // namespace
}  // namespace cindral
