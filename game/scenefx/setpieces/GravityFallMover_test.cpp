// The slider under gravity: knocks by arrival speed, the clamp at the upper end and the bounce
// at the lower one, falling along a tilted axis, the roll loop's threshold, the zero-length
// guards and the saved position.
#include "game/scenefx/setpieces/GravityFallMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventPlayer.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 0.05f;

// Builds sliders in a fresh game scene and reads the knocks back from the audio manager's record
// of one-shots.
class GravityFallMoverTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    knock_ = MakeSound("Knock");
  }

  // Slides along +x from its rest at the origin: one unit forward, backward as given.
  GravityFallMover* MakeMover(const std::string& name, float backward = 0.0f) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    GravityFallMover* mover = object->AddComponent<GravityFallMover>();
    // The length of 2 is deliberate: the ends land one unit away only if the axis is normalised.
    mover->SetSlideAxis({2, 0, 0});
    mover->SetBackwardDistance(backward);
    mover->SetImpactSound(knock_);
    return mover;
  }

  // Volumes of the knocks played so far.
  std::vector<float> KnockVolumes() const {
    std::vector<float> out;
    for (const OneShotRecord& shot : audio_->OneShots()) {
      const AudioEventSource* source = shot.source.Get();
      // Skips shots whose source is gone and sounds other than the knock.
      if (source == nullptr || !(source->Reference() == knock_)) continue;
      out.push_back(source->Players()[0]->Source()->Volume());
    }
    return out;
  }

  static float X(const GravityFallMover* m) { return m->GetTransform()->LocalPosition().x; }

  AudioEventReference knock_;
};

TEST_F(GravityFallMoverTest, AnArrivalKnocksByItsSpeedAndStopsOnTheUpperEnd) {
  struct Case {
    float speed;
    float full_volume_speed;
    std::vector<float> volumes;
  };
  // The minimum impact speed stays at its default of 1. Speed 1 is therefore silent, as an arrival
  // must exceed it; 2 gives (2 - 1) / (3 - 1) = 0.5; 6 gives 2.5, clamped to 1.
  const Case cases[] = {
      {0.5f, 3.0f, {}},
      {1.0f, 3.0f, {}},
      {2.0f, 3.0f, {0.5f}},
      {3.0f, 3.0f, {1.0f}},
      {6.0f, 3.0f, {1.0f}},
      // A full-volume speed not above the minimum is full volume, not a division by zero.
      {2.0f, 1.0f, {1.0f}},
      {2.0f, 0.5f, {1.0f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.speed << " with full volume at " << c.full_volume_speed);
    GravityFallMover* mover = MakeMover("Slider" + std::to_string(n++));
    mover->SetFullVolumeSpeed(c.full_volume_speed);
    Step();
    // Halfway along, outside both end bands. From the rest at 0, which is the lower end here, the
    // move would begin inside a band.
    mover->SetPosition(0.5f);
    mover->SetVelocity({c.speed, 0, 0});
    std::vector<float> before = KnockVolumes();
    // Two seconds in all: the slowest slider needs one second for its half unit. With no gravity
    // or damping it arrives at the speed it was given.
    Step(40, kDt);
    std::vector<float> after = KnockVolumes();
    // Knocks of earlier cases stay in the record, so only those added since the slider was
    // launched are compared.
    std::vector<float> played(after.begin() + static_cast<long>(before.size()), after.end());
    ASSERT_EQ(played.size(), c.volumes.size());
    for (size_t i = 0; i < played.size(); ++i) EXPECT_NEAR(played[i], c.volumes[i], 1e-4f);
    EXPECT_FLOAT_EQ(X(mover), 1.0f);
    EXPECT_EQ(mover->Velocity(), Vector3::Zero());
    // Takes the finished slider out of the following cases.
    mover->GetGameObject()->SetActive(false);
  }
}

TEST_F(GravityFallMoverTest, TheLowerEndBouncesWhenAskedAndStopsOtherwise) {
  struct Case {
    bool bounce;
    float after;
  };
  for (const Case& c : {Case{true, 1.5f}, Case{false, 0.0f}}) {
    SCOPED_TRACE(c.bounce);
    GravityFallMover* mover = MakeMover(c.bounce ? "Bouncy" : "Dull", 1.0f);
    mover->SetBounce(c.bounce, 0.75f);
    Step();
    mover->SetVelocity({-2, 0, 0});
    size_t knocks = KnockVolumes().size();
    // Nothing but the lower end can change this velocity, so the first change marks the arrival,
    // after about ten steps of 0.1 from 0 to -1.
    ASSERT_TRUE(StepUntil([&] { return mover->Velocity().x != -2.0f; }, 100, kDt));
    EXPECT_FLOAT_EQ(X(mover), -1.0f);
    // The bounce turns -2 into 2 x 0.75 = 1.5; without it the velocity is 0.
    EXPECT_NEAR(mover->Velocity().x, c.after, 1e-5f);
    // One knock in both cases: bouncing does not add a second.
    EXPECT_EQ(KnockVolumes().size(), knocks + 1);
    mover->GetGameObject()->SetActive(false);
  }
}

TEST_F(GravityFallMoverTest, GravityPullsAlongTheShareOfTheAxisThatPointsDown) {
  // Tilted 30 degrees below the horizontal: half of gravity lies along it.
  GameObject* holder = GameObject::CreateIn(game_scene_, "Ramp");
  // Turning the parent tilts the slider's +x downward while its own local axis stays +x.
  holder->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, -30));
  GravityFallMover* mover = MakeMover("Ball", 0.0f);
  mover->GetTransform()->SetParent(holder->GetTransform(), false);
  mover->SetForwardDistance(2.0f);
  mover->SetGravityScale(1.0f);
  GravityFallMover* idle = MakeMover("Idle", 1.0f);
  // The first step moves by the old velocity of 0 and then adds gravity, so exactly one step's
  // worth is found: 0.5 x 9.81 x 0.05, about 0.245.
  Step(1, kDt);
  EXPECT_NEAR(mover->Velocity().x, 0.5f * 9.81f * kDt, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return X(mover) >= 2.0f; }, 200, kDt));
  // Gravity goes on pressing against the end; the position must not creep past it.
  Step(5, kDt);
  EXPECT_FLOAT_EQ(X(mover), 2.0f);
  EXPECT_NEAR(mover->GetTravelFraction(), 1.0f, 1e-5f);
  // Gravity scale 0 and no velocity: it stays.
  EXPECT_EQ(idle->GetTransform()->LocalPosition(), Vector3::Zero());
  // The rest lies midway between the ends at -1 and 1.
  EXPECT_FLOAT_EQ(idle->GetTravelFraction(), 0.5f);
}

TEST_F(GravityFallMoverTest, StoppedItHoldsAndNoForwardDistanceReadsAsNoTravel) {
  GravityFallMover* mover = MakeMover("Held", 1.0f);
  // The upper end now coincides with the rest, so the slider can only go backward. It does move,
  // by 0.025 a step, and the ratio must still be 0 rather than a division by zero.
  mover->SetForwardDistance(0.0f);
  Step();
  mover->SetVelocity({-0.5f, 0, 0});
  Step(3, kDt);
  EXPECT_EQ(mover->GetTravelRatio(), 0.0f);
  mover->StopMoving();
  // Read after the stop: the later steps must neither move it nor bring back its velocity.
  Vector3 at = mover->GetTransform()->LocalPosition();
  Step(5, kDt);
  EXPECT_EQ(mover->GetTransform()->LocalPosition(), at);
  EXPECT_EQ(mover->Velocity(), Vector3::Zero());
  mover->StartMoving();
  EXPECT_TRUE(mover->Active());
}

TEST_F(GravityFallMoverTest, TheRollLoopStartsOnlyAboveItsThreshold) {
  AudioEventReference roll = MakeSound("Roll");
  GravityFallMover* slow = MakeMover("Slow", 1.0f);
  slow->SetRollSound(roll);
  GravityFallMover* fast = MakeMover("Fast", 1.0f);
  fast->SetRollSound(roll);
  Step();
  ASSERT_NE(slow->RollSource(), nullptr);
  // Standing still: silent.
  EXPECT_FALSE(fast->RollSource()->IsPlaying());
  // Speed 0.1 aims at a volume of 0.1 / 3, about 0.033, which is below the audible 0.05. Speed 3
  // aims at full volume.
  slow->SetVelocity({0.1f, 0, 0});
  fast->SetVelocity({3.0f, 0, 0});
  Step(1, kDt);
  EXPECT_FALSE(slow->RollSource()->IsPlaying());
  EXPECT_TRUE(fast->RollSource()->IsPlaying());
  // The step that starts the loop leaves it at volume 0; the next one raises it.
  EXPECT_EQ(fast->RollSource()->Volume(), 0.0f);
  Step(1, kDt);
  EXPECT_GT(fast->RollSource()->Volume(), GravityFallMover::kRollAudible);
  // Seven steps of 0.15 carry the fast slider past 1, so it is now held at its upper end and its
  // speed for the loop becomes 0.
  Step(5, kDt);
  EXPECT_FALSE(slow->RollSource()->IsPlaying());
  // At rest on the end the loop dies away.
  ASSERT_TRUE(StepUntil([&] { return !fast->RollSource()->IsPlaying(); }, 100, kDt));
  fast->StopMoving();
  EXPECT_FALSE(fast->RollSource()->IsPlaying());
}

TEST_F(GravityFallMoverTest, ItsGizmoIsADotAndItsLineOfTravel) {
  GetWorld().MutableSettings().platform = "OSXEditor";  // gizmos exist in the editor only
  GravityFallMover* mover = MakeMover("Drawn", 0.5f);
  // Raised off the origin to show that the gizmo follows the world position: the line runs from
  // 0.5 behind the object to 1 ahead of it, at height 1.
  mover->GetTransform()->SetPosition({0, 1, 0});
  Step();
  mover->OnDrawGizmos();
  std::vector<const engine::GraphicsCommand*> gizmos =
      engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kGizmo);
  ASSERT_EQ(gizmos.size(), 2u);
  EXPECT_EQ(gizmos[0]->radius, 0.05f);
  ASSERT_EQ(gizmos[1]->vertices.size(), 2u);
  EXPECT_EQ(gizmos[1]->vertices[0], Vector3(-0.5f, 1, 0));
  EXPECT_EQ(gizmos[1]->vertices[1], Vector3(1, 1, 0));
}

TEST_F(GravityFallMoverTest, ItsPositionSurvivesASaveAndTheEndsStayTheScenes) {
  GravityFallMover* mover = MakeMover("Drawer", 1.0f);
  Step();
  mover->SetPosition(0.75f);
  Step();
  std::string xml = SavedGameScene();
  Restart();
  MakeGameScene();
  knock_ = MakeSound("Knock");
  // The old pointer belongs to the scene before the restart, so the slider is set up anew with the
  // same name and distances.
  mover = MakeMover("Drawer", 1.0f);
  // Loaded before the first step, with the new slider still at 0. Were the rest taken after the
  // saved pose was applied, the upper end would come out at 1.75 instead of 1.
  LoadGameScene(xml);
  Step();
  EXPECT_FLOAT_EQ(X(mover), 0.75f);
  EXPECT_EQ(mover->UpperEnd(), Vector3(1, 0, 0));
  EXPECT_EQ(mover->LowerEnd(), Vector3(-1, 0, 0));
}

}  // namespace
}  // namespace cindral
