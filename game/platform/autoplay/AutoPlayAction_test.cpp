/*
 * Checks the automated play's action components one by one against real puzzle items, by calling
 * Execute directly without the runner. The fixture supplies a button that counts its presses and a
 * rotator with a known range; each test puts an action on an object of its own and passes the
 * target in. The tests hold the meaning of the result: true when the action ran, even if it had
 * nothing to do, and false with a logged error when the target or its component is missing.
 */
#include "game/platform/autoplay/AutoPlayAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/core/FrameRateSampler.h"
#include "game/platform/autoplay/AutoPlayDriveSlider.h"
#include "game/platform/autoplay/AutoPlayExitExamine.h"
#include "game/platform/autoplay/AutoPlayItemHook.h"
#include "game/platform/autoplay/AutoPlayLogError.h"
#include "game/platform/autoplay/AutoPlayNoAction.h"
#include "game/platform/autoplay/AutoPlayPressButton.h"
#include "game/platform/autoplay/AutoPlaySetBehaviourEnabled.h"
#include "game/platform/autoplay/AutoPlaySetGoggles.h"
#include "game/platform/autoplay/AutoPlaySetMaterialIndex.h"
#include "game/platform/autoplay/AutoPlaySetPuzzleState.h"
#include "game/platform/autoplay/AutoPlaySetRotatorAngle.h"
#include "game/platform/autoplay/AutoPlayWakeRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/materials/SharedMaterialSwapper.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

// Each test gets a fresh game scene with both items active, so a state changed by one action does
// not reach the next test.
class AutoPlayActionTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The names defined here are the ones MakeItem is given below; a new item in this fixture
    // needs its name in both places.
    for (const char* name : {"Button", "Rotator"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    button_ = MakeItem<PuzzleItemButton>("Button");
    button_->SetPressDirection({0, 0, 1});
    button_->ButtonPressed.Add([this](engine::Object*, const engine::EventArgs&) { ++presses_; });
    rotator_ = MakeItem<PuzzleItemRotateBetweenPoints>("Rotator", {3, 0, 5});
    // The range is not symmetric, so the minimum of -40 cannot be confused with the maximum or
    // with zero.
    rotator_->SetMinAngle(-40.0f);
    rotator_->SetMaxAngle(90.0f);
    Step();
  }

  // The action on a prefab-like object of its own, as the runner's copy would be.
  template <class T>
  T* Make() {
    return GameObject::CreateIn(game_scene_, "Action")->AddComponent<T>();
  }

  PuzzleItemButton* button_ = nullptr;
  PuzzleItemRotateBetweenPoints* rotator_ = nullptr;
  // Counts ButtonPressed events, so a test sees the effect of a press and not just the result of
  // Execute.
  int presses_ = 0;
};

// An unknown mode counts as run, not as failed: Execute returns true and the button stays
// untouched. The real press comes second, so the count of 0 before it is meaningful.
TEST_F(AutoPlayActionTest, PressButtonPressesInModeZeroAndIgnoresUnknownModes) {
  auto* action = Make<AutoPlayPressButton>();
  action->SetMode(2);
  EXPECT_TRUE(action->Execute(button_->GetGameObject()));
  EXPECT_EQ(presses_, 0);
  action->SetMode(AutoPlayPressButton::kPress);
  EXPECT_TRUE(action->Execute(button_->GetGameObject()));
  EXPECT_EQ(presses_, 1);
}

TEST_F(AutoPlayActionTest, RotatorAngleGoesToTheMinimumOrToZeroAndTheItemStops) {
  auto* action = Make<AutoPlaySetRotatorAngle>();
  struct Case {
    int mode;
    float angle;
  };
  // Mode 0 goes to the minimum, -40. Mode 1 goes to zero, and so does 7, which stands for any mode
  // without a meaning of its own.
  for (const Case& c : {Case{0, -40.0f}, Case{1, 0.0f}, Case{7, 0.0f}}) {
    SCOPED_TRACE(c.mode);
    // The round before left the rotator disabled, so it is enabled again. The angle of 30 matches
    // none of the expected results, so a leftover angle cannot pass the check.
    rotator_->SetEnabled(true);
    rotator_->SetAngle(30.0f);
    action->SetMode(c.mode);
    EXPECT_TRUE(action->Execute(rotator_->GetGameObject()));
    EXPECT_FLOAT_EQ(rotator_->TotalAngle(), c.angle);
    EXPECT_FALSE(rotator_->Enabled());
  }
  // Waking enables it again.
  EXPECT_TRUE(Make<AutoPlayWakeRotatable>()->Execute(rotator_->GetGameObject()));
  EXPECT_TRUE(rotator_->Enabled());
}

// The type is given by name at run time, so there are three ways to fail, each with its own
// message: no such type, a type that is not a behaviour, and a behaviour the target does not have.
TEST_F(AutoPlayActionTest, BehaviourEnabledSwitchesTheNamedTypeOnly) {
  GameObject* meter = GameObject::CreateIn(game_scene_, "Meter");
  auto* sampler = meter->AddComponent<FrameRateSampler>();
  // The renderer really is on the target, so the refusal for MeshRenderer comes from the kind of
  // type and not from a missing component.
  meter->AddComponent<engine::MeshRenderer>();
  auto* action = Make<AutoPlaySetBehaviourEnabled>();
  action->SetTypeName("FrameRateSampler");
  action->SetEnabledSetting(false);
  EXPECT_TRUE(action->Execute(meter));
  EXPECT_FALSE(sampler->Enabled());

  struct Case {
    const char* type;
    const char* logged;
  };
  for (const Case& c : {Case{"NoSuchType", "no type is named 'NoSuchType'"},
                        Case{"MeshRenderer", "not a behaviour"},
                        Case{"PuzzleItemButton", "'Meter' has no PuzzleItemButton"}}) {
    action->SetTypeName(c.type);
    EXPECT_FALSE(action->Execute(meter)) << c.type;
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.logged)) << c.type;
  }
}

TEST_F(AutoPlayActionTest, PuzzleStateAndMaterialIndexReachTheTargetsComponents) {
  auto* state = Make<AutoPlaySetPuzzleState>();
  state->SetState(PuzzleItem::kLocked);
  EXPECT_TRUE(state->Execute(button_->GetGameObject()));
  EXPECT_EQ(button_->GetState(), PuzzleItem::kLocked);

  // The lamp starts with the first material and index 1 must give the second, which shows that the
  // index counts from 0.
  engine::Material a, b;
  GameObject* lamp = GameObject::CreateIn(game_scene_, "Lamp");
  auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&a);
  auto* swapper = lamp->AddComponent<SharedMaterialSwapper>();
  swapper->SetMaterials({&a, &b});
  auto* pick = Make<AutoPlaySetMaterialIndex>();
  pick->SetIndex(1);
  EXPECT_TRUE(pick->Execute(lamp));
  EXPECT_EQ(renderer->SharedMaterial(), &b);
}

// Every kind that drives a component refuses a missing target and a target without it.
TEST_F(AutoPlayActionTest, AMissingTargetOrComponentIsLoggedAndReportedAsNotRun) {
  // Has none of the components the actions look for, so each action gets past the null check and
  // fails at the component lookup.
  GameObject* bare = GameObject::CreateIn(game_scene_, "Bare");
  // The factory is a function because each action has its own type, and the action should be made
  // only when its case runs.
  struct Case {
    const char* component;
    std::function<AutoPlayAction*()> make;
  };
  const Case cases[] = {
      {"SharedMaterialSwapper", [this] { return Make<AutoPlaySetMaterialIndex>(); }},
      {"PuzzleItemNotchedSlider", [this] { return Make<AutoPlayItemHook>(); }},
      {"PuzzleItemButton", [this] { return Make<AutoPlayPressButton>(); }},
      {"InventoryManager", [this] { return Make<AutoPlayExitExamine>(); }},
      {"PuzzleItemSlider", [this] { return Make<AutoPlayDriveSlider>(); }},
      {"PuzzleItem", [this] { return Make<AutoPlaySetPuzzleState>(); }},
      {"PuzzleItemRotateBetweenPoints", [this] { return Make<AutoPlaySetRotatorAngle>(); }},
      {"PuzzleItemRotatable", [this] { return Make<AutoPlayWakeRotatable>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    AutoPlayAction* action = c.make();
    EXPECT_FALSE(action->Execute(bare));
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, std::string("'Bare' has no ") + c.component));
    // A null target must be caught before its name or components are read, and gives a different
    // message from the missing component above.
    EXPECT_FALSE(action->Execute(nullptr));
    EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                  std::string("has no target; it needs one with ") + c.component));
  }
  // The goggles action needs the controller, not a target.
  EXPECT_FALSE(Make<AutoPlaySetGoggles>()->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "No goggles controller"));
}

// These kinds ignore the target, so a step without one still counts as run. The error logged by
// the second is its purpose and not a refusal, hence the true result.
TEST_F(AutoPlayActionTest, KindsWithoutATargetRunWithoutOne) {
  EXPECT_TRUE(Make<AutoPlayNoAction>()->Execute(nullptr));
  EXPECT_TRUE(Make<AutoPlayLogError>()->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "error step"));
}

}  // namespace
}  // namespace cindral
