#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

class SubmarineHologramTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    MakeHologram();
  }

  // The panel far to the side with the submarine on its object, the depth lever resting
  // midway (no input), the dial at 0 and the target at the submarine's start pose.
  void MakeHologram(bool start = true) {
    goggles_ = engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    lever_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Other", {-3, 0, 5});
    lever_->SetSegmentCount(2);
    lever_->SetStartSegment(1);
    dial_ = MakeItem<PuzzleItemFreeRotateBetweenPoints>("Combo", {3, 0, 5});
    dial_->SetMinAngle(-90.0f);
    hologram_ = MakeItem<PuzzleItemSubmarineHologram>("Item", {0, 10, 30});
    submarine_ = engine::GameObject::Create("Submarine", hologram_->GetTransform())->GetTransform();
    target_ = engine::GameObject::CreateIn(game_scene_, "Target")->GetTransform();
    target_->SetPosition({0, 15, 40});  // the start height: 10 + depth 5
    hologram_->SetSubmarine(submarine_);
    hologram_->SetDepthLever(lever_);
    hologram_->SetTurnDial(dial_);
    hologram_->SetTarget(target_);
    hologram_->SeaFloorImpact.Add([this](engine::Object*, const engine::EventArgs&) { ++impacts_; });
    if (start) Step();
  }

  void Seconds(float s, float dt = kFrameTime) {
    Step(static_cast<int>(std::lround(s / dt)), dt);
  }
  float SubmarineYaw() const {
    return engine::Mathf::DeltaAngle(0.0f, submarine_->Rotation().EulerAngles().y);
  }
  void TargetYaw(float yaw) { target_->SetRotation(Quaternion::Euler(0, yaw, 0)); }

  // Eyepiece on, held on target until solved.
  void Solve() {
    goggles_->Activate(false);
    ASSERT_TRUE(StepUntil([&] { return hologram_->IsSolved(); }, 400));
    ASSERT_TRUE(hologram_->FollowTarget());
  }

  GogglesController* goggles_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* lever_ = nullptr;
  PuzzleItemFreeRotateBetweenPoints* dial_ = nullptr;
  PuzzleItemSubmarineHologram* hologram_ = nullptr;
  engine::Transform* submarine_ = nullptr;
  engine::Transform* target_ = nullptr;
  int impacts_ = 0;
};

TEST_F(SubmarineHologramTest, TheFloorImpactCountsFromExactlyTheImpactSpeed) {
  // Without damping and with a whole input, quarter-second frames give exact speeds: the
  // submarine falls at 1, 2, ... 6 units a second and lands at 6.
  struct Case {
    float impact_speed;
    int impacts;
  };
  const Case cases[] = {{6.0f, 1}, {5.5f, 1}, {6.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.impact_speed);
    Restart();
    MakeDefinitionsAndScene();
    impacts_ = 0;
    MakeHologram();
    hologram_->SetDepthHandling(4.0f, 0.0f);
    hologram_->SetImpactSpeed(c.impact_speed);
    lever_->SetAngle(0.0f);
    Step(5, 0.25f);
    EXPECT_FALSE(hologram_->OnFloor());
    EXPECT_EQ(hologram_->DepthVelocity(), -5.0f);
    Step(1, 0.25f);
    EXPECT_TRUE(hologram_->OnFloor());
    EXPECT_EQ(hologram_->Depth(), 0.3f);
    EXPECT_EQ(hologram_->DepthVelocity(), 0.0f);
    EXPECT_EQ(impacts_, c.impacts);
    Step(8, 0.25f);
    EXPECT_EQ(impacts_, c.impacts) << "resting on the floor";
  }
  // Up off the floor and down fast again: a second impact.
  lever_->SetAngle(90.0f);
  Step(4, 0.25f);
  EXPECT_FALSE(hologram_->OnFloor());
  hologram_->SetImpactSpeed(1.0f);
  lever_->SetAngle(0.0f);
  ASSERT_TRUE(StepUntil([&] { return hologram_->OnFloor(); }, 100, 0.25f));
  EXPECT_EQ(impacts_, 1);
}

TEST_F(SubmarineHologramTest, TheDepthStaysWithinItsRange) {
  for (float lever : {90.0f, 0.0f}) {
    lever_->SetAngle(lever);
    for (int i = 0; i < 60 * 60; ++i) {
      Step();
      ASSERT_GE(hologram_->Depth(), 0.3f);
      ASSERT_LE(hologram_->Depth(), 17.5f);
    }
    EXPECT_EQ(hologram_->Depth(), lever > 0.0f ? 17.5f : 0.3f);
    EXPECT_EQ(hologram_->DepthVelocity(), 0.0f);
    EXPECT_NEAR(submarine_->LocalPosition().y, hologram_->Depth(), 1e-5f);
  }
}

TEST_F(SubmarineHologramTest, OnlyCalmAlignmentWithTheEyepieceOnCountsTowardTheHold) {
  struct Case {
    const char* name;
    bool eyepiece;
    float target_height, target_yaw, dial;
    bool counts;
  };
  const Case cases[] = {
      {"aligned", true, 15.0f, 0.0f, 0.0f, true},
      {"eyepiece off", false, 15.0f, 0.0f, 0.0f, false},
      {"too high", true, 15.1f, 0.0f, 0.0f, false},
      {"heading off", true, 15.0f, 12.0f, 0.0f, false},
      {"heading within tolerance", true, 15.0f, 8.0f, 0.0f, true},
      {"turning", true, 15.0f, 0.0f, 9.0f, false},  // input 9 / 90 x 17 = 1.7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    MakeHologram();
    if (c.eyepiece) goggles_->Activate(false);
    target_->SetPosition({0, c.target_height, 40});
    TargetYaw(c.target_yaw);
    dial_->SetAngle(c.dial);
    Seconds(1.0f);
    if (c.counts) {
      EXPECT_NEAR(hologram_->HoldTimer(), 1.0f, 0.02f);
      Seconds(1.6f);
      EXPECT_TRUE(hologram_->IsSolved());
      EXPECT_TRUE(hologram_->FollowTarget());
    } else {
      EXPECT_EQ(hologram_->HoldTimer(), 0.0f) << "reset on every frame";
      EXPECT_FALSE(hologram_->IsSolved());
    }
  }
}

TEST_F(SubmarineHologramTest, ABrokenHoldStartsOver) {
  goggles_->Activate(false);
  Seconds(2.0f);
  ASSERT_GT(hologram_->HoldTimer(), 1.9f);
  goggles_->Deactivate(false);
  Step();
  EXPECT_EQ(hologram_->HoldTimer(), 0.0f);
  goggles_->Activate(false);
  Seconds(2.0f);
  EXPECT_FALSE(hologram_->IsSolved());
  Seconds(0.6f);
  EXPECT_TRUE(hologram_->IsSolved());
}

// The hold is complete on the frame the timer reaches the hold time, also when a frame lands on
// it exactly; a hold time of nothing is complete on the first aligned frame.
TEST_F(SubmarineHologramTest, TheHoldSolvesOnReachingTheHoldTime) {
  struct Case {
    const char* name;
    float hold_time;
    float dt;
    int frames;  // aligned frames up to the solve
  };
  const Case cases[] = {
      {"quarter-second frames onto 1 s", 1.0f, 0.25f, 4},
      {"eighth-second frames onto 2.5 s", 2.5f, 0.125f, 20},
      {"zero hold", 0.0f, kFrameTime, 1},
      {"negative hold", -1.0f, kFrameTime, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    MakeHologram();
    hologram_->SetHoldTime(c.hold_time);
    goggles_->Activate(false);
    Step(c.frames - 1, c.dt);
    EXPECT_FALSE(hologram_->IsSolved());
    Step(1, c.dt);
    EXPECT_TRUE(hologram_->IsSolved());
    EXPECT_TRUE(hologram_->FollowTarget());
  }
}
// Once solved it follows the target by itself, turning the short way across 0/360.
TEST_F(SubmarineHologramTest, SolvedItFollowsTheTargetTheShortWayRound) {
  Solve();
  struct Case {
    float target_yaw, final_yaw;
  };
  const Case cases[] = {{350.0f, -10.0f}, {20.0f, 20.0f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target_yaw);
    TargetYaw(c.target_yaw);
    float start = SubmarineYaw();
    float way = engine::Mathf::DeltaAngle(start, c.final_yaw);
    Seconds(0.5f);
    EXPECT_GT((SubmarineYaw() - start) * way, 0.0f) << "moving toward it the short way";
    Seconds(25.0f);
    EXPECT_NEAR(SubmarineYaw(), c.final_yaw, 1.0f);
  }
  // The controls no longer steer it; the depth follows the target too.
  dial_->SetAngle(90.0f);
  target_->SetPosition({0, 17, 40});
  Seconds(25.0f);
  EXPECT_NEAR(submarine_->Position().y, 17.0f, 0.05f);
  EXPECT_NEAR(SubmarineYaw(), 0.0f, 1.0f);
}

TEST_F(SubmarineHologramTest, BadSettingsAndEmptyFramesGiveNoNaN) {
  auto* motor = engine::GameObject::CreateIn(game_scene_, "Motor")->AddComponent<AudioEventSource>();
  hologram_->SetMotor(motor, nullptr);
  hologram_->SetMotorRange(0.0f, 1.0f, 0.5f, 1.0f);
  dial_->SetMaxAngle(0.0f);  // no range to divide by: no turn input
  dial_->SetAngle(0.0f);
  Step(10);
  EXPECT_EQ(hologram_->TurnInput(), 0.0f);
  Solve();
  Step(1, 0.0f);  // a frame without time after solving
  Step(5);
  EXPECT_TRUE(std::isfinite(motor->Volume()));
  EXPECT_TRUE(std::isfinite(motor->Pitch()));
  EXPECT_TRUE(std::isfinite(hologram_->Yaw()));
  EXPECT_TRUE(std::isfinite(hologram_->Depth()));
}

TEST_F(SubmarineHologramTest, TheMotorIsHeardWhileThePanelsFaceIsCurrentWithTheEyepieceOn) {
  AudioEventReference hum = MakeSound("Hum");
  auto* motor = engine::GameObject::CreateIn(game_scene_, "Motor")->AddComponent<AudioEventSource>();
  motor->SetReference(hum);
  auto* face = engine::GameObject::CreateIn(game_scene_, "Panel")->AddComponent<Face>();
  auto* other = engine::GameObject::CreateIn(game_scene_, "Elsewhere")->AddComponent<Face>();
  hologram_->SetMotor(motor, face);
  hologram_->SetMotorRange(0.0f, 1.0f, 0.8f, 1.2f);
  Step();
  CindralController::Instance()->AdoptCurrentFace(face);
  goggles_->Activate(false);
  target_->SetPosition({0, 30, 40});  // out of reach: never solved here
  lever_->SetAngle(90.0f);
  Seconds(3.0f);
  EXPECT_TRUE(motor->IsPlaying());
  // Rising at its steady speed (0.9 / ln 10 a second): the volume has blended to it.
  float t = std::fabs(hologram_->DepthVelocity());
  EXPECT_NEAR(t, 0.9f / std::log(10.0f), 0.01f);
  EXPECT_NEAR(motor->Volume(), t, 0.01f);
  EXPECT_NEAR(motor->Pitch(), 0.8f + 0.4f * t, 0.01f);

  struct Case {
    const char* name;
    bool eyepiece;
    Face* current;
    int state;
  };
  const Case silent[] = {
      {"another face", true, other, PuzzleItem::kActive},
      {"eyepiece off", false, face, PuzzleItem::kActive},
      {"inactive", true, face, PuzzleItem::kLocked},
  };
  for (const Case& c : silent) {
    SCOPED_TRACE(c.name);
    if (c.eyepiece) goggles_->Activate(false);
    else goggles_->Deactivate(false);
    CindralController::Instance()->AdoptCurrentFace(c.current);
    hologram_->SetState(c.state);
    float depth = hologram_->Depth();
    Seconds(1.0f);
    EXPECT_FALSE(motor->IsPlaying()) << "faded below 0.05 and stopped";
    EXPECT_LT(motor->Volume(), 0.05f);
    if (c.state != PuzzleItem::kActive) {
      EXPECT_EQ(hologram_->Depth(), depth) << "nothing moves";
    }
    // Back to audible for the next case.
    goggles_->Activate(false);
    CindralController::Instance()->AdoptCurrentFace(face);
    hologram_->SetState(PuzzleItem::kActive);
    lever_->SetAngle(0.0f);
    Seconds(2.0f);
    ASSERT_TRUE(motor->IsPlaying());
  }
}

// Depth and heading are not saved: a solved hologram comes back at its start depth, following
// its target again as its solve left it (steered by its controls it would drift off), and it is
// not tested for alignment again.
TEST_F(SubmarineHologramTest, ASolvedHologramLoadsAtItsStartFollowingItsTargetAgain) {
  Solve();
  target_->SetPosition({0, 12, 40});
  Seconds(10.0f);
  ASSERT_LT(hologram_->Depth(), 4.0f);
  std::string saved = SavedGameScene();

  Restart();
  MakeDefinitionsAndScene();
  MakeHologram(/*start=*/false);
  target_->SetPosition({0, 12, 40});
  manager_->FlushPending();
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(hologram_->IsSolved());
  EXPECT_TRUE(hologram_->FollowTarget());
  EXPECT_NEAR(hologram_->Depth(), 5.0f, 0.1f);
  EXPECT_NEAR(hologram_->Yaw(), 0.0f, 1e-3f);
  goggles_->Activate(false);
  Seconds(10.0f);
  EXPECT_LT(hologram_->Depth(), 4.0f) << "it homes in on its target again";
}

}  // namespace
}  // namespace cindral
