// The rumble's states and events, the needle and the lifted part with its steam and loop, and
// a restore that brings the state back without a word to the graphs.
#include "game/mechanisms/driven/SteamRumble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The loop source sits on the steam object and is handed to the rumble by no setter here, so the
// loop checks below also cover the rumble finding it there.
class SteamRumbleTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    GameObject* machine = GameObject::CreateIn(game_scene_, "Boiler");
    needle_ = GameObject::CreateIn(game_scene_, "Needle")->GetTransform();
    needle_->SetParent(machine->GetTransform());
    lid_ = GameObject::CreateIn(game_scene_, "Lid")->GetTransform();
    lid_->SetPosition({0, 2, 0});
    GameObject* steam = GameObject::CreateIn(game_scene_, "Steam");
    steam_ = steam->AddComponent<engine::ParticleSystem>();
    steam_->SetPlayOnAwake(false);
    loop_ = steam->AddComponent<AudioEventSource>();
    loop_->SetReference(MakeSound("Hiss"));
    landing_ = MakeSound("Clunk");

    rumble_ = machine->AddComponent<SteamRumble>();
    rumble_->SetNeedle(needle_);
    rumble_->SetLiftTarget(lid_);
    rumble_->SetSteamParticles(steam_);
    rumble_->SetLandingAudio(landing_);
    // The first step runs the component's start before the counters subscribe, so they hold
    // nothing raised while it set itself up.
    Step();
    rumble_->Started.Add([this](engine::Object*, const engine::EventArgs&) { ++started_; });
    rumble_->StoppedOrRunning.Add([this](engine::Object*, const engine::EventArgs&) { ++other_; });
  }

  float NeedleAngle() const {
    return MathUtil::TwistAngle(needle_->LocalRotation(), Vector3::Forward());
  }

  engine::Transform* needle_ = nullptr;
  engine::Transform* lid_ = nullptr;
  engine::ParticleSystem* steam_ = nullptr;
  AudioEventSource* loop_ = nullptr;
  AudioEventReference landing_;
  SteamRumble* rumble_ = nullptr;
  int started_ = 0;
  int other_ = 0;
};

TEST_F(SteamRumbleTest, EveryRefreshRaisesTheEventOfTheStateChangedOrNot) {
  struct Case {
    bool powered;
    bool running;
    int state;
    bool started;
  };
  const Case cases[] = {
      {false, true, SteamRumble::kOff, false},
      {false, false, SteamRumble::kOff, false},
      {true, true, SteamRumble::kRunning, false},
      {true, false, SteamRumble::kStarting, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "powered " << c.powered << ", running " << c.running);
    rumble_->SetRunning(c.running);
    rumble_->SetPowered(c.powered);
    // The setters can raise events themselves, as the next test relies on, so the counters start
    // again here and count just the two refreshes. The state is the same on both, yet each has to
    // raise its event, which gives 2 and not 1.
    started_ = other_ = 0;
    rumble_->RefreshState();
    rumble_->RefreshState();
    EXPECT_EQ(rumble_->State(), c.state);
    EXPECT_EQ(started_, c.started ? 2 : 0);
    EXPECT_EQ(other_, c.started ? 0 : 2);
    EXPECT_EQ(rumble_->IsStarting(), c.started);
  }
}

// The flag follows the events and not the state: it is left alone when the event raised has no
// subscriber. State() and IsStarting() can therefore disagree, here off and still starting.
TEST_F(SteamRumbleTest, WithoutSubscribersTheStartingFlagKeepsItsValue) {
  SteamRumble* bare = GameObject::CreateIn(game_scene_, "Bare")->AddComponent<SteamRumble>();
  Step();
  engine::Subscription started =
      bare->Started.Add([](engine::Object*, const engine::EventArgs&) {});
  bare->SetRunning(false);
  bare->SetPowered(true);
  EXPECT_TRUE(bare->IsStarting());
  bare->Started.Remove(started);
  bare->SetPowered(false);  // StoppedOrRunning, heard by nobody
  EXPECT_EQ(bare->State(), SteamRumble::kOff);
  EXPECT_TRUE(bare->IsStarting());
}

TEST_F(SteamRumbleTest, EachStateSetsTheNeedleAndOnlyAnAngleAboveTheThresholdLiftsThePart) {
  struct Case {
    const char* name;
    bool powered;
    bool running;
    float threshold;
    float idle_volume;
    float angle;
    bool lifted;
    bool loop_playing;
    float loop_volume;  // when playing
  };
  // The threshold decides the lift: an angle of 230 lifts the part at 190 but leaves it down at
  // 250, where the idle volume decides whether the loop plays.
  const Case cases[] = {
      {"off", false, true, 190, 0.3f, 0, false, false, 0},
      {"starting: 100 is below the threshold", true, false, 190, 0.3f, 100, false, false, 0},
      {"running: lifted, full loop", true, true, 190, 0.3f, 230, true, true, 1},
      {"running at rest: the idle loop", true, true, 250, 0.3f, 230, false, true, 0.3f},
      {"running at rest without an idle volume: silent", true, true, 250, 0, 230, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rumble_->SetSway(4.0f, 0.0f);
    rumble_->SetLiftThresholdAngle(c.threshold);
    rumble_->SetIdleVolume(c.idle_volume);
    rumble_->SetRunning(c.running);
    rumble_->SetPowered(c.powered);
    // The load test below checks an ease of 0.05 a step. At that rate 400 steps leave 0.95^400,
    // about 1e-9, of the way, far inside the 0.01 allowed.
    Step(400);
    EXPECT_NEAR(rumble_->CurrentAngle(), c.angle, 0.01f);
    // A rotation cannot tell 230 from -130, so the expected angle is wrapped before the
    // comparison: DeltaAngle(0, 230) is -130.
    EXPECT_NEAR(NeedleAngle(), engine::Mathf::DeltaAngle(0.0f, c.angle), 0.05f);
    EXPECT_EQ(rumble_->Lift() > 0.0f, c.lifted);
    EXPECT_NEAR(lid_->Position().y, 2.0f + rumble_->Lift(), 1e-4f);
    EXPECT_EQ(steam_->IsPlaying(), c.lifted);
    EXPECT_EQ(loop_->IsPlaying(), c.loop_playing);
    if (c.loop_playing) {
      EXPECT_NEAR(loop_->Volume(), c.loop_volume, 0.1f);
    }
    // Back to rest between cases.
    rumble_->SetPowered(false);
    // The cases share one rumble, so the part has to be down and the loop silent before the next
    // one begins.
    Step(600);
  }
}

TEST_F(SteamRumbleTest, PoweredOffTheLiftedPartFallsLandsOnceAndTheLoopFadesOut) {
  rumble_->SetPowered(true);
  Step(300);
  ASSERT_GT(rumble_->Lift(), 0.0f);
  ASSERT_TRUE(loop_->IsPlaying());

  rumble_->SetPowered(false);
  int pushed_frames = 0;
  int landings_seen = 0;
  int landings_playing = 0;
  float lowest = 0.0f;
  for (int i = 0; i < 900; ++i) {
    float angle_before = rumble_->CurrentAngle();
    float velocity_before = rumble_->LiftVelocity();
    Step();
    // The push acts only above the threshold; below it the velocity only loses.
    if (angle_before > 190.0f && rumble_->LiftVelocity() > velocity_before) ++pushed_frames;
    // Below the threshold and still in the air, nothing may add upward speed; the small allowance
    // is for float rounding. Frames at rest are left out, since no fall is under way.
    if (rumble_->CurrentAngle() <= 190.0f && rumble_->Lift() > 0.0f) {
      EXPECT_LE(rumble_->LiftVelocity(), velocity_before + 1e-6f);
    }
    // Starts from zero, so only a lift below the rest height could change it. The check for 0
    // after the loop thus proves that the part never sank past its rest.
    lowest = std::min(lowest, rumble_->Lift());
    int playing = Plays(landing_, rumble_->GetTransform());
    // Only a rise in the number of playing sounds counts as a landing. Readings of 0, 1, 1, 0 add
    // up to one, however long the sound lasts.
    landings_seen += std::max(0, playing - landings_playing);
    landings_playing = playing;
  }
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_EQ(rumble_->Lift(), 0.0f);
  EXPECT_EQ(landings_seen, 1);  // on the frame it came down, not while it rests
  EXPECT_FALSE(steam_->IsPlaying());
  EXPECT_FALSE(loop_->IsPlaying());
  EXPECT_NEAR(rumble_->CurrentAngle(), 0.0f, 0.01f);
}

TEST_F(SteamRumbleTest, PoweredAtStartGoesStraightToRunning) {
  SteamRumble* other = GameObject::CreateIn(game_scene_, "Other")->AddComponent<SteamRumble>();
  other->SetPoweredAtStart(true);
  Step();
  EXPECT_TRUE(other->Powered());
  EXPECT_EQ(other->State(), SteamRumble::kRunning);
}

TEST_F(SteamRumbleTest, ALoadBringsTheStateBackWithoutAnEventAndTheNeedleEasesOn) {
  rumble_->SetRunning(false);
  rumble_->SetPowered(true);
  ASSERT_TRUE(rumble_->IsStarting());
  std::string saved = SavedGameScene();

  // Both flags are turned round after the save, so the values found after the load cannot be
  // leftovers.
  rumble_->SetRunning(true);
  rumble_->SetPowered(false);
  Step(400);
  ASSERT_NEAR(rumble_->CurrentAngle(), 0.0f, 0.01f);
  started_ = other_ = 0;

  LoadGameScene(saved);
  EXPECT_TRUE(rumble_->Powered());
  EXPECT_FALSE(rumble_->Running());
  EXPECT_EQ(rumble_->State(), SteamRumble::kStarting);
  EXPECT_TRUE(rumble_->IsStarting());
  EXPECT_EQ(started_ + other_, 0);
  float before = rumble_->CurrentAngle();
  Step();
  // The load leaves the needle to ease to its target: one step covers 5 percent of the way to the
  // starting angle of 100, so from 0 it would reach 5.
  EXPECT_NEAR(rumble_->CurrentAngle(), engine::Mathf::Lerp(before, 100.0f, 0.05f), 1e-4f);
  EXPECT_EQ(started_ + other_, 0);
}

TEST_F(SteamRumbleTest, AnUnknownSavedStateReadsAsOff) {
  rumble_->SetPowered(true);
  std::string saved = SavedGameScene();
  // The value 2 is the running state, reached by power since nothing here turns running off. The
  // text must match the saved form exactly; if that form changes, the assert fails and prints the
  // save.
  std::string key = R"(<Data name="State"><int v="2"/>)";
  size_t at = saved.find(key);
  ASSERT_NE(at, std::string::npos) << saved;
  saved.replace(at, key.size(), R"(<Data name="State"><int v="7"/>)");
  LoadGameScene(saved);
  EXPECT_EQ(rumble_->State(), SteamRumble::kOff);
  EXPECT_TRUE(Logged().Contains("is not known"));
}

}  // namespace
}  // namespace cindral
