// The falling prop: launch directions by mode, bounces off the surface below until it rests
// at its radius, the loop and impact sounds, StopAt, and the saved resting place.
#include "game/scenefx/AudioEmitter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class AudioEmitterTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
    Step();
  }

  void Build() {
    // A floor whose top lies at y = 0.
    engine::GameObject* floor = engine::GameObject::CreateIn(game_scene_, "Floor");
    floor->GetTransform()->SetPosition({0, -0.5f, 20});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Ball");
    object->GetTransform()->SetPosition({0, 3, 20});
    ball_ = object->AddComponent<AudioEmitter>();
    ball_->SetDirections({0, -1, 0}, {1, 0, 0});
    ball_->SetRadius(0.5f);
    ball_->SetSurfaceMask(-1);
    ball_->SetActivationObject(object);
    ball_->SetLoopClip(&loop_);
    ball_->SetImpactClips({engine::Ref<engine::AudioClip>(&impact_)});
  }

  float LastImpactVolume() const {
    float volume = -1.0f;
    for (engine::AudioSource* s : GameUtils::Sources3D())
      if (s->Clip() == &impact_) volume = s->Volume();
    return volume;
  }

  engine::AudioClip loop_{"Roll", 4.0f};
  engine::AudioClip impact_{"Clack", 1.0f};
  AudioEmitter* ball_ = nullptr;
};

TEST_F(AudioEmitterTest, EachModeLaunchesAlongOrAgainstOneOfTheTwoDirections) {
  struct Case {
    int mode;
    Vector3 direction;
  };
  const Case cases[] = {{0, {0, -1, 0}}, {1, {0, 1, 0}}, {2, {-1, 0, 0}}, {3, {1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Restart();
    MakeGameScene();
    Build();
    Step();
    ball_->Launch(c.mode);
    EXPECT_TRUE(ball_->IsMoving());
    EXPECT_EQ(ball_->FallDirection(), c.direction);
    ASSERT_NE(ball_->LoopSource(), nullptr);
    EXPECT_TRUE(ball_->LoopSource()->IsPlaying());
  }
  Restart();
  MakeGameScene();
  Build();
  Step();
  ball_->Launch(4);
  EXPECT_EQ(ball_->FallDirection(), Vector3::Zero());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "launch mode 4"));
}

TEST_F(AudioEmitterTest, ItBouncesOffTheFloorAndRestsAtItsRadiusWithTheLastImpactAtTheLeast) {
  ball_->Launch(0);
  ball_->Launch(3);  // ignored while falling
  EXPECT_EQ(ball_->FallDirection(), Vector3(0, -1, 0));
  int impacts = 0;
  bool was_rising = false;
  for (int i = 0; i < 1200 && ball_->IsMoving(); ++i) {
    Step();
    bool rising = ball_->Velocity().y > 0.0f;
    if (rising && !was_rising) {
      ++impacts;
      EXPECT_NEAR(ball_->GetTransform()->Position().y, 0.5f + ball_->Velocity().y / 60.0f, 1e-3f);
    }
    was_rising = rising;
  }
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_GE(impacts, 1);
  EXPECT_NEAR(ball_->GetTransform()->Position().y, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(LastImpactVolume(), 0.3f);
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
}

TEST_F(AudioEmitterTest, StopAtEndsAFallForGood) {
  ball_->Launch(0);
  Step(5);
  ball_->StopAt({1, 2, 20});
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
  ball_->Launch(0);
  Step(30);
  EXPECT_FALSE(ball_->IsMoving());
  EXPECT_EQ(ball_->GetTransform()->Position(), Vector3(1, 2, 20));
}

TEST_F(AudioEmitterTest, ALoadPutsItWhereItRestedAndDoesNotResumeTheFall) {
  ball_->Launch(0);
  StepUntil([&] { return !ball_->IsMoving(); }, 1200);
  Vector3 rest = ball_->GetTransform()->Position();
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
  Restart();
  MakeGameScene();
  Build();
  manager_->FlushPending();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  Step(10);
  EXPECT_EQ(ball_->GetTransform()->Position(), rest);
  EXPECT_FALSE(ball_->IsMoving());
}

}  // namespace
}  // namespace cindral
