// The push button, driven by real touches through the input manager.
#include "game/puzzles/framework/PuzzleItemButton.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Builds one button and writes its events into a list in the order they arrive, so a test can
// compare whole sequences, including events that must not occur.
class PuzzleItemButtonTest : public testing::PuzzleTest {
 protected:
  // A button at (0, 0, 5) pushed away from the camera (+z), started unless asked not to.
  PuzzleItemButton* MakeButton(int default_state = 2, bool start = true) {
    // As the pop-up test shows, state 2 is active, 1 is locked and 0 is disabled.
    Define("Button", default_state);
    MakeGameScene();
    button_ = MakeItem<PuzzleItemButton>("Button");
    button_->SetPressDirection({0, 0, 1});
    press_sound_ = MakeSound("Press");
    release_sound_ = MakeSound("Release");
    button_->SetPressSound(press_sound_);
    button_->SetReleaseSound(release_sound_);
    button_->ButtonPressed.Add([this](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, button_);
      EXPECT_FALSE(button_->IsPressed());
      events_.push_back("pressed");
    });
    button_->ButtonReleased.Add([this](engine::Object*, const engine::EventArgs&) {
      // Release moves the button before it raises the event, so the position must already equal
      // the rest here.
      EXPECT_EQ(button_->GetTransform()->LocalPosition(), button_->RestPosition());
      events_.push_back("released");
    });
    button_->OnSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("solved"); });
    button_->OnUnSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("unsolved"); });
    // Without this step Start has not run yet, which lets a test load a saved record first.
    if (start) Step();
    return button_;
  }

  float Z() const { return button_->GetTransform()->LocalPosition().z; }
  void FingerDown() {
    Touches().TouchDown(0, ScreenOf({0, 0, 5}));
    Step();
  }
  void FingerUp() {
    Touches().TouchUp(0);
    Step();
  }
  // Hands over the list and leaves it empty, so each check sees just the events since the last
  // one.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  PuzzleItemButton* button_ = nullptr;
  AudioEventReference press_sound_;
  AudioEventReference release_sound_;
  std::vector<std::string> events_;
};

TEST_F(PuzzleItemButtonTest, ATouchPushesItInAndLiftingTheFingerReleasesAndSolves) {
  MakeButton();
  FingerDown();
  EXPECT_TRUE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.5f);  // 0.5 of the press direction
  EXPECT_EQ(Plays(press_sound_, button_->GetTransform()), 1);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pressed"}));
  FingerUp();
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  EXPECT_EQ(Plays(release_sound_, button_->GetTransform()), 1);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"released", "solved"}));
  FingerDown();
  FingerUp();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pressed", "released"}));  // solved once
}

TEST_F(PuzzleItemButtonTest, StaysPressedUntilTheNextTouch) {
  MakeButton();
  button_->SetStaysPressed(true);
  FingerDown();
  FingerUp();
  // OnTouchEnd skips Release for this option but still solves, which is why "solved" follows
  // "pressed" with no "released" between them.
  EXPECT_TRUE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.5f);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pressed", "solved"}));
  FingerDown();  // releases instead of pressing
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  EXPECT_EQ(Plays(press_sound_), 1);
  EXPECT_EQ(Plays(release_sound_), 1);
  // Lifting the finger calls ItemSolved again, but the item is already solved, so no second
  // "solved" is recorded.
  FingerUp();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"released"}));
}

TEST_F(PuzzleItemButtonTest, SolveOnTouchSolvesAtTheTouchAndNotAgainOnRelease) {
  MakeButton();
  button_->SetSolveOnTouch(true);
  int solve_calls = 0;
  // Counted apart from the solved flag, because the test clears that flag halfway through.
  button_->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solve_calls; });
  FingerDown();
  EXPECT_TRUE(button_->IsSolved());
  button_->ClearSolvedFlag();  // a second ItemSolved on lifting would show now
  FingerUp();
  EXPECT_FALSE(button_->IsSolved());
  EXPECT_EQ(solve_calls, 1);
}

TEST_F(PuzzleItemButtonTest, SolvingAndUnsolvingFollowTheOptions) {
  struct Case {
    bool solves;
    bool unsolve_on_release;
    std::vector<std::string> events;
  };
  // In the second row the button is not yet solved when Release calls Unsolve, so no "unsolved"
  // appears.
  const Case cases[] = {
      {false, false, {"pressed", "released"}},
      {true, true, {"pressed", "released", "solved"}},  // the release unsolves, then it solves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.solves << c.unsolve_on_release);
    // Each case needs a fresh button: one left solved by the case before would raise no "solved"
    // event.
    Restart();
    MakeButton();
    button_->SetSolvesButton(c.solves);
    button_->SetUnsolveOnRelease(c.unsolve_on_release);
    FingerDown();
    FingerUp();
    EXPECT_EQ(TakeEvents(), c.events);
  }
  // Solved, and released with the unsolve option.
  button_->SetSolvesButton(false);
  // This is still the button of the last case, which ended solved with the unsolve option on. With
  // solving off, nothing follows the Unsolve made by the release.
  FingerDown();
  FingerUp();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pressed", "released", "unsolved"}));
}

TEST_F(PuzzleItemButtonTest, PressOnAPressedButtonReleasesIt) {
  MakeButton();
  button_->Press();
  TakeEvents();
  button_->Press();
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"released"}));
  button_->Release();  // not pressed: nothing
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PuzzleItemButtonTest, TheTravelFollowsTheButtonsRotationAndLength) {
  MakeButton();
  // The press direction is in the button's own space, so turning the button turns the travel with
  // it.
  button_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  button_->SetPressDirection({0, 0, 2});
  button_->Press();
  // Measured from the rest, so the button's place at z = 5 drops out of the result.
  Vector3 travel = button_->GetTransform()->LocalPosition() - button_->RestPosition();
  EXPECT_NEAR(travel.x, 1.0f, 1e-5);  // +z turned to +x, 2 x 0.5
  EXPECT_NEAR(travel.z, 0.0f, 1e-5);
}

TEST_F(PuzzleItemButtonTest, AZeroDirectionStillGivesSoundsAndEvents) {
  MakeButton();
  // The offset becomes zero, so the button stays at 5 throughout; sounds, events and solving do
  // not depend on movement.
  button_->SetPressDirection(Vector3::Zero());
  FingerDown();
  FingerUp();
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"pressed", "released", "solved"}));
  EXPECT_EQ(Plays(press_sound_), 1);
  EXPECT_EQ(Plays(release_sound_), 1);
}

TEST_F(PuzzleItemButtonTest, PopsUpWhileActiveAndTheReleasePositionFollows) {
  // Starts disabled, so that switching to active is a real change of state.
  MakeButton(/*default_state=*/0);
  button_->SetPopUpWhenActive(true);
  button_->SetState(2);
  EXPECT_FLOAT_EQ(Z(), 4.5f);
  EXPECT_FLOAT_EQ(button_->RestPosition().z, 4.5f);
  // The push starts from the raised rest: 4.5 + 0.5 = 5, the place the button had while disabled.
  FingerDown();
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  FingerUp();
  EXPECT_FLOAT_EQ(Z(), 4.5f);
  button_->SetState(1);  // locked: no move
  EXPECT_FLOAT_EQ(Z(), 4.5f);
  // Disabling sinks the button by one push, 4.5 + 0.5 = 5, and the rest has to move with it.
  button_->SetState(0);
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  EXPECT_FLOAT_EQ(button_->RestPosition().z, 5.0f);
}

TEST_F(PuzzleItemButtonTest, NonFiniteSettingsKeepTheirValues) {
  MakeButton();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  button_->SetPressDistance(nan);
  button_->SetPressDirection({nan, 0, 0});
  button_->SetRestPosition({0, std::numeric_limits<float>::infinity(), 0});
  EXPECT_FLOAT_EQ(button_->PressDistance(), 0.5f);
  EXPECT_EQ(button_->PressDirection(), Vector3(0, 0, 1));
  EXPECT_EQ(button_->RestPosition(), Vector3(0, 0, 5));
  // Three values were refused, but one error is expected for all of them.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  // A push and release with the kept settings goes from 5 to 5.5 and back, so no refused value
  // reached the position.
  button_->Press();
  button_->Release();
  EXPECT_FLOAT_EQ(Z(), 5.0f);
}

// Adds nothing to the base fixture; it groups the save tests under their own name.
class PuzzleItemButtonSaveTest : public PuzzleItemButtonTest {};

TEST_F(PuzzleItemButtonSaveTest, AButtonThatStaysPressedIsRestoredPressed) {
  MakeButton();
  button_->SetStaysPressed(true);
  FingerDown();
  FingerUp();
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();

  // A restarted game: the saved record comes back before the button's first frame.
  Restart();
  MakeButton(2, /*start=*/false);
  // LoadState brings back the press only when this option is on, so it has to be set before the
  // restore.
  button_->SetStaysPressed(true);
  RestoreGameScene(*saved);
  // Start runs now, after the restore has moved the button to 5.5, and must work out a rest of 5
  // from that.
  Step();
  EXPECT_TRUE(button_->IsPressed());
  EXPECT_TRUE(button_->IsSolved());
  EXPECT_FLOAT_EQ(Z(), 5.5f);
  EXPECT_FLOAT_EQ(button_->RestPosition().z, 5.0f);
  RestoreGameScene(*saved);  // a pressed button is not pushed twice
  EXPECT_FLOAT_EQ(Z(), 5.5f);
  TakeEvents();
  FingerDown();
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.0f);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"released"}));
  // The restore moves the button without calling Press, and the touch after it releases, so the
  // press sound never plays in the restarted game.
  EXPECT_EQ(Plays(press_sound_), 0);
}

TEST_F(PuzzleItemButtonSaveTest, AButtonThatSpringsBackIsNeverRestoredPressed) {
  MakeButton();
  button_->Press();
  // Captured while the button is in, so the record itself says pressed.
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();
  // Released before the load, so the missing option, not an already pressed button, is what makes
  // LoadState skip the push.
  button_->Release();
  RestoreGameScene(*saved);
  EXPECT_FALSE(button_->IsPressed());
  EXPECT_FLOAT_EQ(Z(), 5.0f);
}

}  // namespace
}  // namespace cindral
