/*
 * Checks that input pushed by code waits for the next frame and is delivered once, behind the
 * back-end's own events.
 */
#include "engine/scene/InjectedInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class InjectedInputTest : public testing::EngineTest {};

TEST_F(InjectedInputTest, EventsPushedInAFrameArriveInTheNextAfterTheBackEndsOnce) {
  InjectedInput& injected = GetWorld().Module<InjectedInput>();
  injected.Push(InputEvent::TouchDown(100, Vector2(10, 20)));
  // Raised after the injected touch, yet expected first in the list.
  Touches().TouchDown(0, 300, 400);
  EXPECT_EQ(Input::TouchCount(), 0);
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).FingerId(), 0);
  EXPECT_EQ(Input::GetTouch(1).FingerId(), 100);
  EXPECT_EQ(Input::GetTouch(1).Phase(), TouchPhase::kBegan);
  EXPECT_EQ(injected.PendingCount(), 0u);

  injected.Push(InputEvent::TouchUp(100, Vector2(10, 20)));
  Step();
  // A lifted finger is still listed in the frame it ends, and gone in the next.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).Phase(), TouchPhase::kEnded);
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);  // the back-end's finger is still down
}

}  // namespace
}  // namespace engine
