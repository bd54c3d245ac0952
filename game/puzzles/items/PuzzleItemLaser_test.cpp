// The charging laser: a beam cast through a target onto an end collider, indicators lit one
// after the other, and the item it freezes once charged.
#include "game/puzzles/items/PuzzleItemLaser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Ref;
using engine::Vector3;

// The beam runs along +z at x = 100, away from the camera's view: target 4.5 in front of the
// emitter, end collider 7.5.
class PuzzleItemLaserTest : public testing::PuzzleTest {
 protected:
  // Builds a scene with a fully wired laser, zeroing the counters and the light list first because
  // one test calls this once per case. With start false the closing Step is left out, so a test
  // can still change the setup before the laser has run a frame.
  PuzzleItemLaser* MakeLaser(int indicators = 5, bool start = true) {
    started_ = stopped_ = solved_ = 0;
    lights_.clear();
    Define("Laser", PuzzleItem::kActive);
    Define("Control", PuzzleItem::kActive);
    MakeGameScene();
    control_ = MakeItem<PuzzleItemButton>("Control", {0, 0, 5});
    laser_ = MakeItem<PuzzleItemLaser>("Laser", {100, 50, 0});
    emitter_ = engine::GameObject::CreateIn(game_scene_, "Emitter")->GetTransform();
    emitter_->SetPosition({100, 0, 0});
    aim_ = engine::GameObject::CreateIn(game_scene_, "Aim")->GetTransform();
    aim_->SetPosition({100, 0, 10});
    target_ = Box("Target", 5);
    end_ = Box("End", 8);
    blocker_ = Box("Blocker", 3);
    // Off by default: at z = 3 it stands between the emitter and the target, so switching it on
    // cuts the beam short without moving anything.
    blocker_->SetEnabled(false);
    laser_->SetControlItem(control_);
    laser_->SetEmitter(emitter_);
    laser_->SetAimPoint(aim_);
    laser_->SetOrbitSpeed(30);
    laser_->SetTargetCollider(target_);
    laser_->SetEndCollider(end_);
    laser_->SetBeamWidth(0.2f);
    laser_->SetEndScale(3);
    laser_->SetBeamPrefab(engine::GameObject::CreateIn(game_scene_, "BeamPrefab"));
    laser_->SetEndPrefab(engine::GameObject::CreateIn(game_scene_, "EndPrefab"));
    std::vector<Ref<engine::GameObject>> lights;
    for (int i = 0; i < indicators; ++i) {
      engine::GameObject* light = engine::GameObject::CreateIn(game_scene_, "Light");
      light->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
      lights.emplace_back(light);
      lights_.push_back(light);
    }
    laser_->SetIndicators(lights);
    motion_ = engine::GameObject::CreateIn(game_scene_, "Motion")->AddComponent<ThreeStateMotion>();
    motion_->SetScale(1.0f);
    laser_->SetChargeMotions({Ref<ThreeStateMotion>(motion_)});
    marker_ = engine::GameObject::CreateIn(game_scene_, "Marker")->AddComponent<ThreeStateMotion>();
    marker_->SetScale(1.0f);
    laser_->SetEndMarker(marker_);
    laser_->BeamStarted.Add([this](engine::Object*, const engine::EventArgs&) { ++started_; });
    laser_->BeamStopped.Add([this](engine::Object*, const engine::EventArgs&) { ++stopped_; });
    laser_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    if (start) Step();
    return laser_;
  }

  // The expected lengths count half a unit from centre to near face: a box at 5 is hit at 4.5, one
  // at 8 at 7.5 and the blocker at 2.5.
  engine::BoxCollider* Box(const std::string& name, float z) {
    engine::GameObject* box = engine::GameObject::CreateIn(game_scene_, name);
    box->GetTransform()->SetPosition({100, 0, z});
    return box->AddComponent<engine::BoxCollider>();
  }
  // Reads the property from the light's renderer, not from the laser, so a test can tell that a
  // computed value really arrived on the object.
  float Light(int i) const {
    return lights_[i]->GetComponent<engine::Renderer>()->Material()->GetFloat(
        PuzzleItemLaser::kIndicatorProperty);
  }
  // Rounds to the nearest whole frame, since a plain cast could drop one when the quotient lands
  // just under an integer.
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / kFrameTime))); }

  PuzzleItemLaser* laser_ = nullptr;
  PuzzleItemButton* control_ = nullptr;
  engine::Transform* emitter_ = nullptr;
  engine::Transform* aim_ = nullptr;
  engine::BoxCollider* target_ = nullptr;
  engine::BoxCollider* end_ = nullptr;
  engine::BoxCollider* blocker_ = nullptr;
  std::vector<engine::GameObject*> lights_;
  ThreeStateMotion* motion_ = nullptr;
  ThreeStateMotion* marker_ = nullptr;
  // Declared before material_, which takes its address: members are constructed in this order and
  // destroyed in reverse.
  engine::Shader shader_{"Light"};
  engine::Material material_{&shader_};
  int started_ = 0, stopped_ = 0, solved_ = 0;
};

TEST_F(PuzzleItemLaserTest, StartsDisabledAndChargesOnlyOnceAScriptEnablesIt) {
  MakeLaser();
  Step(30);
  EXPECT_FALSE(laser_->Enabled());
  EXPECT_FLOAT_EQ(laser_->Charge(), 0.0f);
  laser_->SetEnabled(true);
  // Thirty frames amount to half a second, so the charge here grows by one per second.
  Step(30);
  EXPECT_TRUE(laser_->IsCharging());
  EXPECT_NEAR(laser_->Charge(), 0.5f, 1e-3f);
}

TEST_F(PuzzleItemLaserTest, TheBeamRunsThroughTheTargetToTheEndAndIsDrawnThere) {
  MakeLaser();
  laser_->SetEnabled(true);
  Step();
  EXPECT_NEAR(laser_->BeamLengthNow(), 7.5f, 1e-3f);
  engine::Transform* beam = laser_->BeamInstance()->GetTransform();
  EXPECT_EQ(beam->Parent(), laser_->GetTransform());
  // The beam object is centred between emitter and hit and stretched along z: half of 7.5 is 3.75,
  // with the full 7.5 as its length.
  EXPECT_NEAR(beam->Position().z, 3.75f, 1e-3f);
  EXPECT_NEAR(beam->LocalScale().z, 7.5f, 1e-3f);
  EXPECT_NEAR(beam->LocalScale().x, 0.2f, 1e-5f);
  engine::Transform* end = laser_->EndInstance()->GetTransform();
  EXPECT_NEAR(end->Position().z, 7.5f, 1e-3f);
  EXPECT_NEAR(end->LocalScale().x, 0.6f, 1e-5f);
  EXPECT_NEAR(marker_->GetTransform()->Position().z, 7.5f, 1e-3f);
  EXPECT_EQ(marker_->Mode(), ThreeStateMotion::kToA);
}

TEST_F(PuzzleItemLaserTest, ChargesOnlyWhenTheTargetIsTheNearestOfAtLeastTwoHits) {
  struct Case {
    const char* name;
    bool blocker;
    bool end;
    bool charging;
    float length;
  };
  // The blocker case keeps all three colliders on, so it has hits enough and fails only because
  // the target is not the nearest; the last case has the right nearest hit but just one, and
  // reports a length of 0.
  const Case cases[] = {
      {"target then end", false, true, true, 7.5f},
      {"target hidden behind an obstacle", true, true, false, 2.5f},
      {"the target alone", false, false, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeLaser();
    blocker_->SetEnabled(c.blocker);
    end_->SetEnabled(c.end);
    laser_->SetEnabled(true);
    Step(10);
    EXPECT_EQ(laser_->IsCharging(), c.charging);
    EXPECT_NEAR(laser_->BeamLengthNow(), c.length, 1e-3f);
    EXPECT_EQ(started_, c.charging ? 1 : 0) << "raised once on entry, not every frame";
  }
}

TEST_F(PuzzleItemLaserTest, EachIndicatorLightsInOneSecondAndAllLitSolvesAndFreezesTheControl) {
  MakeLaser();
  laser_->SetEnabled(true);
  // An indicator is switched on when the charge reaches its turn and then takes a second to fill:
  // number 0 starts at 1 and is full at 2, when number 1 starts.
  Seconds(1.0f);
  EXPECT_NEAR(laser_->IndicatorValues()[0], 0.0f, 0.02f);  // just switched on
  Seconds(1.0f);
  EXPECT_NEAR(laser_->IndicatorValues()[0], 1.0f, 0.02f);
  EXPECT_NEAR(laser_->IndicatorValues()[1], 0.0f, 0.02f);
  EXPECT_NEAR(Light(0), laser_->IndicatorValues()[0], 1e-6f);
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kToA);
  EXPECT_EQ(solved_, 0);
  // At that pace the fifth indicator is full at about 6 seconds, four seconds or 240 frames from
  // here, so 300 frames leave some slack.
  ASSERT_TRUE(StepUntil([this] { return solved_ > 0; }, 300));
  EXPECT_EQ(control_->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(laser_->Enabled());
  EXPECT_EQ(marker_->Mode(), ThreeStateMotion::kToB);
  EXPECT_EQ(started_, 1);
}

TEST_F(PuzzleItemLaserTest, LeavingTheTargetDrainsAndSwitchesTheLastIndicatorsOffOneByOne) {
  MakeLaser();
  laser_->SetEnabled(true);
  Seconds(4.0f);
  blocker_->SetEnabled(true);
  Step();
  EXPECT_EQ(stopped_, 1);
  EXPECT_FALSE(laser_->IsCharging());
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kToB);
  // Taken after the frame that lost the target, so the comparison below shows the drain alone.
  float before = laser_->IndicatorValues()[2];
  Seconds(1.2f);  // charge about 2.8: indicator 2 goes off, 0 and 1 stay on
  EXPECT_LT(laser_->IndicatorValues()[2], before);
  EXPECT_NEAR(laser_->IndicatorValues()[0], 1.0f, 1e-4f);
  EXPECT_NEAR(laser_->IndicatorValues()[1], 1.0f, 1e-4f);
  // More than the 2.8 or so that is left, which shows that the charge stops at 0 instead of going
  // negative.
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(laser_->Charge(), 0.0f);
  EXPECT_EQ(solved_, 0);
}

TEST_F(PuzzleItemLaserTest, WithoutAControlItemItIsLoggedAndStaysInert) {
  MakeLaser(5, /*start=*/false);
  laser_->SetControlItem(nullptr);
  Step();
  EXPECT_TRUE(laser_->IsMisconfigured());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "ControlItem"));
  laser_->SetEnabled(true);
  // Longer than the six seconds or so a working laser needs to solve, so the zero counts are not
  // just a matter of waiting too briefly.
  Seconds(8.0f);
  EXPECT_EQ(solved_, 0);
  EXPECT_EQ(started_, 0);
}

TEST_F(PuzzleItemLaserTest, AZeroChargeTimeIsLoggedOnceAndChargesAtOnce) {
  MakeLaser(5, /*start=*/false);
  laser_->SetChargeTime(0.0f);
  Step();
  laser_->SetEnabled(true);
  Step();
  EXPECT_EQ(solved_, 1);
  for (float v : laser_->IndicatorValues()) EXPECT_FLOAT_EQ(v, 1.0f);
  // A division by the zero charge time could yield NaN, which the other checks on the laser would
  // not reveal here.
  EXPECT_FALSE(std::isnan(laser_->Charge()));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
