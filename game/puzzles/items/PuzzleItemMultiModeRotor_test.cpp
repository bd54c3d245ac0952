// The steam rotor fed by its two valves on a fixed step: the speed and governor table, the
// running events and the lower-stop hit, the brake holding the governor, steam off, the save
// rule and the parts it cannot run without.
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

constexpr float kStep = 0.02f;

class PuzzleItemMultiModeRotorTest : public testing::FamilyTest {
 protected:
  // Make later builds its four puzzle items under these same names, so a new item needs its name
  // added here before the scene is made.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Rotor", "Inlet", "Outlet", "Brake"}) Define(name, 2);
    MakeDefinitionsAndScene();
  }
  // The machine with every part; leave one out by name.
  void Make(const std::string& without = "") {
    // Has to match the step that Steps passes, or the speed table would no longer fit.
    engine::Time::SetFixedDeltaTime(kStep);
    inlet_ = MakeItem<PuzzleItemRotateBetweenPoints>("Inlet", {-2, 0, 5});
    outlet_ = MakeItem<PuzzleItemRotateBetweenPoints>("Outlet", {2, 0, 5});
    // With a range of 0 to 90, Open can turn a fraction into an angle: 0.5 becomes 45 degrees.
    for (PuzzleItemRotateBetweenPoints* valve : {inlet_, outlet_}) {
      valve->SetMinAngle(0.0f);
      valve->SetMaxAngle(90.0f);
    }
    brake_ = MakeItem<PuzzleItemCollidingSlider>("Brake", {0, -2, 5});
    brake_->SetLength(1.0f);
    // The slider rests at the start while its solution lies at the far end, so the brake begins
    // unsolved and leaves the governor free.
    brake_->SetSolutionFraction(1.0f);  // pushed in, it would hold the governor
    needle_ = GameObject::CreateIn(game_scene_, "Needle")->GetTransform();
    jet_ = GameObject::CreateIn(game_scene_, "Jet")->AddComponent<engine::ParticleSystem>();
    jet_->SetStartSpeed(5.0f);
    jet_->SetEmissionRate(10.0f);
    animation_ = GameObject::CreateIn(game_scene_, "Flyballs")->AddComponent<engine::Animation>();
    GameObject* glass = GameObject::CreateIn(game_scene_, "Glass");
    glass->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&glow_material_);
    scroller_ = glass->AddComponent<LevelValue>();
    rotor_ = MakeItem<PuzzleItemMultiModeRotor>("Rotor", {0, 3, 8});
    // A part left out is still created in the scene; only the rotor's reference to it is null, so
    // nothing else differs between the cases.
    rotor_->SetValves(without == "inlet" ? nullptr : inlet_, without == "outlet" ? nullptr : outlet_);
    rotor_->SetBrakeSlider(without == "brake" ? nullptr : brake_);
    rotor_->SetNeedle(without == "needle" ? nullptr : needle_);
    rotor_->SetSteamParticles(without == "jet" ? nullptr : jet_);
    rotor_->SetGovernor(without == "governor" ? nullptr : animation_, &clip_);
    rotor_->SetGlowRenderer(glass->GetComponent<engine::MeshRenderer>());
    lower_hit_ = MakeSource("LowerHit");
    rotor_->SetAudio(MakeSource("Rising"), MakeSource("Falling"), MakeSource("UpperHit"),
                     lower_hit_, MakeSource("GovernorLoop"));
    rotor_->RunningStarted.Add([this](engine::Object*, const engine::EventArgs&) { ++started_; });
    rotor_->RunningStopped.Add([this](engine::Object*, const engine::EventArgs&) { ++stopped_; });
    // A rotor missing a part has logged its error by the time Make returns, which the last test
    // relies on.
    Steps(1);
  }
  AudioEventSource* MakeSource(const std::string& name) {
    auto* source = GameObject::CreateIn(game_scene_, name)->AddComponent<AudioEventSource>();
    source->SetReference(MakeSound(name));
    return source;
  }
  void Open(PuzzleItemRotateBetweenPoints* valve, float fraction) {
    valve->SetAngle(90.0f * fraction);
  }
  void Steps(int n) { Step(n, kStep); }
  // Valves solved and the inlet open: the machine runs up to the top.
  void RunUp() {
    // The brake stays unsolved, so the rotor ends up running but not solved. Of the 400 steps, 80
    // bring the speed to 1 and the rest give the governor time to reach its stop.
    inlet_->ItemSolved();
    outlet_->ItemSolved();
    Open(inlet_, 1.0f);
    rotor_->SetSteamOn(true, false);
    Steps(400);
  }

  // The clip and the material are handed over by address, so they are fixture members that outlive
  // Make.
  engine::AnimationClip clip_{"Governor", 1.0f};
  engine::Material glow_material_;
  PuzzleItemRotateBetweenPoints* inlet_ = nullptr;
  PuzzleItemRotateBetweenPoints* outlet_ = nullptr;
  PuzzleItemCollidingSlider* brake_ = nullptr;
  engine::Transform* needle_ = nullptr;
  engine::ParticleSystem* jet_ = nullptr;
  engine::Animation* animation_ = nullptr;
  LevelValue* scroller_ = nullptr;
  AudioEventSource* lower_hit_ = nullptr;
  PuzzleItemMultiModeRotor* rotor_ = nullptr;
  int started_ = 0;
  int stopped_ = 0;
};

TEST_F(PuzzleItemMultiModeRotorTest, TheSpeedRisesByItsRateAndTheGovernorLiftsPastEightTenths) {
  Make();
  Open(inlet_, 1.0f);
  Steps(10);
  EXPECT_FLOAT_EQ(rotor_->Speed(), 0.0f) << "nothing moves while the steam is off";
  rotor_->SetSteamOn(true, false);
  struct Row {
    int steps;  // since the steam came on
    float speed;
    bool governor_up;
  };
  // Each step gains 0.014 - 0.0015 = 0.0125, which gives 0.125 after 10 steps, 0.75 after 60, 0.8
  // after 64 and 1 after 80. The 64 step row sits right on the lift threshold, where the governor
  // is still down.
  const float per_step = 0.7f * kStep - 0.0015f;
  const Row rows[] = {{10, 10 * per_step, false}, {60, 60 * per_step, false},
                      {64, 64 * per_step, false}, {80, 1.0f, true}, {200, 1.0f, true}};
  int done = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.steps);
    // Rows count from the moment the steam came on, so only the difference is run: 10, 50, 4, 16
    // and 120 steps.
    Steps(row.steps - done);
    done = row.steps;
    EXPECT_NEAR(rotor_->Speed(), row.speed, 1e-4f);
    EXPECT_EQ(rotor_->GovernorPosition() > 0.0f, row.governor_up);
  }
  Steps(300);
  EXPECT_FLOAT_EQ(rotor_->GovernorPosition(), 1.0f) << "at its upper stop";
  EXPECT_NEAR(animation_->GetState("Governor")->NormalizedTime(), 1.0f, 1e-4f);
  EXPECT_GT(rotor_->NeedleAngle(), 200.0f);
  EXPECT_GT(rotor_->Glow(), 0.9f);
  EXPECT_GT(scroller_->Level(), 0.5f) << "the scroller carries the governor's share";
  EXPECT_FALSE(jet_->IsPlaying()) << "at the top the jet stops";
}

TEST_F(PuzzleItemMultiModeRotorTest, RunningStartsAndStopsOnceAndTheGovernorHitsItsLowerStop) {
  Make();
  RunUp();
  EXPECT_TRUE(rotor_->IsRunning());
  EXPECT_EQ(started_, 1);
  EXPECT_FALSE(rotor_->IsSolved()) << "the brake is not solved";
  // Solving is decided in a fixed step, so the rotor needs one step to notice the brake.
  brake_->ItemSolved();
  Steps(1);
  EXPECT_TRUE(rotor_->IsSolved());
  // A solved brake would hold the governor at the top, so it is released before the outlet opens.
  brake_->Unsolve();
  Open(outlet_, 1.0f);
  float hit_volume = 0.0f;
  bool bounced = false;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    // Stepping singly catches the hit as it happens, and the zero check keeps just the first one,
    // whose volume and rebound velocity are read in the same step.
    if (lower_hit_->IsPlaying() && hit_volume == 0.0f) {
      hit_volume = lower_hit_->Volume();
      bounced = rotor_->GovernorVelocity() > 0.0f;
    }
  }
  EXPECT_EQ(stopped_, 1);
  EXPECT_EQ(started_, 1);
  EXPECT_FALSE(rotor_->IsSolved()) << "leaving the running condition unsolves it";
  EXPECT_GT(hit_volume, 0.3f) << "louder than a touch at rest";
  EXPECT_LE(hit_volume, 1.0f);
  EXPECT_TRUE(bounced) << "fast onto the stop, it bounces";
  EXPECT_FLOAT_EQ(rotor_->GovernorPosition(), 0.0f);
}

TEST_F(PuzzleItemMultiModeRotorTest, TheBrakeHoldsTheGovernorAndSteamOffDropsItOtherwise) {
  for (bool brake : {true, false}) {
    SCOPED_TRACE(brake);
    // Each pass needs a new scene. The counters belong to the fixture and survive Restart, so they
    // are cleared by hand.
    Restart();
    SetUp();
    started_ = stopped_ = 0;
    Make();
    RunUp();
    ASSERT_FLOAT_EQ(rotor_->GovernorPosition(), 1.0f);
    if (brake) brake_->SetSolutionFraction(0.0f);  // where it rests: it solves and holds
    // Closing the inlet leaves only the decay: 300 steps take 0.45 off the speed, leaving 0.55.
    // That is below the 0.8 needed for lift, yet still above 0 when the steam goes off.
    Open(inlet_, 0.0f);
    Steps(300);
    EXPECT_EQ(rotor_->GovernorPosition() == 1.0f, brake) << "held up only by the brake";
    rotor_->SetSteamOn(false, false);
    EXPECT_EQ(rotor_->GovernorPosition() == 1.0f, brake);
    EXPECT_FLOAT_EQ(rotor_->Speed(), 0.0f);
    EXPECT_FALSE(rotor_->IsRunning());
    EXPECT_EQ(stopped_, 1);
  }
}

TEST_F(PuzzleItemMultiModeRotorTest, ASaveKeepsTheGovernorUpWhileTheInletLeadsOrTheBrakeHolds) {
  struct Case {
    const char* what;
    float inlet, outlet;
    bool brake;
    float governor;
  };
  const Case cases[] = {
      {"the inlet leads", 1.0f, 0.5f, false, 1.0f},
      {"the brake holds", 0.0f, 0.0f, true, 1.0f},
      {"neither", 0.5f, 0.5f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SetUp();
    Make();
    Open(inlet_, c.inlet);
    Open(outlet_, c.outlet);
    if (c.brake) brake_->SetSolutionFraction(0.0f);
    rotor_->SetSteamOn(true, false);
    // After two steps the speed is at most 0.025 and the governor is still down, so a position of
    // 1 after loading can come only from the save rule.
    Steps(2);
    std::string saved = SavedGameScene();
    // Everything is built again before loading, so no value can be left over from the saved rotor.
    Restart();
    SetUp();
    Make();
    LoadGameScene(saved);
    EXPECT_FLOAT_EQ(rotor_->GovernorPosition(), c.governor);
    EXPECT_FLOAT_EQ(rotor_->Speed(), c.governor);
    EXPECT_TRUE(rotor_->SteamOn());
  }
}

TEST_F(PuzzleItemMultiModeRotorTest, WithoutARequiredPartItIsLoggedAndStaysInert) {
  for (const char* part : {"inlet", "outlet", "brake", "needle", "jet", "governor"}) {
    SCOPED_TRACE(part);
    Restart();
    SetUp();
    const int errors = Logged().Count(engine::LogLevel::kError);
    Make(part);
    EXPECT_TRUE(rotor_->IsMisconfigured());
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), errors + 1);
    Open(inlet_, 1.0f);
    rotor_->SetSteamOn(true, false);
    // In a complete rotor these 20 steps would reach a speed of 0.25.
    Steps(20);
    EXPECT_FLOAT_EQ(rotor_->Speed(), 0.0f);
  }
}

}  // namespace
}  // namespace cindral
