#include "game/platform/autoplay/AutoPlaySpinObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cindral {
namespace {

using engine::InputEventType;
using engine::Vector2;

// The signed angle the finger turns through about the centre, summed over the moves.
float SweptAngle(const AutoPlayGesture& g, Vector2 centre) {
  float swept = 0.0f;
  Vector2 last = g.frames.front().front().position - centre;
  for (const auto& frame : g.frames) {
    for (const engine::InputEvent& e : frame) {
      Vector2 now = e.position - centre;
      swept += std::atan2(last.x * now.y - last.y * now.x, last.x * now.x + last.y * now.y);
      last = now;
    }
  }
  return swept;
}

// One finger, down on the circle, kept on it for every move, lifted where it ended: the turns
// asked, counter-clockwise unless clockwise is asked.
TEST(AutoPlaySpinObjectTest, TheFingerCirclesTheCentreWithoutLiftingTheTurnsAsked) {
  const Vector2 centre(400.0f, 300.0f);
  for (bool clockwise : {false, true}) {
    AutoPlayGesture g = AutoPlaySpinObject::Circle(centre, 12.0f, 3.0f, 90, clockwise);
    ASSERT_EQ(g.frames.size(), 93u);
    ASSERT_EQ(g.frames.front().size(), 1u);
    EXPECT_EQ(g.frames.front().front().type, InputEventType::kTouchDown);
    EXPECT_EQ(g.frames.back().front().type, InputEventType::kTouchUp);
    for (size_t i = 1; i + 2 < g.frames.size(); ++i) {
      ASSERT_EQ(g.frames[i].size(), 1u) << i;
      EXPECT_EQ(g.frames[i].front().type, InputEventType::kTouchMove) << i;
      EXPECT_EQ(g.frames[i].front().finger_id, AutoPlayTouches::kFirstFinger) << i;
      EXPECT_NEAR((g.frames[i].front().position - centre).Magnitude(), 12.0f, 1e-3f) << i;
    }
    EXPECT_TRUE(g.frames[g.frames.size() - 2].empty()) << "held still a frame before lifting";
    const float turns = SweptAngle(g, centre) / (2.0f * 3.14159265f);
    EXPECT_NEAR(turns, clockwise ? -3.0f : 3.0f, 1e-2f);
  }
}

// A spin given in seconds makes as many moves as frames of the run's frame time fit in them, so
// the finger keeps its speed at any frame rate; without seconds, or with no frame time to count
// by, the frames asked.
TEST(AutoPlaySpinObjectTest, ASpinInSecondsMakesAMoveAFrameOfTheFrameTime) {
  struct Case {
    float seconds;
    float frame_time;
    int frames;
    int moves;
  };
  const Case cases[] = {
      {8.0f, 1.0f / 60.0f, 240, 480},
      {8.0f, 1.0f / 30.0f, 240, 240},
      {0.0f, 1.0f / 60.0f, 240, 240},
      {-1.0f, 1.0f / 60.0f, 240, 240},
      {8.0f, 0.0f, 240, 240},
      {0.001f, 1.0f / 60.0f, 240, 1},
      {1e30f, 1.0f / 60.0f, 240, AutoPlaySpinObject::kMaxMoves},
      {std::nanf(""), 1.0f / 60.0f, 240, 240},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AutoPlaySpinObject::Moves(c.seconds, c.frame_time, c.frames), c.moves)
        << c.seconds << " s at " << c.frame_time;
}

// Code that builds a gesture itself is held to the most frames too: a gesture is built whole,
// one entry a frame, before it plays.
TEST(AutoPlaySpinObjectTest, AGestureAskedForMoreFramesThanTheMostTakesTheMost) {
  const Vector2 at(400.0f, 300.0f);
  const int most = AutoPlayTouches::kMaxFrames;
  struct Case {
    const char* name;
    AutoPlayGesture gesture;
    size_t frames;
  };
  const Case cases[] = {
      {"spin of no frames", AutoPlaySpinObject::Circle(at, 12.0f, 1.0f, -1, false), 4},
      {"tap", AutoPlayTouches::Tap(at, 2147483647), static_cast<size_t>(most) + 1},
      {"drag", AutoPlayTouches::Drag(at, at + Vector2(50, 0), 2147483647),
       static_cast<size_t>(most) + 3},
      {"pinch", AutoPlayTouches::Pinch(at, 100.0f, 0.5f, 2147483647),
       static_cast<size_t>(most) + 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.gesture.frames.size(), c.frames) << c.name;
}

}  // namespace
}  // namespace cindral
