// The double-acting piston: its fixed-step run, the sliders narrowing the valves, the
// configuration reached by touch with its bounce and single RunningStarted, the wheel and
// glows, and the record through the save system.
#include "game/puzzles/families/PuzzleItemSteamPistonCollidingValves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr float kValveStep = 0.02f;

class SteamPistonCollidingValvesTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Make();
  }

  void Make() {
    for (const char* name : {"SliderA", "SliderB", "SliderC", "Wheel"}) Define(name, 2);
    MakeDefinitionsAndScene();
    engine::Time::SetFixedDeltaTime(kValveStep);
    handle_a_ = MakeHandle("Item", -2.0f);
    handle_b_ = MakeHandle("Other", 2.0f);
    // Valve A's reference at 0, valve B's at -1.5; each slider at its valve's offset height.
    ref_a_ = GameObject::CreateIn(game_scene_, "ValveA")->GetTransform();
    ref_b_ = GameObject::CreateIn(game_scene_, "ValveB")->GetTransform();
    ref_b_->SetPosition({0, -1.5f, 5});
    slider_a_ = MakeSlider("SliderA", -0.25f);
    slider_b_ = MakeSlider("SliderB", -1.75f);
    slider_c_ = MakeSlider("SliderC", 1.5f);
    wheel_item_ = MakeItem<PuzzleItem>("Wheel", {0, 0, 20});
    rumble_ = GameObject::CreateIn(game_scene_, "Rumble")->AddComponent<SteamRumble>();
    rumble_->StoppedOrRunning.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++rumble_events_; });
    rumble_->Started.Add([this](engine::Object*, const engine::EventArgs&) { ++rumble_events_; });
    glow_a_ = MakeGlow("GlowA", {1, 0, 0, 1});
    glow_b_ = MakeGlow("GlowB", {0, 0, 1, 1});
    wheel_ = GameObject::CreateIn(game_scene_, "Flywheel")->GetTransform();
    steam_a_ = MakeSteam("SteamA", 4.0f, 20.0f);
    steam_b_ = MakeSteam("SteamB", 1.0f, 2.0f);

    piston_ = GameObject::CreateIn(game_scene_, "Piston")
                  ->AddComponent<PuzzleItemSteamPistonCollidingValves>();
    piston_->SetHandles(handle_a_, handle_b_);
    piston_->SetSliders(slider_a_, slider_b_, slider_c_);
    piston_->SetCollision(1.25f, 0.25f, margin_);
    piston_->SetDeflection(30.0f, 0.0f);
    ValveCollision a;
    a.handle = handle_a_;
    a.sliders = {Ref<PuzzleItemNotchedSlider>(slider_a_)};
    a.reference = ref_a_;
    ValveCollision b;
    b.handle = handle_b_;
    b.sliders = {Ref<PuzzleItemNotchedSlider>(slider_b_)};
    b.reference = ref_b_;
    piston_->SetValveCollisions({a, b});
    if (shared_entry_) {
      // One valve that slider A and slider C both pass.
      a.sliders.push_back(Ref<PuzzleItemNotchedSlider>(slider_c_));
      piston_->SetValveCollisions({a});
    }
    piston_->SetRumble(rumble_);
    piston_->SetGlows(glow_a_, glow_b_);
    piston_->SetSteam(steam_a_, steam_b_);
    piston_->SetWheel(wheel_, nullptr, wheel_item_);
    piston_->RunningStarted.Add([this](engine::Object*, const engine::EventArgs&) { ++started_; });
    piston_->RunningStopped.Add([this](engine::Object*, const engine::EventArgs&) { ++stopped_; });
    Step(1, kValveStep);
    piston_->SetPowered(true);
    rumble_events_ = 0;
  }

  PuzzleItemRotateBetweenPoints* MakeHandle(const char* name, float x) {
    auto* handle = MakeItem<PuzzleItemRotateBetweenPoints>(name, {x, 2.2f, 5});
    handle->SetMaxAngle(90.0f);
    return handle;
  }

  // Five notches 1 apart along +x from x = -1; it starts on the middle one.
  PuzzleItemNotchedSlider* MakeSlider(const char* name, float y) {
    auto* slider = MakeItem<PuzzleItemNotchedSlider>(name, {-1, y, 5});
    slider->SetSlideAxis({1, 0, 0});
    slider->SetLimit(4.0f);
    slider->SetNotchCount(5);
    slider->SetInitialNotch(2);
    slider->SetDisableOnSolve(false);
    return slider;
  }

  ColourHolder* MakeGlow(const char* name, engine::Color colour) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->AddComponent<engine::MeshRenderer>();
    auto* glow = object->AddComponent<ColourHolder>();
    glow->colour = colour;
    return glow;
  }

  engine::ParticleSystem* MakeSteam(const char* name, float speed, float rate) {
    auto* system = GameObject::CreateIn(game_scene_, name)->AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetStartSpeed(speed);
    system->SetEmissionRate(rate);
    return system;
  }

  // Opens the valves to shares of their travel at once.
  void OpenValves(float a, float b) {
    handle_a_->SetAngle(90.0f * a);
    handle_b_->SetAngle(90.0f * b);
  }

  // The finger takes the slider from where it is along x by dx and lets go; it settles.
  void Slide(PuzzleItemNotchedSlider* slider, float dx) {
    Vector3 grab = slider->GetTransform()->Position() + Vector3(0.2f, 0, 0);
    Down(grab);
    for (int i = 1; i <= 20; ++i) MoveTo(grab + Vector3(dx * static_cast<float>(i) / 20.0f, 0, 0));
    Up();
    Step(120);
  }

  void PlaceSlider(PuzzleItemNotchedSlider* slider, float d, float y) {
    slider->GetTransform()->SetPosition({-1.0f + d, y, 5});
  }

  // Sliders A, B and C to their solved ends by touch.
  void ReachConfiguration() {
    Slide(slider_a_, -2.4f);
    Slide(slider_c_, -2.4f);
    Slide(slider_b_, 2.4f);
  }

  float margin_ = 1.0f;
  bool shared_entry_ = false;
  PuzzleItemRotateBetweenPoints* handle_a_ = nullptr;
  PuzzleItemRotateBetweenPoints* handle_b_ = nullptr;
  engine::Transform* ref_a_ = nullptr;
  engine::Transform* ref_b_ = nullptr;
  PuzzleItemNotchedSlider* slider_a_ = nullptr;
  PuzzleItemNotchedSlider* slider_b_ = nullptr;
  PuzzleItemNotchedSlider* slider_c_ = nullptr;
  PuzzleItem* wheel_item_ = nullptr;
  SteamRumble* rumble_ = nullptr;
  ColourHolder* glow_a_ = nullptr;
  ColourHolder* glow_b_ = nullptr;
  engine::Transform* wheel_ = nullptr;
  engine::ParticleSystem* steam_a_ = nullptr;
  engine::ParticleSystem* steam_b_ = nullptr;
  PuzzleItemSteamPistonCollidingValves* piston_ = nullptr;
  int started_ = 0;
  int stopped_ = 0;
  int rumble_events_ = 0;
};

TEST_F(SteamPistonCollidingValvesTest, TheFixedStepRunOutsideTheConfiguration) {
  struct Row {
    float position;
    float velocity;
  };
  struct Case {
    const char* name;
    float a;
    float b;
    float slow_speed;
    int first_row;  // step number of the first row
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"valve A drives it down from the top, damped near the end",
       1,
       0,
       1,
       1,
       {{9.991f, -0.45f},
        {9.9739f, -0.855f},
        {9.94951f, -1.2195f},
        {9.91856f, -1.54755f},
        {9.8817f, -1.8428f},
        {9.83953f, -2.10852f}}},
      {"valve B holds it against the top: each step reverses by -0.2",
       0,
       1,
       1,
       1,
       {{10.0f, -0.09f}, {10.0f, -0.0738f}, {10.0f, -0.07672f}, {10.0f, -0.07619f}}},
      {"slower than the slow speed mid-stroke it is not damped; the bottom reverses it",
       1,
       0,
       100,
       50,
       {{1.61747f, -19.39212f},
        {1.21963f, -19.89212f},
        {0.81178f, -20.39212f},
        {0.43573f, -18.80291f},
        {0.08827f, -17.37261f},
        {0.0f, 3.21707f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Make();
    piston_->SetDamping(0.1f, c.slow_speed);
    OpenValves(c.a, c.b);
    for (int step = 1; step < c.first_row; ++step) Step(1, kValveStep);
    for (size_t i = 0; i < c.rows.size(); ++i) {
      Step(1, kValveStep);
      EXPECT_NEAR(piston_->Position(), c.rows[i].position, 1e-3f) << "row " << i;
      EXPECT_NEAR(piston_->Velocity(), c.rows[i].velocity, 1e-3f) << "row " << i;
    }
    EXPECT_FALSE(piston_->ConfigurationSolved());
  }
}

TEST_F(SteamPistonCollidingValvesTest, SlidersNearAValveNarrowItsTravel) {
  struct Case {
    const char* name;
    float margin;     // end zone = 4 x 0.5 - margin
    float d;          // slider A's displacement
    float y;          // slider A's height (the valve's offset height is -0.25)
    float max_angle;  // of handle A
    float min_angle;
  };
  const Case cases[] = {
      {"at its start at the offset height: closed", 1, 0, -0.25f, 0, 0},
      {"at its start half a unit off: half", 1, 0, -0.75f, 45, 0},
      {"half-way into the end zone", 1, 0.5f, -0.25f, 45, 0},
      {"exactly the collision distance away: no collision", 1, 0, 1.5f, 90, 0},
      {"mid-stroke: no collision", 1, 2, -0.25f, 90, 0},
      {"at its far end the minimum rises", 1, 4, -0.25f, 90, 30},
      {"an end zone of 0: no narrowing", 2, 0, -0.25f, 90, 0},
      {"an end zone below 0: no narrowing", 3, 4, -0.25f, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    margin_ = c.margin;  // the end zone is taken at start
    Restart();
    Make();
    slider_a_->SetEnabled(false);  // held where it is put
    PlaceSlider(slider_a_, c.d, c.y);
    Step(1, kValveStep);
    EXPECT_NEAR(handle_a_->MaxAngle(), c.max_angle, 1e-3f);
    EXPECT_NEAR(handle_a_->MinAngle(), c.min_angle, 1e-3f);
  }
}

TEST_F(SteamPistonCollidingValvesTest, OfSeveralCollidingSlidersTheLastWins) {
  shared_entry_ = true;
  Restart();
  Make();
  slider_a_->SetEnabled(false);
  slider_c_->SetEnabled(false);
  PlaceSlider(slider_a_, 0.0f, -0.25f);  // would close it
  PlaceSlider(slider_c_, 0.0f, -0.75f);  // half
  Step(1, kValveStep);
  EXPECT_NEAR(handle_a_->MaxAngle(), 45.0f, 1e-3f);
}

TEST_F(SteamPistonCollidingValvesTest, SlidToItsConfigurationByTouchThePistonRunsAndBounces) {
  piston_->SetAccelerations(0.5f, 1.3f, 2.0f);  // a quick ramp
  OpenValves(0, 1);
  Slide(slider_a_, -2.4f);  // to its start: closes valve A
  EXPECT_TRUE(slider_a_->AtLowerLimit());
  EXPECT_NEAR(handle_a_->MaxAngle(), 0.0f, 1e-3f);
  EXPECT_FALSE(piston_->ConfigurationSolved());
  Slide(slider_c_, -2.4f);
  EXPECT_EQ(piston_->Direction(), 1);
  Slide(slider_b_, 2.4f);  // to its end: valve B is held at least a third open
  EXPECT_TRUE(slider_b_->AtUpperLimit());
  EXPECT_NEAR(handle_b_->MinAngle(), 30.0f, 1e-3f);
  EXPECT_TRUE(piston_->ConfigurationSolved());

  Step(300, kValveStep);
  // Valve B holds it against the top, where it now bounces back at 0.99 of its speed and
  // flips the direction (outside, the end took -0.2 of it): per step v = (v + acc) x 0.9 before
  // the end, so at rest -0.99 x 0.9 x acc / (1 + 0.99 x 0.9) after it.
  EXPECT_EQ(piston_->Direction(), 0);
  EXPECT_EQ(piston_->Position(), 10.0f);
  float acc = piston_->Acceleration();
  EXPECT_NEAR(piston_->Velocity(), -0.891f * acc / 1.891f, 0.01f);
  EXPECT_GT(piston_->Acceleration(), 0.9f);
  EXPECT_EQ(started_, 1);
  EXPECT_TRUE(piston_->RunningRaised());

  Slide(slider_c_, 1.2f);  // out of the configuration
  EXPECT_FALSE(piston_->ConfigurationSolved());
  EXPECT_EQ(stopped_, 1);
  Slide(slider_c_, -2.4f);  // and back: the acceleration is still high
  Step(10, kValveStep);
  EXPECT_EQ(started_, 2);
  EXPECT_EQ(stopped_, 1);
}

TEST_F(SteamPistonCollidingValvesTest,
       WithoutSubscribersRunningStartedIsNotRaisedAndTheFlagStaysClear) {
  piston_->RunningStarted.Clear();
  piston_->SetAccelerations(0.5f, 1.3f, 5.0f);
  ReachConfiguration();
  Step(150, kValveStep);
  EXPECT_TRUE(piston_->ConfigurationSolved());
  EXPECT_GT(piston_->Acceleration(), 0.9f);
  EXPECT_FALSE(piston_->RunningRaised());
}

TEST_F(SteamPistonCollidingValvesTest, TheGlowsTakeGlowBsColourAndTheLeaksSteamAsValues) {
  OpenValves(0.5f, 0.5f);
  Step(100, kValveStep);
  // Glow A shows glow B's colour with its own input in the alpha.
  EXPECT_EQ(glow_a_->colour.b, 1.0f);
  EXPECT_EQ(glow_a_->colour.r, 0.0f);
  EXPECT_NEAR(glow_a_->colour.a, 0.5f, 0.01f);
  EXPECT_NEAR(glow_b_->colour.a, 0.5f, 0.01f);
  // Both leaks at a quarter (half-open valves) of steam A's start speed and rate.
  EXPECT_NEAR(steam_a_->StartSpeed(), 1.0f, 0.05f);
  EXPECT_NEAR(steam_b_->StartSpeed(), 1.0f, 0.05f);
  EXPECT_NEAR(steam_b_->EmissionRate(), 5.0f, 0.2f);
  EXPECT_EQ(rumble_events_ > 0, true);  // the rumble hears every step
}

TEST_F(SteamPistonCollidingValvesTest, ZeroSolvedAccelerationOrEqualWheelSpeedsStayFinite) {
  struct Case {
    const char* name;
    float solved;
    float min_speed;
    float max_speed;
  };
  for (const Case& c : {Case{"solved acceleration 0", 0.0f, 6.0f, 18.0f},
                        Case{"equal wheel animation speeds", 1.3f, 6.0f, 6.0f}}) {
    SCOPED_TRACE(c.name);
    piston_->SetAccelerations(0.5f, c.solved, 0.01f);
    piston_->SetWheelAnimationSpeeds(c.min_speed, c.max_speed);
    OpenValves(1, 0);
    Step(200, kValveStep);
    EXPECT_TRUE(std::isfinite(piston_->WheelSpeed()));
    EXPECT_TRUE(std::isfinite(wheel_->Rotation().x));
    OpenValves(0, 1);
    Step(200, kValveStep);
    EXPECT_TRUE(std::isfinite(piston_->WheelSpeed()));
  }
}

TEST_F(SteamPistonCollidingValvesTest, TheRecordComesBackThroughTheSaveWithoutEvents) {
  piston_->SetAccelerations(0.5f, 1.3f, 5.0f);
  OpenValves(0, 1);
  ReachConfiguration();
  Step(150, kValveStep);
  ASSERT_EQ(started_, 1);
  float position = piston_->Position();
  float acceleration = piston_->Acceleration();
  int direction = piston_->Direction();
  int rumble_state = rumble_->State();
  std::string saved = SavedGameScene();

  // A restarted game loads the record before the piston's first frame.
  Restart();
  Make();
  started_ = stopped_ = 0;
  rumble_events_ = 0;
  LoadGameScene(saved);
  EXPECT_NEAR(piston_->Position(), position, 1e-4f);
  EXPECT_NEAR(piston_->Acceleration(), acceleration, 1e-4f);
  EXPECT_EQ(piston_->Direction(), direction);
  EXPECT_TRUE(piston_->ConfigurationSolved());
  EXPECT_TRUE(piston_->RunningRaised());
  EXPECT_EQ(rumble_events_, 0);  // a load raises no rumble event
  EXPECT_EQ(rumble_->State(), rumble_state);
}

}  // namespace
}  // namespace cindral
