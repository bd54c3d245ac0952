/*
 * Runs the controller in a test World and reads what the engine's cursor state recorded: lock,
 * visibility, current image and the list of image changes. The length of that list shows that an
 * image is set on a change and not on every frame. MakeController builds the objects and steps
 * once, so each test begins with Start already run.
 */
#include "game/platform/CursorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class CursorControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    normal_ = std::make_unique<engine::Texture2D>(16, 16);
    held_ = std::make_unique<engine::Texture2D>(16, 16);
  }
  CursorController* MakeController(int entries, bool desktop = true) {
    // Made before the controller, whose Start looks for the back-end once and subscribes then.
    if (desktop) desktop_ = engine::GameObject::Create("Input")->AddComponent<ControlManagerPC>();
    auto* controller = engine::GameObject::Create("Cursor")->AddComponent<CursorController>();
    std::vector<CursorController::CursorEntry> cursors;
    if (entries > 0) cursors.push_back({normal_.get(), engine::Vector2(1, 2)});
    if (entries > 1) cursors.push_back({held_.get(), engine::Vector2(3, 4)});
    // Set before the first step, because Start applies entry 0.
    controller->SetCursors(std::move(cursors));
    Step();
    return controller;
  }
  const engine::CursorState& State() { return GetWorld().GetInput().GetCursor(); }

  // The fixture owns the images; the entries are given plain pointers to them.
  std::unique_ptr<engine::Texture2D> normal_;
  std::unique_ptr<engine::Texture2D> held_;
  // Null until MakeController is asked for a desktop back-end.
  ControlManagerPC* desktop_ = nullptr;
};

TEST_F(CursorControllerTest, ItConfinesTheCursorAndSwapsItsImageOnceWhileTheButtonIsHeld) {
  CursorController* controller = MakeController(2);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::kConfined);
  EXPECT_TRUE(engine::Cursor::Visible());
  // The one change comes from Apply(0) in Start; the update after it finds index 0 unchanged.
  ASSERT_EQ(State().ImageChanges().size(), 1u);
  EXPECT_EQ(State().Image().texture.Get(), normal_.get());
  EXPECT_EQ(State().Image().hotspot, engine::Vector2(1, 2));
  Touches().MouseDown(0);
  // Several steps while held, to show that later updates do not set the image again.
  Step(3);
  EXPECT_EQ(controller->CurrentIndex(), 1);
  EXPECT_EQ(State().Image().texture.Get(), held_.get());
  EXPECT_EQ(State().Image().hotspot, engine::Vector2(3, 4));
  Touches().MouseUp(0);
  Step(3);
  EXPECT_EQ(State().Image().texture.Get(), normal_.get());
  // Normal, held, normal: three changes over all the steps.
  EXPECT_EQ(State().ImageChanges().size(), 3u);
}

TEST_F(CursorControllerTest, ASingleOrNoEntryKeepsTheImageWhileTheButtonIsHeld) {
  for (int entries : {1, 0}) {
    // Recorded changes carry over from one pass to the next, so each pass counts from here.
    size_t before = State().ImageChanges().size();
    CursorController* controller = MakeController(entries, false);
    // With one entry Start sets it; with none Apply returns early and adds nothing.
    EXPECT_EQ(State().ImageChanges().size(), before + (entries == 1 ? 1u : 0u));
    Touches().MouseDown(0);
    Step(2);
    Touches().MouseUp(0);
    Step();
    EXPECT_EQ(controller->CurrentIndex(), 0);
    EXPECT_EQ(State().ImageChanges().size(), before + (entries == 1 ? 1u : 0u));
    // Leaves no controller behind to act in the next pass.
    engine::DestroyImmediate(controller->GetGameObject());
  }
}

TEST_F(CursorControllerTest, ATouchHidesTheCursorUntilTheMouseMovesAndARequestOutlastsBoth) {
  CursorController* controller = MakeController(2);
  // Raised by hand; the flag it sets reaches the cursor only at the next update.
  desktop_->TouchDetected.Invoke(desktop_);
  Step();
  EXPECT_FALSE(engine::Cursor::Visible());
  Touches().MouseMove(40, 50);  // the back-end reports the mouse again
  Step();
  EXPECT_FALSE(controller->HiddenForTouch());
  EXPECT_TRUE(engine::Cursor::Visible());
  controller->HideCursor();
  // The mouse clears only the touch flag, so the request still hides the cursor.
  Touches().MouseMove(60, 50);
  Step();
  EXPECT_FALSE(engine::Cursor::Visible());
  controller->ShowCursor();
  Step();
  EXPECT_TRUE(engine::Cursor::Visible());
}

TEST_F(CursorControllerTest, ItLeavesTheBackEndsEventsWhenItGoesAndIgnoresOtherBackEnds) {
  CursorController* controller = MakeController(2);
  EXPECT_TRUE(desktop_->TouchDetected.HasHandlers());
  EXPECT_TRUE(desktop_->MouseDetected.HasHandlers());
  engine::DestroyImmediate(controller->GetGameObject());
  // OnDestroy reset both subscriptions, while the back-end itself lives on.
  EXPECT_FALSE(desktop_->TouchDetected.HasHandlers());
  EXPECT_FALSE(desktop_->MouseDetected.HasHandlers());
  // Without the desktop back-end it subscribes nothing and still shows its cursor.
  engine::DestroyImmediate(desktop_->GetGameObject());
  // From here desktop_ points at a destroyed component and is not used again.
  MakeController(2, false);
  EXPECT_TRUE(engine::Cursor::Visible());
}

}  // namespace
}  // namespace cindral
