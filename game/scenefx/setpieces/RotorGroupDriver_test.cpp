// The rotors: the spin-up to full speed, wheels turned by travel, the group's ramp kept across
// a stop, the wheels a group drives, and a running group across a save.
#include "game/scenefx/setpieces/RotorGroupDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/motion/SpinUpRotator.h"
#include "game/scenefx/setpieces/RotorWheel.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// A coarse fixed step, so that ramps and angles can be worked out by hand.
constexpr float kDt = 0.1f;

// Degrees turned about z from identity, signed, in -180..180.
float TurnZ(const engine::Transform* t) {
  float z = t->LocalEulerAngles().z;
  // Euler angles are read as 0..360, so a turn of -45 arrives as 315 and is folded back: 315 - 360
  // = -45.
  return z > 180.0f ? z - 360.0f : z;
}

class RotorTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  }

  // A group with two wheels below it (a metre a turn) and one wheel with its own driver.
  // The driver wakes last, as in a loaded scene where the whole tree exists first.
  void BuildGroup() {
    GameObject* root = GameObject::CreateIn(scene_, "Mill");
    for (const char* name : {"WheelA", "WheelB"}) {
      GameObject* child = GameObject::CreateIn(scene_, name);
      child->GetTransform()->SetParent(root->GetTransform());
      RotorWheel* wheel = child->AddComponent<RotorWheel>();
      wheel->SetUnitsPerTurn(1.0f);
      wheels_.push_back(wheel);
    }
    // Placed below the group's root, so the group's search finds this wheel and must leave it out
    // because of the driver beside it.
    GameObject* own = GameObject::CreateIn(scene_, "OwnDriver");
    own->GetTransform()->SetParent(root->GetTransform());
    own->AddComponent<RotorWheel>()->SetUnitsPerTurn(1.0f);
    own_driver_ = own->AddComponent<RotorGroupDriver>();
    // Were the group to wake before OwnDriver had its driver, it would take that wheel as well.
    group_ = root->AddComponent<RotorGroupDriver>();
    group_->SetRampTime(1.0f);
    // With one unit a turn, 0.25 units a second is 90 degrees a second at full speed, or 9 degrees
    // in a step of kDt.
    group_->SetSpeed(0.25f);
  }

  engine::Scene* scene_ = nullptr;
  RotorGroupDriver* group_ = nullptr;
  RotorGroupDriver* own_driver_ = nullptr;
  std::vector<RotorWheel*> wheels_;
};

TEST_F(RotorTest, SpinUpReachesFullSpeedAfterItsTimeAndNeverPassesIt) {
  SpinUpRotator* rotor = GameObject::CreateIn(scene_, "Fan")->AddComponent<SpinUpRotator>();
  rotor->SetAxis({0, 0, 1});
  Step();
  rotor->StartSpinning();
  // Half the spin-up: 2.5 s bring 180 of 360 degrees a second, so the speed gains 72 each second.
  Step(25, kDt);
  EXPECT_NEAR(rotor->CurrentSpeed(), 180.0f, 0.01f);
  Step(25, kDt);
  EXPECT_NEAR(rotor->CurrentSpeed(), 360.0f, 0.01f);
  Step(10, kDt);
  // Compared exactly, since the speed must stop at the target and not drift past it.
  EXPECT_EQ(rotor->CurrentSpeed(), 360.0f);
  // Starting again begins from zero, unlike the group's ramp, which a restart keeps. The next step
  // then gives 72 x 0.1 = 7.2.
  rotor->StartSpinning();
  EXPECT_EQ(rotor->CurrentSpeed(), 0.0f);
  Step(1, kDt);
  EXPECT_NEAR(rotor->CurrentSpeed(), 7.2f, 0.001f);
  // Stopping halts the object at once.
  rotor->StopSpinning();
  float where = TurnZ(rotor->GetTransform());
  Step(5, kDt);
  EXPECT_EQ(TurnZ(rotor->GetTransform()), where);
}

TEST_F(RotorTest, NoSpinUpTimeMeansFullSpeedAtOnce) {
  SpinUpRotator* rotor = GameObject::CreateIn(scene_, "Fan")->AddComponent<SpinUpRotator>();
  rotor->SetAxis({0, 0, 1});
  rotor->SetSpinUpTime(0.0f);
  rotor->SetTargetSpeed(100.0f);
  Step();
  rotor->StartSpinning();
  float from = TurnZ(rotor->GetTransform());
  Step(1, kDt);
  EXPECT_EQ(rotor->CurrentSpeed(), 100.0f);
  // 100 degrees a second for 0.1 s is 10 degrees, with no part of the step lost to a ramp.
  EXPECT_NEAR(TurnZ(rotor->GetTransform()) - from, 10.0f, 0.01f);
}

TEST_F(RotorTest, AWheelTurnsByTravelAndOneWithoutATurnLengthStaysWithAWarning) {
  RotorWheel* wheel = GameObject::CreateIn(scene_, "Wheel")->AddComponent<RotorWheel>();
  wheel->SetUnitsPerTurn(2.0f);
  // 0.25 of 2 units is an eighth of a turn, 45 degrees. The -0.5 that follows is a quarter turn
  // back, 45 - 90 = -45.
  wheel->Advance(0.25f);
  EXPECT_NEAR(TurnZ(wheel->GetTransform()), 45.0f, 0.01f);
  wheel->Advance(-0.5f);
  EXPECT_NEAR(TurnZ(wheel->GetTransform()), -45.0f, 0.01f);

  RotorWheel* flat = GameObject::CreateIn(scene_, "Flat")->AddComponent<RotorWheel>();
  flat->Advance(1.0f);
  // Advanced a second time to show that the warning is not repeated.
  flat->Advance(1.0f);
  EXPECT_TRUE(Quaternion::Angle(flat->GetTransform()->LocalRotation(), Quaternion::Identity()) <
              1e-4f);
  int warnings = 0;
  for (const std::string& m : Logged().Messages(LogLevel::kWarning))
    if (m.find("unitsPerTurn 0") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1) << Logged().Dump();
}

TEST_F(RotorTest, AGroupDrivesOnlyItsOwnWheelsAndRampsUp) {
  BuildGroup();
  Step();
  // Three wheels lie below the root; the one with its own driver is not counted.
  ASSERT_EQ(group_->Rotors().size(), 2u);
  EXPECT_FALSE(group_->Enabled());
  group_->StartRotors();
  Step(5, kDt);
  EXPECT_NEAR(group_->Ramp(), 0.5f, 1e-4f);
  // Travel 0.25 x 0.1 x (0.1 + 0.2 + ... + 0.5) = 0.0375 of a turn.
  EXPECT_NEAR(TurnZ(wheels_[0]->GetTransform()), 13.5f, 0.01f);
  EXPECT_NEAR(TurnZ(wheels_[1]->GetTransform()), 13.5f, 0.01f);
  // Starting the group does not start the driver nested below it.
  EXPECT_FALSE(own_driver_->Enabled());

  // A stop keeps the ramp: the restart carries on from half speed.
  group_->StopRotors();
  Step(3, kDt);
  EXPECT_FALSE(group_->Enabled());
  EXPECT_NEAR(TurnZ(wheels_[0]->GetTransform()), 13.5f, 0.01f);
  group_->StartRotors();
  Step(1, kDt);
  EXPECT_NEAR(group_->Ramp(), 0.6f, 1e-4f);
  Step(10, kDt);
  // Ten more steps would carry the ramp from 0.6 to 1.6; the clamp holds it at exactly 1.
  EXPECT_EQ(group_->Ramp(), 1.0f);
}

TEST_F(RotorTest, NoRampTimeMeansFullSpeedAtOnce) {
  BuildGroup();
  group_->SetRampTime(0.0f);
  Step();
  group_->StartRotors();
  Step(1, kDt);
  EXPECT_EQ(group_->Ramp(), 1.0f);
  // 0.25 x 0.1 x 1 = 0.025 of a turn, which is 9 degrees.
  EXPECT_NEAR(TurnZ(wheels_[0]->GetTransform()), 9.0f, 0.01f);
}

TEST_F(RotorTest, ASavedRunningGroupRunsAtFullSpeedRightAfterLoading) {
  BuildGroup();
  Step();
  group_->StartRotors();
  // Saved with the ramp at only 0.2, so full speed after loading cannot be the old ramp carried
  // on, which would give 0.3 on the next step.
  Step(2, kDt);
  std::string xml = CaptureSceneXml(scene_);
  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  // BuildGroup appends to this list, so without clearing it index 0 would still be a wheel of the
  // world before the restart.
  wheels_.clear();
  BuildGroup();
  ApplySceneXml(scene_, xml);
  EXPECT_TRUE(group_->Running());
  EXPECT_TRUE(group_->Enabled());
  EXPECT_FALSE(own_driver_->Enabled());
  Step(1, kDt);
  EXPECT_EQ(group_->Ramp(), 1.0f);
  // One full-speed step from the unturned pose. The 2.7 degrees turned before the save are not
  // added, or this would be 11.7.
  EXPECT_NEAR(TurnZ(wheels_[0]->GetTransform()), 9.0f, 0.01f);
}

}  // namespace
}  // namespace cindral
