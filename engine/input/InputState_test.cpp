/*
 * Feeds hand-built events to an InputState one frame at a time and checks what it then reports:
 * the touch list, mouse buttons and position, orientation, acceleration and log warnings. Frame()
 * applies a list of events as one frame, and ExpectTouches() compares the resulting list entry by
 * entry, order included. Touches and buttons carry over from one Frame() call to the next, so the
 * order of calls within a test is part of what it checks.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

using E = InputEvent;
using P = TouchPhase;

struct Entry {
  int finger;
  TouchPhase phase;
  float x;
  float y;
};

// GoogleTest builds a new fixture object for each test, so a finger left down at the end of one
// test is not down in the next.
class InputStateTest : public ::testing::Test {
 protected:
  // Runs one frame and returns its touch list.
  const std::vector<Touch>& Frame(std::vector<InputEvent> events = {}, float dt = 0.1f) {
    // A vector converts to the span overload of BeginFrame, so the caller's events are read and
    // not consumed.
    state_.BeginFrame(events, dt);
    // This is a reference to the state's own list, which the next frame rewrites. A test that
    // needs one frame's touches after another frame has to copy them.
    return state_.Touches();
  }

  static void ExpectTouches(const std::vector<Touch>& touches, std::vector<Entry> expected) {
    // A failed ASSERT leaves this helper but not the calling test. It keeps the loop from indexing
    // past the end of a list that is shorter than expected.
    ASSERT_EQ(touches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "entry " << i << ": " << touches[i]);
      EXPECT_EQ(touches[i].FingerId(), expected[i].finger);
      EXPECT_EQ(touches[i].Phase(), expected[i].phase);
      EXPECT_EQ(touches[i].Position(), Vector2(expected[i].x, expected[i].y));
    }
  }

  InputState state_;
  LogCapture log_;
};

TEST_F(InputStateTest, TouchLivesBeganStationaryEndedThenGone) {
  ExpectTouches(Frame({E::TouchDown(0, {10, 20})}), {{0, P::kBegan, 10, 20}});
  ExpectTouches(Frame(), {{0, P::kStationary, 10, 20}});
  ExpectTouches(Frame({E::TouchUp(0, {10, 20})}), {{0, P::kEnded, 10, 20}});
  ExpectTouches(Frame(), {});
  EXPECT_EQ(log_.Count(LogLevel::kWarning), 0);
}

TEST_F(InputStateTest, MovesWithinAFrameMergeIntoOneEntry) {
  Frame({E::TouchDown(0, {10, 10})});
  // This is a copy, so the variable can be assigned again below without aliasing the state's list.
  std::vector<Touch> touches =
      Frame({E::TouchMove(0, {20, 10}), E::TouchMove(0, {25, 30}), E::TouchMove(0, {40, 50})});
  ExpectTouches(touches, {{0, P::kMoved, 40, 50}});
  // The delta runs from the last reported point to the latest one: (10, 10) to (40, 50) gives (30,
  // 40), the sum of the three moves.
  EXPECT_EQ(touches[0].DeltaPosition(), Vector2(30, 40));

  // Moves before an up fold into the kEnded entry.
  touches = Frame({E::TouchMove(0, {45, 50}), E::TouchUp(0, {50, 50})});
  ExpectTouches(touches, {{0, P::kEnded, 50, 50}});
  // The up's own position counts too: x goes from 40 to 45 by the move and to 50 by the up, so the
  // delta is 10.
  EXPECT_EQ(touches[0].DeltaPosition(), Vector2(10, 0));
}

TEST_F(InputStateTest, TouchWithinOneFrameShowsBeganBeforeEnded) {
  const std::vector<Touch>& touches =
      Frame({E::TouchDown(3, {10, 10}), E::TouchMove(3, {15, 10}), E::TouchUp(3, {20, 10})});
  ExpectTouches(touches, {{3, P::kBegan, 10, 10}, {3, P::kEnded, 20, 10}});
  // The kBegan entry stays at the down point, so the move and the up both land in the kEnded
  // delta: 20 - 10 = 10.
  EXPECT_EQ(touches[1].DeltaPosition(), Vector2(10, 0));
  ExpectTouches(Frame(), {});
}

TEST_F(InputStateTest, MoveInTheFrameOfTheDownIsReportedNextFrame) {
  ExpectTouches(Frame({E::TouchDown(0, {10, 10}), E::TouchMove(0, {30, 10})}),
                {{0, P::kBegan, 10, 10}});
  // No event arrives in this frame. The kMoved entry comes from the move held back while the touch
  // reported kBegan.
  const std::vector<Touch>& touches = Frame();
  ExpectTouches(touches, {{0, P::kMoved, 30, 10}});
  EXPECT_EQ(touches[0].DeltaPosition(), Vector2(20, 0));
  ExpectTouches(Frame(), {{0, P::kStationary, 30, 10}});
}

TEST_F(InputStateTest, HeldFingersKeepTheirIndexAndNewOnesFollowInEventOrder) {
  Frame({E::TouchDown(5, {1, 1})});
  // Finger 5's move is the last event but its entry is first, because touches carried from the
  // last frame come before new ones.
  ExpectTouches(Frame({E::TouchDown(2, {2, 2}), E::TouchDown(7, {3, 3}), E::TouchMove(5, {4, 4})}),
                {{5, P::kMoved, 4, 4}, {2, P::kBegan, 2, 2}, {7, P::kBegan, 3, 3}});
  ExpectTouches(Frame({E::TouchMove(7, {5, 5})}),
                {{5, P::kStationary, 4, 4}, {2, P::kStationary, 2, 2}, {7, P::kMoved, 5, 5}});
  // Ended and canceled touches keep their slots for this last frame, so finger 7 stays at index 2.
  // The list closes up in the next frame, where 7 becomes index 0.
  ExpectTouches(Frame({E::TouchUp(5, {4, 4}), E::TouchDown(1, {6, 6}), E::TouchCancel(2, {2, 2})}),
                {{5, P::kEnded, 4, 4},
                 {2, P::kCanceled, 2, 2},
                 {7, P::kStationary, 5, 5},
                 {1, P::kBegan, 6, 6}});
  ExpectTouches(Frame(), {{7, P::kStationary, 5, 5}, {1, P::kStationary, 6, 6}});
}

TEST_F(InputStateTest, FingersAreFoundAfterOthersEndAndAcrossManyTapsOfOneFrame) {
  Frame({E::TouchDown(1, {1, 1}), E::TouchDown(2, {2, 2}), E::TouchDown(3, {3, 3})});
  Frame({E::TouchUp(1, {1, 1})});
  // Finger 3 moved up the list when finger 1 left it.
  ExpectTouches(Frame({E::TouchMove(3, {30, 30}), E::TouchUp(2, {2, 2})}),
                {{2, P::kEnded, 2, 2}, {3, P::kMoved, 30, 30}});

  // Thousands of taps in one frame, fingers reused, beside the held finger 3.
  std::vector<InputEvent> taps;
  std::vector<Entry> expected = {{3, P::kStationary, 30, 30}};
  for (int i = 0; i < 3000; ++i) {
    // Ids run 10 to 13 and repeat after four taps, so each down must find its finger free again
    // after the earlier up. The held finger 3 is never among them.
    int finger = 10 + i % 4;
    float x = static_cast<float>(i);
    taps.push_back(E::TouchDown(finger, {x, 0}));
    taps.push_back(E::TouchUp(finger, {x, 0}));
    expected.push_back({finger, P::kBegan, x, 0});
    expected.push_back({finger, P::kEnded, x, 0});
  }
  // The list holds 6001 entries: one for finger 3 and two for each of the 3000 taps.
  ExpectTouches(Frame(taps), expected);
  ExpectTouches(Frame({E::TouchUp(3, {31, 31})}), {{3, P::kEnded, 31, 31}});
  EXPECT_EQ(log_.Count(LogLevel::kWarning), 0) << log_.Dump();
}

TEST_F(InputStateTest, DownOfAFingerAlreadyDownEndsTheOldTouch) {
  Frame({E::TouchDown(0, {10, 10})});
  // The old touch ends where it last was, (10, 10), and not at the new down point, so one finger
  // has two entries in this frame.
  ExpectTouches(Frame({E::TouchDown(0, {90, 90})}),
                {{0, P::kEnded, 10, 10}, {0, P::kBegan, 90, 90}});
  EXPECT_TRUE(log_.Contains(LogLevel::kWarning, "finger 0 went down while already down"));
  ExpectTouches(Frame(), {{0, P::kStationary, 90, 90}});
}

TEST_F(InputStateTest, EventsForFingersNotDownAreIgnoredWithAWarning) {
  const std::vector<InputEvent> cases = {E::TouchMove(4, {1, 1}), E::TouchUp(4, {1, 1}),
                                         E::TouchCancel(4, {1, 1})};
  for (const InputEvent& event : cases) {
    // The log is cleared for each case, so the count of 2 below covers this event alone, sent once
    // for each finger.
    log_.Clear();
    Frame({E::TouchDown(0, {10, 10}), E::TouchUp(0, {10, 10})});
    // Finger 0 is gone now, and finger 4 never existed.
    InputEvent for_ended = event;
    // The same kind of event is aimed at a finger whose touch ended in the previous frame, which
    // must be treated like one that was never down.
    for_ended.finger_id = 0;
    ExpectTouches(Frame({event, for_ended}), {});
    EXPECT_EQ(log_.Count(LogLevel::kWarning), 2) << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::kWarning, "finger 4, which is not down"));
  }
}

TEST_F(InputStateTest, DeltaTimeIsTheTimeSinceTheTouchLastBeganOrMoved) {
  EXPECT_FLOAT_EQ(Frame({E::TouchDown(0, {0, 0})}, 0.1f)[0].DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Frame({}, 0.2f)[0].DeltaTime(), 0.2f);
  // The stationary frame did not restart the clock, so the delta is 0.2 + 0.3 = 0.5. The move does
  // restart it, and the up below reads 0.1.
  EXPECT_FLOAT_EQ(Frame({E::TouchMove(0, {5, 0})}, 0.3f)[0].DeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(Frame({E::TouchUp(0, {5, 0})}, 0.1f)[0].DeltaTime(), 0.1f);
}

TEST_F(InputStateTest, QuickTapsNearbyCountUp) {
  struct Case {
    const char* name;
    float wait;      // seconds between the first tap's end and the second's start
    Vector2 second;  // where the second tap lands
    Vector2 first_end;
    int expected;
  };
  // The limits are 0.5 seconds and 50 units. A gap of 0.2 s and 10 units counts, while 0.8 s or
  // 200 units does not. In the drag case the second tap lands exactly where the first ended, so
  // what rules it out is the first touch's own 300 units of travel.
  const Case cases[] = {
      {"quick and near", 0.2f, {110, 100}, {100, 100}, 2},
      {"too late", 0.8f, {100, 100}, {100, 100}, 1},
      {"too far", 0.2f, {300, 100}, {100, 100}, 1},
      {"first was a drag", 0.2f, {400, 100}, {400, 100}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps the previous case's last tap out of the count.
    InputState state;
    std::vector<InputEvent> first = {E::TouchDown(0, {100, 100}), E::TouchUp(0, c.first_end)};
    state.BeginFrame(first, 0.1f);
    // The second tap uses another finger id, since multi-taps are matched by time and place and
    // not by finger.
    std::vector<InputEvent> second = {E::TouchDown(1, c.second)};
    // The frame's delta is the whole wait: the first tap ended at the time of the frame before.
    state.BeginFrame(second, c.wait);
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).TapCount(), c.expected);
  }
}

TEST_F(InputStateTest, GetTouchOutOfRangeGivesADefaultTouchAndAnError) {
  Frame({E::TouchDown(0, {1, 1})});
  // With one touch in the list, 1 is the first index past the end.
  for (int index : {-1, 1, 1000}) {
    log_.Clear();
    Touch touch = state_.GetTouch(index);
    EXPECT_EQ(touch.FingerId(), -1);
    EXPECT_EQ(touch.Phase(), TouchPhase::kCanceled);
    EXPECT_TRUE(log_.Contains(LogLevel::kError, "out of range")) << index;
  }
  EXPECT_EQ(state_.GetTouch(0).FingerId(), 0);
}

TEST_F(InputStateTest, BeginFrameConsumesTheQueue) {
  InputEventQueue queue;
  queue.Push(E::TouchDown(0, {1, 1}));
  state_.BeginFrame(queue, 0.1f);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(state_.TouchCount(), 1);
  // Had the down stayed in the queue, it would end the held touch and begin another, and index 0
  // would read kEnded.
  state_.BeginFrame(queue, 0.1f);
  EXPECT_EQ(state_.GetTouch(0).Phase(), TouchPhase::kStationary);
}

struct Buttons {
  bool held, down, up;
};

void ExpectButton(const InputState& state, int button, Buttons expected) {
  EXPECT_EQ(state.GetMouseButton(button), expected.held) << "button " << button;
  EXPECT_EQ(state.GetMouseButtonDown(button), expected.down) << "button " << button;
  EXPECT_EQ(state.GetMouseButtonUp(button), expected.up) << "button " << button;
}

TEST_F(InputStateTest, MouseButtonOverFrames) {
  Frame({E::MouseDown(1)});
  ExpectButton(state_, 1, {true, true, false});
  // Button 0 is checked as well, to show that a press reaches no other button.
  ExpectButton(state_, 0, {false, false, false});
  Frame();
  ExpectButton(state_, 1, {true, false, false});
  Frame({E::MouseUp(1)});
  ExpectButton(state_, 1, {false, false, true});
  Frame();
  ExpectButton(state_, 1, {false, false, false});
}

TEST_F(InputStateTest, MouseClickWithinOneFrameIsDownAndUpButNotHeld) {
  Frame({E::MouseDown(0), E::MouseUp(0)});
  ExpectButton(state_, 0, {false, true, true});
  Frame();
  ExpectButton(state_, 0, {false, false, false});

  // Released and pressed again within a frame: still held.
  Frame({E::MouseDown(2)});
  // Both edges are set in the one frame, while held follows the last event, the press.
  Frame({E::MouseUp(2), E::MouseDown(2)});
  ExpectButton(state_, 2, {true, true, true});
}

TEST_F(InputStateTest, MouseButtonsOutsideZeroToTwoReadFalse) {
  Frame({E::MouseDown(-1), E::MouseDown(3), E::MouseUp(7)});
  EXPECT_EQ(log_.Count(LogLevel::kWarning), 3);
  // These reads need a range check before indexing, as there are just three buttons.
  for (int button : {-1, 3, 7, 1 << 30}) ExpectButton(state_, button, {false, false, false});
}

TEST_F(InputStateTest, MousePositionHasZeroDepth) {
  // Two moves in one frame leave the position of the later one.
  Frame({E::MouseMove({12, 34}), E::MouseMove({56, 78})});
  EXPECT_EQ(state_.MousePosition(), Vector3(56, 78, 0));
}

TEST_F(InputStateTest, OrientationAndAcceleration) {
  EXPECT_EQ(state_.GetDeviceOrientation(), DeviceOrientation::kUnknown);
  EXPECT_EQ(state_.Acceleration(), Vector3(0, 0, -1));
  Frame({E::Orientation(DeviceOrientation::kLandscapeLeft), E::Acceleration({1, 0, 0})});
  EXPECT_EQ(state_.GetDeviceOrientation(), DeviceOrientation::kLandscapeLeft);
  EXPECT_EQ(state_.Acceleration(), Vector3(1, 0, 0));

  // A value that names no orientation is refused with a warning, and the last good orientation
  // stays.
  Frame({E::Orientation(static_cast<DeviceOrientation>(42))});
  EXPECT_EQ(state_.GetDeviceOrientation(), DeviceOrientation::kLandscapeLeft);
  EXPECT_TRUE(log_.Contains(LogLevel::kWarning, "unknown device orientation 42"));
}

TEST_F(InputStateTest, SimulatedMouseFollowsTheFirstFinger) {
  state_.SetSimulateMouseWithTouches(true);
  Frame({E::TouchDown(4, {10, 20}), E::TouchDown(5, {70, 80})});
  ExpectButton(state_, 0, {true, true, false});
  EXPECT_EQ(state_.MousePosition(), Vector3(10, 20, 0));

  // Finger 5 moves first in this frame, yet the mouse stays with finger 4, which went down first.
  Frame({E::TouchMove(5, {71, 81}), E::TouchMove(4, {30, 40})});
  EXPECT_EQ(state_.MousePosition(), Vector3(30, 40, 0));

  Frame({E::TouchUp(4, {30, 40})});
  ExpectButton(state_, 0, {false, false, true});
  // A finger still down does not take over; the next one to go down does.
  Frame({E::TouchMove(5, {90, 90})});
  EXPECT_EQ(state_.MousePosition(), Vector3(30, 40, 0));
  // Finger 5's up does not count as a button release, because it never drove the mouse. Finger 6
  // presses button 0 anew, so up reads false.
  Frame({E::TouchUp(5, {90, 90}), E::TouchDown(6, {1, 2})});
  ExpectButton(state_, 0, {true, true, false});
  EXPECT_EQ(state_.MousePosition(), Vector3(1, 2, 0));
}

}  // namespace
}  // namespace engine
