// The falling sound object: launch directions, the one launch it accepts, the stop for good,
// bounces off a surface down to rest with their knocks, the activation object, its loop and
// its saved place.
#include "game/scenefx/audio/AudioEmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Holds one ball at the origin that is its own activation object, so it may move as soon as it is
// launched. There is no wall until a test asks for one.
class AudioEmitterTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Ball");
    ball_ = object->AddComponent<AudioEmitter>();
    // Longer than one on purpose: the expected directions and distances hold only if Launch
    // normalizes it.
    ball_->SetDirA({0, 0, 2});
    ball_->SetDirB({1, 0, 0});
    ball_->SetLoopClip(&roll_);
    ball_->SetActivationObject(object);
    // The loop clip has to be set before this frame, because Start creates the loop source from
    // it.
    Step();
  }

  // A wall whose near face lies at z = 4.5, on the default layer.
  void MakeWall() {
    engine::GameObject* wall = engine::GameObject::CreateIn(scene_, "Wall");
    wall->GetTransform()->SetPosition({0, 0, 5});
    wall->AddComponent<engine::BoxCollider>();
    ball_->SetSurfaceMask(1);
    ball_->SetImpactClips({engine::Ref<engine::AudioClip>(&knock_)});
  }

  // Volumes of the knocks played so far, in order.
  std::vector<float> Knocks() const {
    std::vector<float> out;
    for (engine::AudioSource* source : GameUtils::Sources3D())
      if (source->Clip() == &knock_ && source->IsPlaying()) out.push_back(source->Volume());
    return out;
  }

  Vector3 Where() const { return ball_->GetTransform()->Position(); }

  engine::AudioClip roll_{"Roll", 4.0f};
  engine::AudioClip knock_{"Knock", 30.0f};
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
  // A new object for each mode, because a moving one would ignore the next launch.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    engine::GameObject* other = engine::GameObject::CreateIn(scene_, "Other");
    auto* ball = other->AddComponent<AudioEmitter>();
    ball->SetActivationObject(other);
    ball->SetDirA({0, 0, 2});
    ball->SetDirB({1, 0, 0});
    Step();
    ball->Launch(c.mode);
    EXPECT_EQ(ball->FallDirection(), c.direction);
    Step(30);
    Vector3 moved = ball->GetTransform()->Position();
    // The dot product proves it went the right way. The next check compares the path with a
    // straight one of equal length, so any sideways drift fails.
    EXPECT_GT(Vector3::Dot(moved, c.direction), 0.1f);
    EXPECT_NEAR((moved - c.direction * moved.Magnitude()).Magnitude(), 0.0f, 1e-5f);
  }
}

TEST_F(AudioEmitterTest, AnUnknownModeIsLoggedAndGoesNowhere) {
  // 4 is one past the last mode, kAlongB. The direction becomes zero, so no speed builds up.
  ball_->Launch(4);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "launch mode 4")) << Logged().Dump();
  Step(10);
  EXPECT_EQ(Where(), Vector3::Zero());
}

TEST_F(AudioEmitterTest, ASecondLaunchWhileFallingIsIgnoredAndStopAtEndsItForGood) {
  ball_->Launch(AudioEmitter::kAlongA);
  ASSERT_NE(ball_->LoopSource(), nullptr);
  EXPECT_TRUE(ball_->LoopSource()->IsPlaying());
  EXPECT_EQ(ball_->LoopSource()->RolloffMode(), engine::AudioRolloffMode::kLinear);
  Step(5);
  ball_->Launch(AudioEmitter::kAlongB);
  // The refused launch must leave the direction as well as the motion untouched.
  EXPECT_EQ(ball_->FallDirection(), Vector3(0, 0, 1));
  ball_->StopAt({2, 3, 4});
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
  EXPECT_EQ(Where(), Vector3(2, 3, 4));
  // The object is not moving now, so it is the stop that refuses this launch.
  ball_->Launch(AudioEmitter::kAlongB);
  Step(10);
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_EQ(Where(), Vector3(2, 3, 4));
}

TEST_F(AudioEmitterTest, ItBouncesOffTheSurfaceDownToRestOneRadiusAwayWithItsKnocks) {
  MakeWall();
  ball_->Launch(AudioEmitter::kAlongA);
  std::vector<float> z_at_impacts;
  size_t knocks = 0;
  // The frame limit ends the test if the ball never comes to rest. An impact shows as a growing
  // knock count, and the place is read after that frame's step.
  for (int frame = 0; frame < 600 && ball_->IsMoving(); ++frame) {
    Step();
    if (Knocks().size() > knocks) {
      knocks = Knocks().size();
      z_at_impacts.push_back(Where().z);
    }
  }
  ASSERT_FALSE(ball_->IsMoving());
  ASSERT_GE(z_at_impacts.size(), 2u);
  // Each knock puts the ball one radius before the wall's face; a bounce then moves it back
  // by its frame's step, and the last, resting one not at all.
  for (float z : z_at_impacts) {
    // One radius before the face is 4.5 - 1 = 3.5. The 0.05 below it leaves room for the step back
    // that a bounce takes in the same frame.
    EXPECT_LE(z, 3.5f + 1e-4f);
    EXPECT_GT(z, 3.45f);
  }
  EXPECT_NEAR(z_at_impacts.back(), 3.5f, 1e-4f);
  std::vector<float> volumes = Knocks();
  // The first impact comes at about 2.2, near the top speed of the fall, and leaves at about 1.1;
  // over a full-impact speed of 2 that is about 0.54, above the minimum of 0.3.
  EXPECT_GT(volumes.front(), 0.3f);
  // The last knock is of a ball that rests: the lowest volume.
  EXPECT_FLOAT_EQ(volumes.back(), 0.3f);
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
  Step(10);
  EXPECT_NEAR(Where().z, 3.5f, 1e-4f);
}

TEST_F(AudioEmitterTest, WithoutItsActivationObjectItDoesNotMove) {
  ball_->SetActivationObject(nullptr);
  ball_->Launch(AudioEmitter::kAlongB);
  Step(10);
  EXPECT_EQ(Where(), Vector3::Zero());
  // The launch itself is accepted; the missing object only holds the motion back.
  EXPECT_TRUE(ball_->IsMoving());
}

TEST_F(AudioEmitterTest, StopAtDuringAFallEndsItAtOnceForGood) {
  MakeWall();
  ball_->Launch(AudioEmitter::kAlongA);
  Step(20);
  ball_->StopAt({0, 1, 1});
  Step(60);
  EXPECT_EQ(Where(), Vector3(0, 1, 1));
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
  // The stop came before the ball reached the wall, and the frames after it must not cast it into
  // an impact either.
  EXPECT_TRUE(Knocks().empty());
  ball_->Launch(AudioEmitter::kAgainstA);
  Step(10);
  EXPECT_EQ(Where(), Vector3(0, 1, 1));
}

TEST_F(AudioEmitterTest, ALoadPutsItWhereItWasAndItDoesNotFall) {
  // StopAt serves here to put the ball at a place other than the origin, where a new one stands.
  ball_->StopAt({1, 2, 3});
  manager_->FlushPending();
  std::string xml = RegistrationOf(scene_)->CaptureScene()->ToXml();
  // The old scene and ball are gone after this, so both pointers are set again, under the same
  // names as before.
  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Ball");
  ball_ = object->AddComponent<AudioEmitter>();
  ball_->SetActivationObject(object);
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  manager_->FlushPending();
  RegistrationOf(scene_)->ApplySceneState(*read);
  // Loading sets the place and does not launch, so ten frames must not move it.
  Step(10);
  EXPECT_EQ(Where(), Vector3(1, 2, 3));
  EXPECT_FALSE(ball_->IsMoving());
}

}  // namespace
}  // namespace cindral
