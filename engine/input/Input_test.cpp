/*
 * Checks the static Input calls in both situations: with no current InputState they give fixed
 * neutral answers, and with one set they return what that state holds. SetCurrent() stores a
 * pointer shared by the whole process, so the fixture clears it after each test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The states that tests install are locals of the test body and are gone by the time this runs,
  // so the pointer must not outlive the test.
  void TearDown() override { Input::SetCurrent(nullptr); }
};

TEST_F(InputTest, WithoutAStateAnswersAsADeviceWithoutInput) {
  Input::SetCurrent(nullptr);
  LogCapture log;
  EXPECT_EQ(Input::Current(), nullptr);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::GetTouch(0).FingerId(), -1);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "GetTouch(0)"));
  EXPECT_EQ(Input::MousePosition(), Vector3::Zero());
  for (int button : {-1, 0, 1, 2, 3}) {
    EXPECT_FALSE(Input::GetMouseButton(button));
    EXPECT_FALSE(Input::GetMouseButtonDown(button));
    EXPECT_FALSE(Input::GetMouseButtonUp(button));
  }
  EXPECT_EQ(Input::GetDeviceOrientation(), DeviceOrientation::kUnknown);
  // This differs from a new InputState, which starts at (0, 0, -1).
  EXPECT_EQ(Input::Acceleration(), Vector3::Zero());
  EXPECT_FALSE(Input::TouchSupported());
  EXPECT_FALSE(Input::MousePresent());
}

TEST_F(InputTest, ReadsTheCurrentState) {
  InputState state;
  // The flag is off by default, so reading true below shows that the value came from this state.
  state.SetMousePresent(true);
  std::vector<InputEvent> events = {InputEvent::TouchDown(2, {5, 6}), InputEvent::MouseDown(1),
                                    InputEvent::MouseMove({7, 8}),
                                    InputEvent::Orientation(DeviceOrientation::kFaceDown)};
  state.BeginFrame(events, 0.1f);
  Input::SetCurrent(&state);

  EXPECT_EQ(Input::Current(), &state);
  ASSERT_EQ(Input::TouchCount(), 1);
  // The addresses are compared because Touches() gives out the state's own list, which that
  // state's next BeginFrame rewrites.
  EXPECT_EQ(&Input::Touches(), &state.Touches());
  EXPECT_EQ(Input::GetTouch(0).FingerId(), 2);
  EXPECT_EQ(Input::MousePosition(), Vector3(7, 8, 0));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  EXPECT_EQ(Input::GetDeviceOrientation(), DeviceOrientation::kFaceDown);
  EXPECT_EQ(Input::Acceleration(), Vector3(0, 0, -1));
  EXPECT_TRUE(Input::TouchSupported());
  EXPECT_TRUE(Input::MousePresent());
}

}  // namespace
}  // namespace engine
