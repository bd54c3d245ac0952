// The report of refused touches: with it on (a touch file's play), each touch the game lets go
// without effect is a warning that says why, in the words of the automated play's warnings;
// off (the default), nothing is said.
#include "game/core/TouchRefusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "game/core/ControllerTestSupport.h"
#include "game/frontend/PauseScreen.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Str;
using testing::ControllerTest;
using testing::RecordingItem;

class TouchRefusalTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    TouchRefusal::SetReported(true);
    TouchRefusal::SetSourceNamer(
        [](int finger_id) { return Str("taps.touches (finger ", finger_id, ")"); });
  }
  void TearDown() override {
    TouchRefusal::SetReported(false);
    TouchRefusal::SetSourceNamer({});
    ControllerTest::TearDown();
  }

  // The report's warnings since the last call.
  std::vector<std::string> Refusals() {
    std::vector<std::string> found;
    for (const std::string& line : Logged().Messages(LogLevel::kWarning))
      if (engine::StartsWith(line, "taps.touches")) found.push_back(line);
    Logged().Clear();
    return found;
  }
};

TEST_F(TouchRefusalTest, AnItemThatIsNotReadySaysSoAndOneThatAnswersSaysNothing) {
  struct Case {
    int state;
    bool locked_touch_heard;
    const char* says;  // empty: nothing
  };
  const Case cases[] = {
      // A pick passes over a sleeping item: the camera has the touch.
      {PuzzleItem::kDisabled, false, ") went to the camera: 'Lever' is asleep (puzzle state 0)"},
      {PuzzleItem::kLocked, false, "): 'Lever' is locked (puzzle state 1)"},
      {PuzzleItem::kLocked, true, ""},  // a graph answers its locked touch
      {PuzzleItem::kActive, false, ""},
  };
  StartWithLevel(-1, PuzzleItem::kActive);
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    lever_->SetState(c.state);
    engine::ScopedSubscription heard;
    if (c.locked_touch_heard)
      heard = lever_->LockedTouch.Add([](engine::Object*, const engine::EventArgs&) {});
    Refusals();
    Tap({0, 0, 5});
    std::vector<std::string> said = Refusals();
    if (*c.says == '\0') {
      EXPECT_TRUE(said.empty()) << said.front();
      continue;
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(engine::StartsWith(said[0], "taps.touches (finger 0): "));
    EXPECT_NE(said[0].find("the touch of finger 0 at ("), std::string::npos) << said[0];
    EXPECT_TRUE(engine::EndsWith(said[0], c.says)) << said[0];
  }
}

TEST_F(TouchRefusalTest, TheInputBlockedTheCameraMovingAndThePauseAreEachSaid) {
  StartWithLevel(-1, PuzzleItem::kActive);
  Step();
  controller_->BlockInput();
  Tap({0, 0, 5});
  std::vector<std::string> said = Refusals();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(engine::EndsWith(said[0], ": the game's input was blocked (1 block(s))")) << said[0];
  controller_->UnblockInput();

  ASSERT_TRUE(controller_->FocusOnFaceSimple(garden_exit_->GetGameObject()));
  Tap({20, 20, 50});
  ASSERT_FALSE(driver_->IsIdle());
  said = Refusals();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(engine::EndsWith(said[0], ": the camera was moving")) << said[0];
  ASSERT_TRUE(StepUntil([this] { return driver_->IsIdle(); }, 600));

  controller_->InputManager()->SetInputDisabled(true);
  Tap({20, 20, 50});
  said = Refusals();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(engine::EndsWith(
      said[0], ": the game was paused (its touches are off while the pause screen shows)"))
      << said[0];
  controller_->InputManager()->SetInputDisabled(false);

  // Off the screen, the touch is still read as it is; the report says no player could make it.
  Touches().TouchDown(0, {5000, 10});
  Step();
  Touches().TouchUp(0);
  Step();
  said = Refusals();
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said[0].find("the touch of finger 0 is off the screen, at (5000, 10) (the screen is "),
            std::string::npos)
      << said[0];
}

// The HUD's buttons: a tap with nothing to do says why, naming the button.
TEST_F(TouchRefusalTest, AHudButtonsTapThatDoesNothingSaysWhy) {
  StartNewGame();
  auto* hud = engine::GameObject::CreateIn(game_scene_, "Hud")->AddComponent<HudRoot>();
  Step();
  Refusals();
  hud->OnBackButton();
  controller_->BlockInput();
  hud->OnBackButton();
  controller_->UnblockInput();
  hud->OnHintButton();
  std::vector<std::string> said = Refusals();
  const std::vector<std::string> expected = {
      "taps.touches (finger -1): the game refused the tap on the back button: no item was being "
      "examined",
      "taps.touches (finger -1): the game refused the tap on the back button: the game's input "
      "was blocked (1 block(s))",
      "taps.touches (finger -1): the game refused the tap on the hint button: there is no hint "
      "manager"};
  EXPECT_EQ(said, expected);
  // The pause screen says why it would not open.
  auto* pause = engine::GameObject::CreateIn(game_scene_, "Pause")->AddComponent<PauseScreen>();
  EXPECT_EQ(pause->WhyItCannotShow(), "");
  controller_->LevelComplete();
  Step(3);
  EXPECT_EQ(pause->WhyItCannotShow(), "the area was complete");
}

TEST_F(TouchRefusalTest, OffTheReportSaysNothing) {
  StartWithLevel(-1, PuzzleItem::kDisabled);
  Step();
  TouchRefusal::SetReported(false);
  Tap({0, 0, 5});
  controller_->BlockInput();
  Tap({0, 0, 5});
  EXPECT_TRUE(Refusals().empty());
}

}  // namespace
}  // namespace cindral
