// The falling sound object: launch directions, the one launch it accepts, the stop for good,
// its loop and its saved place.
#include "game/scenefx/AudioEmitter.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Each test starts with one ball in a game scene. Its first axis has length 2, so a test that
// expects (0, 0, 1) also shows that the launch direction is normalized.
class AudioEmitterTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Ball");
    ball_ = object->AddComponent<AudioEmitter>();
    ball_->SetDirA({0, 0, 2});
    ball_->SetDirB({1, 0, 0});
    ball_->SetLoopClip(&roll_);
    Step();
  }

  Vector3 Where() const { return ball_->GetTransform()->Position(); }

  engine::AudioClip roll_{"Roll", 4.0f};
  engine::Scene* scene_ = nullptr;
  AudioEmitter* ball_ = nullptr;
};

TEST_F(AudioEmitterTest, EachModeFallsItsOwnWay) {
  struct Case {
    int mode;
    Vector3 direction;
  };
  const Case cases[] = {{AudioEmitter::kAlongA, {0, 0, 1}},
                        {AudioEmitter::kAgainstA, {0, 0, -1}},
                        {AudioEmitter::kAgainstB, {-1, 0, 0}},
                        {AudioEmitter::kAlongB, {1, 0, 0}}};
  // Every case gets a ball of its own, because an emitter that is already moving ignores a further
  // launch.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto* ball = engine::GameObject::CreateIn(scene_, "Other")->AddComponent<AudioEmitter>();
    ball->SetDirA({0, 0, 2});
    ball->SetDirB({1, 0, 0});
    Step();
    ball->Launch(c.mode);
    EXPECT_EQ(ball->FallDirection(), c.direction);
    Step(30);
    Vector3 moved = ball->GetTransform()->Position();
    // The direction has length one, so the dot product is the distance travelled along it; a ball
    // that stayed put or went the opposite way fails here.
    EXPECT_GT(Vector3::Dot(moved, c.direction), 0.1f);
    // Catches sideways drift: a ball at (0, 0, 0.5) with direction (0, 0, 1) leaves a remainder of
    // zero, while any other component leaves some length.
    EXPECT_NEAR((moved - c.direction * moved.Magnitude()).Magnitude(), 0.0f, 1e-5f);
  }
}

TEST_F(AudioEmitterTest, AnUnknownModeIsLoggedAndGoesNowhere) {
  // One past kAlongB, the highest mode, which is 3.
  ball_->Launch(4);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "launch mode 4")) << Logged().Dump();
  Step(10);
  EXPECT_EQ(Where(), Vector3::Zero());
}

TEST_F(AudioEmitterTest, ASecondLaunchWhileFallingIsIgnoredAndStopAtEndsItForGood) {
  ball_->Launch(AudioEmitter::kAlongA);
  ASSERT_NE(ball_->LoopSource(), nullptr);
  EXPECT_TRUE(ball_->LoopSource()->IsPlaying());
  Step(5);
  ball_->Launch(AudioEmitter::kAlongB);
  EXPECT_EQ(ball_->FallDirection(), Vector3(0, 0, 1));
  ball_->StopAt({2, 3, 4});
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
  EXPECT_EQ(Where(), Vector3(2, 3, 4));
  // The ball is no longer moving, so what refuses this launch is the permanent stop, not the check
  // for a fall in progress.
  ball_->Launch(AudioEmitter::kAlongB);
  Step(10);
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_EQ(Where(), Vector3(2, 3, 4));
}

TEST_F(AudioEmitterTest, ALoadPutsItWhereItWasAndItDoesNotFall) {
  ball_->StopAt({1, 2, 3});
  manager_->FlushPending();
  std::string xml = RegistrationOf(scene_)->CaptureScene()->ToXml();
  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  // The new ball has the old object and scene names but is given no position, so (1, 2, 3) can
  // only come from the saved record.
  ball_ = engine::GameObject::CreateIn(scene_, "Ball")->AddComponent<AudioEmitter>();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  manager_->FlushPending();
  RegistrationOf(scene_)->ApplySceneState(*read);
  Step(10);
  EXPECT_EQ(Where(), Vector3(1, 2, 3));
  EXPECT_FALSE(ball_->IsMoving());
}

}  // namespace
}  // namespace cindral
