/*
 * Runs force-driven bodies in a small game scene and checks how they move, stop and coast. The
 * fixture builds two points and a body between them; each test then adds forces, steps frames and
 * reads the body's x, since the default segment runs along that axis. The cases cover the clamp
 * and stop sound at the far end, the sign and balance of forces, removal by id and a segment
 * without length.
 */
#include "game/mechanisms/path/PathFollowerLocal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

class PathFollowerLocalTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
  }
  PathSliderPoint* MakePoint(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<PathSliderPoint>();
  }
  // A body on the segment from (0,0,5) to (2,0,5), placed at `x`, with a stop sound.
  PathFollowerLocal* MakeBody(float x, const Vector3& to = {2, 0, 5}) {
    PathSliderPoint* from = MakePoint("From", {0, 0, 5});
    PathSliderPoint* end = MakePoint("To", to);
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Body");
    // Kept inactive while it is set up, so that Start finds both start points when the body is
    // activated.
    object->SetActive(false);
    object->GetTransform()->SetPosition({x, 0, 5});
    auto* body = object->AddComponent<PathFollowerLocal>();
    body->SetStartPoints(from, end);
    body->SetMoveAudio(AudioEventReference(), AudioEventReference(), MakeSound("Bump"));
    object->SetActive(true);
    // One frame lets Start measure the segment before a test adds forces.
    Step();
    return body;
  }
  static float X(const engine::Component* c) { return c->GetTransform()->Position().x; }
};

TEST_F(PathFollowerLocalTest, ForcesPullAlongTheSegmentAndTheEndsStopTheBodyOnce) {
  PathFollowerLocal* body = MakeBody(1.0f);
  ASSERT_NE(body->StopSource(), nullptr);
  body->SetForceDamping(0.0f);
  body->AddForce({1, {5, 0, 5}, 3.0f});  // attracts towards +x from beyond the end
  // Counts changes from silent to playing, not frames with sound, so one long sound counts once.
  int crossings = 0;
  bool was_playing = false;
  for (int i = 0; i < 120; ++i) {
    Step();
    bool playing = body->StopSource()->IsPlaying();
    if (playing && !was_playing) ++crossings;
    was_playing = playing;
  }
  // The clamp copies the end point's position, so the body lands on 2 and not merely near it.
  EXPECT_FLOAT_EQ(X(body), 2.0f);
  EXPECT_EQ(crossings, 1);  // pressed against the end it stays silent
}

TEST_F(PathFollowerLocalTest, BalancedForcesCancelAndARemovedForceLeavesTheBodyCoasting) {
  struct Case {
    const char* name;
    Vector3 left, right;  // force positions
    float left_strength, right_strength;
    int direction;  // -1 left, 0 stays, +1 right
  };
  const Case cases[] = {
      {"equal pulls either side cancel", {0.5f, 0, 5}, {1.5f, 0, 5}, 1.0f, 1.0f, 0},
      {"the stronger right pull wins", {0.5f, 0, 5}, {1.5f, 0, 5}, 1.0f, 2.0f, 1},
      {"a repelling force on the left pushes right", {0.5f, 0, 5}, {1.5f, 0, 5}, -1.0f, 0.0f, 1},
      // Level with a force (off the segment) counts as its positive side: pulled to -x.
      {"level with an attracting force", {1, 1, 5}, {1, 1, 5}, 1.0f, 0.0f, -1},
  };
  // At x = 1 each force of the first three cases is 0.5 away, below the cap of 1. Equal pulls give
  // -0.5 + 0.5 = 0, strengths 1 and 2 give -0.5 + 1 = 0.5, and a strength of -1 on the left gives
  // +0.5.
  for (const Case& c : cases) {
    // A fresh scene per case keeps bodies and forces of the previous one out.
    Restart();
    MakeGameScene();
    PathFollowerLocal* body = MakeBody(1.0f);
    body->AddForce({1, c.left, c.left_strength});
    body->AddForce({2, c.right, c.right_strength});
    Step(10);
    if (c.direction > 0) {
      EXPECT_GT(X(body), 1.001f) << c.name;
    }
    if (c.direction < 0) {
      EXPECT_LT(X(body), 0.999f) << c.name;
    }
    if (c.direction == 0) {
      EXPECT_NEAR(X(body), 1.0f, 1e-5f) << c.name;
    }
  }

  Restart();
  MakeGameScene();
  // Starting at 0.2 leaves room before the end at 2; a clamp there would spoil the check of the
  // last step's distance.
  PathFollowerLocal* body = MakeBody(0.2f);
  body->AddForce({7, {2, 0, 5}, 2.0f});
  Step(5);
  body->RemoveForce(99);  // not registered: nothing changes
  ASSERT_EQ(body->Forces().size(), 1u);
  body->RemoveForce(7);
  // Read after the removal and before the next step, so the comparison covers one update with an
  // empty force list.
  Vector3 velocity = body->Velocity();
  ASSERT_GT(velocity.x, 0.0f);
  float before = X(body);
  Step();
  EXPECT_FLOAT_EQ(body->Velocity().x, velocity.x);  // no damping without forces
  EXPECT_NEAR(X(body), before + velocity.x, 1e-5f);
}

TEST_F(PathFollowerLocalTest, StartPointsAtOnePlaceKeepTheBodyAtTheStart) {
  PathFollowerLocal* body = MakeBody(0.0f, {0, 0, 5});
  // The error comes from Start, during the step inside MakeBody.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  body->AddForce({1, {3, 0, 5}, 5.0f});
  Step(10);
  // Despite a strong pull the body stays put, and an exact match also rules out a NaN position.
  EXPECT_EQ(body->GetTransform()->Position(), Vector3(0, 0, 5));
}

}  // namespace
}  // namespace cindral
