// The tag trigger counter, the particle helpers and the quality gates.
#include "game/scenefx/scene/TagTriggerCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/io/SystemInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/quality/DepthOfFieldParticleStopper.h"
#include "game/scenefx/quality/GraphicsDeviceSwitch.h"
#include "game/scenefx/quality/QualityGatedDestroyer.h"
#include "game/scenefx/scene/ParticleAutoDestroy.h"
#include "game/scenefx/scene/ParticleSequencer.h"

namespace cindral {
namespace {

using engine::Vector3;

// Fixture for small scene components. The game's types are registered before the scene is made, so
// they are known by the time a test adds components.
class SmallUtilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }

  // Makes a small box that the tests move by hand. It starts at kAway, so it touches nothing near
  // the origin until a test places it there.
  engine::GameObject* MakeBody(const char* name, const char* tag) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->SetTag(tag);
    body->GetTransform()->SetPosition(kAway);
    body->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    // Kinematic, so the body stays where the test puts it instead of falling or being pushed.
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return body;
  }

  // Ten units above the origin, where the plate stands: out of reach for boxes 0.2 wide.
  static constexpr Vector3 kAway{0, 10, 0};
};

TEST_F(SmallUtilityTest, TheCounterIsOccupiedWhileAnyObjectOfItsTagIsInside) {
  engine::GameObject* plate = engine::GameObject::Create("Plate");
  plate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* counter = plate->AddComponent<TagTriggerCounter>();
  counter->SetTag("Weight");
  engine::GameObject* a = MakeBody("A", "Weight");
  engine::GameObject* b = MakeBody("B", "Weight");
  engine::GameObject* other = MakeBody("Other", "Untagged");
  // One move and the counter's state after it. The rows build on each other, so their order
  // matters: each starts from the positions the rows before it left.
  struct Row {
    engine::GameObject* body;
    Vector3 to;
    int count;
    bool occupied;
  };
  // The untagged body enters first and leaves last, so it is inside during every change of the
  // count, and its own exit must not take the count below 0. The resting places lie 0.3 apart:
  // with boxes 0.2 wide, that leaves a gap of 0.1 between neighbours.
  const Row rows[] = {
      {other, {0, 0, 0}, 0, false},  // another tag is not counted
      {a, {0.3f, 0, 0}, 1, true},    // first in
      {b, {-0.3f, 0, 0}, 2, true},   // second in
      {a, kAway, 1, true},           // one of two out: still occupied
      {b, kAway, 0, false},          // the last out
      {other, kAway, 0, false},
  };
  // Lets the counter start while all three bodies are still away, so the first row begins from a
  // count of 0.
  Step();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body->Name());
    row.body->GetTransform()->SetPosition(row.to);
    // A few frames let the physics notice the new position and deliver the enter or exit before
    // the count is read.
    Step(3);
    EXPECT_EQ(counter->Count(), row.count);
    EXPECT_EQ(counter->IsOccupied(), row.occupied);
  }
}

// The counter's tag is never set, so Counts turns the body away before any tags are compared. The
// warning comes from Start, which has run by the time the steps are done.
TEST_F(SmallUtilityTest, WithoutATagNothingIsCounted) {
  engine::GameObject* plate = engine::GameObject::Create("Plate");
  plate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* counter = plate->AddComponent<TagTriggerCounter>();
  engine::GameObject* body = MakeBody("A", "");
  Step();
  body->GetTransform()->SetPosition({0, 0, 0});
  Step(3);
  EXPECT_FALSE(counter->IsOccupied());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no tag"));
}

TEST_F(SmallUtilityTest, AutoDestroyWaitsForEverySystemAndLoopingOnesKeepTheObject) {
  struct Case {
    const char* name;
    bool has_system;
    bool loop;
    int frames;
    bool kept;
  };
  // At 60 frames a second, 30 frames are half a second and 240 are four, well past the 1.5 seconds
  // that the last particle of a burst can live. The 600 frames of the looping case are ten
  // seconds, many times its duration.
  const Case cases[] = {
      {"Empty", false, false, 1, false},   // no systems: nothing plays
      {"Burst", true, false, 30, true},    // within its one second
      {"Spent", true, false, 240, false},  // one second of emission, half a second of life
      {"Loop", true, true, 600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = engine::GameObject::Create(c.name);
    if (c.has_system) {
      // The system sits on a child, so the component on the parent has to search below itself to
      // find it.
      engine::GameObject* child = engine::GameObject::Create("Sparks", object->GetTransform());
      auto* system = child->AddComponent<engine::ParticleSystem>();
      system->SetLoop(c.loop);
      system->SetDuration(1.0f);
      system->SetStartLifetime(0.5f);
    }
    object->AddComponent<ParticleAutoDestroy>();
    // The reference reads null once the object is destroyed; the raw pointer would not show it.
    engine::Ref<engine::GameObject> kept(object);
    Step(c.frames);
    EXPECT_EQ(kept.Get() != nullptr, c.kept);
    if (kept.Get() != nullptr) engine::DestroyImmediate(object);
  }
}

TEST_F(SmallUtilityTest, TheSequencerPlaysInTurnAtTheRateOfItsDelays) {
  struct Case {
    float rate;
    float interval;
  };
  // The expected interval runs linearly from 3 seconds at rate 0 to 1 second at rate 1, so 0.5
  // gives 3 - 0.5 * 2 = 2. Rates outside that range act as the nearer end: 7 as 1, and -1 as 0.
  const Case cases[] = {{0.0f, 3.0f}, {1.0f, 1.0f}, {0.5f, 2.0f}, {7.0f, 1.0f}, {-1.0f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    engine::GameObject* object = engine::GameObject::Create("Fountain");
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    // Two systems are needed for the check below: the next index then changes with every play, 0
    // to 1 and back to 0, whereas with one system it would never move.
    for (const char* name : {"Jet1", "Jet2"}) {
      auto* system = engine::GameObject::Create(name, object->GetTransform())
                         ->AddComponent<engine::ParticleSystem>();
      system->SetPlayOnAwake(false);
      system->SetLoop(false);
      system->SetDuration(0.1f);
      system->SetStartLifetime(0.1f);
      systems.emplace_back(system);
    }
    auto* sequencer = object->AddComponent<ParticleSequencer>();
    sequencer->SetSystems(systems);
    sequencer->SetRate(c.rate);
    // The first play comes after the slow delay, then one every interval, in turn.
    std::vector<int> plays;
    float elapsed = 0.0f;
    int last_index = 0;
    const float dt = 0.05f;
    // 200 frames of 0.05 seconds make 10 seconds, enough for three plays even at the slowest rate,
    // near 3, 6 and 9 seconds.
    for (int frame = 0; frame < 200; ++frame) {
      Step(1, dt);
      elapsed += dt;
      if (sequencer->NextIndex() != last_index) {
        // Kept in hundredths of a second; adding 0.5 before the cast rounds to the nearest instead
        // of cutting off.
        plays.push_back(static_cast<int>(elapsed * 100.0f + 0.5f));
        last_index = sequencer->NextIndex();
      }
    }
    // Fatal when it fails, because the lines below index the first three plays.
    ASSERT_GE(plays.size(), 3u);
    // The first play is due after 3 seconds whatever the rate, and 305 allows one frame of 5
    // hundredths on top. The tolerance of 6 is just wider than one frame, so a play may fall a
    // frame early or late.
    EXPECT_NEAR(plays[0], 305, 6);
    EXPECT_NEAR(plays[1] - plays[0], c.interval * 100.0f, 6);
    EXPECT_NEAR(plays[2] - plays[1], c.interval * 100.0f, 6);
    engine::DestroyImmediate(object);
  }
  // Without systems there is nothing to advance to: the index stays 0 through 5 seconds, well past
  // the first delay.
  auto* idle = engine::GameObject::Create("Dry")->AddComponent<ParticleSequencer>();
  Step(100, 0.05f);
  EXPECT_EQ(idle->NextIndex(), 0);
}

TEST_F(SmallUtilityTest, TheQualityGateKeepsOnlyWhatTheDeviceCanShow) {
  struct Case {
    int shader_lod;
    DepthOfFieldLevel dof;
    bool destroy_without_dof;
    bool kept;
  };
  // A shader level of 600 is enough and 599 is not, even with full depth of field and the flag
  // off. Depth of field being off costs the object its place only when the flag asks for it.
  const Case cases[] = {
      {600, DepthOfFieldLevel::kOff, true, false}, {600, DepthOfFieldLevel::kOff, false, true},
      {600, DepthOfFieldLevel::kLow, true, true},  {599, DepthOfFieldLevel::kFull, false, false},
      {800, DepthOfFieldLevel::kFull, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.shader_lod << " " << static_cast<int>(c.dof) << " " << c.destroy_without_dof);
    // These settings are shared by the whole program, so each case writes both values before its
    // object exists.
    GraphicsQualitySettings::Current().shader_lod = c.shader_lod;
    GraphicsQualitySettings::Current().depth_of_field_level = c.dof;
    engine::GameObject* object = engine::GameObject::Create("Fog");
    object->AddComponent<QualityGatedDestroyer>()->SetDestroyWithoutDepthOfField(
        c.destroy_without_dof);
    engine::Ref<engine::GameObject> kept(object);
    Step();
    EXPECT_EQ(kept.Get() != nullptr, c.kept);
    if (kept.Get() != nullptr) engine::DestroyImmediate(object);
  }
}

TEST_F(SmallUtilityTest, TheDepthOfFieldStopperAndTheDeviceSwitch) {
  GraphicsQualitySettings::Apply();  // the stopper's own apply then finds it done
  // Forced off after the apply above, so that this is the level the stopper meets.
  GraphicsQualitySettings::Current().depth_of_field_level = DepthOfFieldLevel::kOff;
  engine::GameObject* mist = engine::GameObject::Create("Mist");
  auto* system = mist->AddComponent<engine::ParticleSystem>();
  mist->AddComponent<DepthOfFieldParticleStopper>();
  Step();
  EXPECT_FALSE(system->IsEmitting());

  struct Case {
    engine::GraphicsDeviceType type;
    bool hide11, hide12;
    bool active;
  };
  // Each flag acts on its own device type alone: hiding on Direct3D 12 leaves the object active on
  // Direct3D 11, and on Metal both flags together change nothing.
  const Case cases[] = {
      {engine::GraphicsDeviceType::kDirect3D11, true, false, false},
      {engine::GraphicsDeviceType::kDirect3D11, false, true, true},
      {engine::GraphicsDeviceType::kDirect3D12, false, true, false},
      {engine::GraphicsDeviceType::kMetal, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Changes the device type in a copy of the current profile, so its other values stay as they
    // were.
    engine::GraphicsProfile profile = engine::SystemInfo::Graphics();
    profile.device_type = c.type;
    engine::SystemInfo::SetGraphics(profile);
    engine::GameObject* object = engine::GameObject::Create("Pane");
    auto* sw = object->AddComponent<GraphicsDeviceSwitch>();
    sw->SetHideOnDirect3D11(c.hide11);
    sw->SetHideOnDirect3D12(c.hide12);
    Step();
    EXPECT_EQ(object->ActiveSelf(), c.active);
  }
}

}  // namespace
}  // namespace cindral
