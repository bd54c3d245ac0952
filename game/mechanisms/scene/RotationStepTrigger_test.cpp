#include "game/mechanisms/scene/RotationStepTrigger.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/scene/RotationClickAudio.h"
#include "game/mechanisms/scene/RotationColliderSwitch.h"
#include "game/mechanisms/scene/RotationTriggeredToggle.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {
namespace {

// Watchers on the rotating item "Item" (the driver of the driven-component tests).
class RotationWatcherTest : public testing::DrivenTest {
 protected:
  RotationStepTrigger* MakeStepTrigger(float step, float interval) {
    auto* trigger = driver_->GetGameObject()->AddComponent<RotationStepTrigger>();
    trigger->SetStepAngle(step);
    trigger->SetMinInterval(interval);
    trigger->Stepped.Add([this](engine::Object*, const engine::EventArgs&) { ++steps_; });
    return trigger;
  }
  RotationTriggeredToggle* MakeToggle(float threshold) {
    engine::GameObject* sparks = MakeDriven("Sparks");
    system_ = sparks->AddComponent<engine::ParticleSystem>();
    system_->SetPlayOnAwake(false);
    group_ = sparks->AddComponent<ObjectGroupToggle>();
    group_->SetParticleSystems({system_});
    auto* toggle = driver_->GetGameObject()->AddComponent<RotationTriggeredToggle>();
    toggle->SetObjectGroup(group_);
    toggle->SetThresholdAngle(threshold);
    return toggle;
  }

  int steps_ = 0;
  engine::ParticleSystem* system_ = nullptr;
  ObjectGroupToggle* group_ = nullptr;
};

TEST_F(RotationWatcherTest, AStepIsRaisedOncePerStepAngleAndMovesTheReference) {
  RotationStepTrigger* trigger = MakeStepTrigger(30.0f, 0.0f);
  Step();
  struct Case {
    float angle;
    int steps;
    float reference;
  };
  const Case cases[] = {
      {100, 1, 100},                   // one frame, several steps: one event
      {75, 1, 100},                    // back 25: not yet a step
      {70, 1, 100},                    // exactly 30 is no step either
      {69, 2, 69},   {-400, 3, -400},  // total angles, past full turns
  };
  for (const Case& c : cases) {
    Turn(c.angle);
    EXPECT_EQ(steps_, c.steps) << c.angle;
    EXPECT_FLOAT_EQ(trigger->Reference(), c.reference) << c.angle;
  }
}

TEST_F(RotationWatcherTest, AStepInsideTheIntervalIsSwallowedButStillMovesTheReference) {
  driver_->SetAngle(200);  // away from 0 at start: the first frame only takes the reference
  RotationStepTrigger* trigger = MakeStepTrigger(30.0f, 1.0f);
  Step(2);
  EXPECT_EQ(steps_, 0);
  EXPECT_FLOAT_EQ(trigger->Reference(), 200.0f);
  Step(70);  // more than the interval since start
  Turn(240);
  EXPECT_EQ(steps_, 1);
  Step(29);  // half a second later
  Turn(280);
  EXPECT_EQ(steps_, 1);
  EXPECT_FLOAT_EQ(trigger->Reference(), 280.0f);
  Step(60);
  Turn(320);
  EXPECT_EQ(steps_, 2);
}

TEST_F(RotationWatcherTest, TheGroupStartsOnlyWhenTheThresholdIsCrossedStrictly) {
  RotationTriggeredToggle* toggle = MakeToggle(90.0f);
  Step(20);  // past the default interval of 0.2 s
  struct Case {
    float from, to;
    bool starts;
  };
  const Case cases[] = {
      {80, 100, true},  {100, 80, true},   // either way
      {80, 90, false},  {90, 100, false},  // landing on it and leaving it: lost
      {450, 20, true},                     // total angles: 450 down to 20 passes 90
      {91, 400, false},
  };
  for (const Case& c : cases) {
    group_->SetActive(false, true);
    Turn(c.from);
    Step(20);
    group_->SetActive(false, true);
    Turn(c.to);
    EXPECT_EQ(group_->IsPlaying(), c.starts) << c.from << " -> " << c.to;
  }
  (void)toggle;
}

TEST_F(RotationWatcherTest, ACrossingInsideTheIntervalIsLost) {
  MakeToggle(90.0f);
  Step(20);
  Turn(100);
  EXPECT_TRUE(group_->IsPlaying());
  group_->SetActive(false, true);
  Step(3);
  Turn(80);  // back across within 0.2 s
  EXPECT_FALSE(group_->IsPlaying());
  Step(20);
  Turn(85);
  EXPECT_FALSE(group_->IsPlaying());  // the previous angle moved on to 80
}

TEST_F(RotationWatcherTest, AToggleWithoutAGroupSwitchesItselfOff) {
  auto* toggle = driver_->GetGameObject()->AddComponent<RotationTriggeredToggle>();
  Step();
  EXPECT_FALSE(toggle->Enabled());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no object group"));
}

TEST_F(RotationWatcherTest, TheColliderIsOffInsideTheWindowWhichDoesNotWrap) {
  auto* collider = MakeDriven("Door")->AddComponent<engine::BoxCollider>();
  auto* watcher = MakeDriven("Watcher")->AddComponent<RotationColliderSwitch>();
  watcher->SetCollider(collider);
  watcher->SetRotatable(driver_);
  struct Case {
    float angle;
    bool enabled;
  };
  const Case cases[] = {{178, false}, {177.9f, true}, {182, false}, {540, false}, {90, true}};
  for (const Case& c : cases) {
    Turn(c.angle);
    EXPECT_EQ(collider->Enabled(), c.enabled) << c.angle;
  }
  watcher->SetAngle(0.0f);
  Turn(359.5f);  // 0.5 from 0 the short way, but the window does not wrap
  EXPECT_TRUE(collider->Enabled());
  Turn(1.0f);
  EXPECT_FALSE(collider->Enabled());
}

TEST_F(RotationWatcherTest, NoWatcherFiresAfterALoad) {
  StartSlots();
  MakeCurrentSlot("One");
  MakeStepTrigger(30.0f, 0.0f);
  MakeToggle(90.0f);
  AudioEventReference click = MakeSound("Click");
  auto* clicks = MakeDriven("Ratchet")->AddComponent<RotationClickAudio>();
  clicks->SetSound(click);
  clicks->SetStepAngle(30.0f);
  clicks->SetAxis(2);
  Step(20);
  driver_->SetAngle(300);
  driver_->Wake();
  Step(20);
  group_->SetActive(false, true);  // saved stopped: a running group after the load is a firing
  slots_->SaveNow();
  int steps = steps_;

  Turn(0);
  Step(20);
  clicks->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 100));
  Step(20);
  group_->SetActive(false, true);
  steps_ = steps;
  int plays = Plays(click);
  ASSERT_TRUE(manager_->LoadGame("One"));
  clicks->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 200));  // restored
  ASSERT_FLOAT_EQ(driver_->TotalAngle(), 300.0f);
  Step(5);
  EXPECT_EQ(steps_, steps);
  EXPECT_FALSE(group_->IsPlaying());
  EXPECT_EQ(Plays(click), plays);
}

}  // namespace
}  // namespace cindral
