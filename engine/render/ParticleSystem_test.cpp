/*
 * Tests particle emission, playback, copying and scene files, along with the line renderer, on a
 * scene stepped frame by frame. The fixture makes one stopped, empty system with a 100 second
 * lifetime, so unless a test shortens that lifetime, particles do not die while being counted.
 * Tests then play it or emit by hand, advance time with Step, and read the result through
 * ParticleCount and GetParticles. Expected counts follow from rate times time, with a tolerance of
 * one where a fraction of a particle may be pending.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A system that lives long enough to count what it emitted; frames of a tenth of a second.
class ParticleSystemTest : public testing::EngineTest {
 protected:
  // The object is inactive while the system is configured, so play on awake is already off when
  // activation comes. Activating first could start emission with the default settings and spoil
  // the counts.
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    object_ = GameObject::Create("Steam");
    object_->SetActive(false);
    system_ = object_->AddComponent<ParticleSystem>();
    system_->SetStartLifetime(100);
    system_->SetPlayOnAwake(false);
    object_->SetActive(true);
  }
  // A new system has play on awake set by default and the parent is already active, so the child
  // is stopped and cleared explicitly. Callers can rely on it being stopped and empty.
  ParticleSystem* AddChild(const char* name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(object_->GetTransform(), false);
    auto* s = child->AddComponent<ParticleSystem>();
    s->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    return s;
  }

  // Set anew in SetUp for each test, as gtest builds a fresh fixture object every time.
  GameObject* object_ = nullptr;
  ParticleSystem* system_ = nullptr;
};

// The longest run is 1.3 seconds, within one default cycle of 5 seconds, and the largest count is
// 50, far below the default maximum of 1000, so neither looping nor the cap affects the result.
TEST_F(ParticleSystemTest, EmitsRateTimesTimeWithinOne) {
  struct Case {
    float rate;
    int frames;
    float dt;
  };
  // The expected counts are 10, 9.75, 50, 0 and 0.15. For the last one both 0 and 1 particles
  // pass, since less than one whole particle is due.
  for (Case c : {Case{10, 10, 0.1f}, Case{7.5f, 13, 0.1f}, Case{100, 30, 1 / 60.0f},
                 Case{0, 10, 0.1f}, Case{3, 1, 0.05f}}) {
    SCOPED_TRACE(c.rate);
    // Clearing between cases makes the count start at zero; otherwise the long-lived particles of
    // the case before would be added.
    system_->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    system_->SetEmissionRate(c.rate);
    system_->Play();
    Step(c.frames, c.dt);
    float expected = c.rate * static_cast<float>(c.frames) * c.dt;
    EXPECT_NEAR(system_->ParticleCount(), expected, 1.0f);
  }
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesEverything) {
  system_->Play();
  Step(5, 0.1f);
  int count = system_->ParticleCount();
  // GetParticles fills at most the size of the vector, so the buffer must be sized before the
  // call.
  std::vector<Particle> before(static_cast<size_t>(count));
  system_->GetParticles(before);
  Time::SetTimeScale(0);
  Step(10, 0.1f);
  std::vector<Particle> after(static_cast<size_t>(count));
  // The buffer limits this result to count, so it can only reveal lost particles. The
  // ParticleCount check after it is what would catch newly emitted ones.
  ASSERT_EQ(system_->GetParticles(after), count);
  EXPECT_EQ(system_->ParticleCount(), count);
  for (int i = 0; i < count; ++i) EXPECT_EQ(after[i].position, before[i].position);
}

// With a lifetime of 0.5 seconds, the oldest particle is at most 0.3 seconds old at the stop and
// 0.4 after one more frame, so none has died yet. Five further frames take even the youngest past
// 0.5, and playing ends once the system is empty.
TEST_F(ParticleSystemTest, StopModesLetParticlesDieOutOrClearThem) {
  system_->SetStartLifetime(0.5f);
  system_->Play();
  Step(3, 0.1f);
  ASSERT_GT(system_->ParticleCount(), 0);
  system_->Stop();  // stop emitting: live ones die out
  EXPECT_FALSE(system_->IsEmitting());
  EXPECT_TRUE(system_->IsPlaying());
  int live = system_->ParticleCount();
  Step(1, 0.1f);
  EXPECT_EQ(system_->ParticleCount(), live);
  Step(5, 0.1f);
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_FALSE(system_->IsPlaying());
  EXPECT_TRUE(system_->IsStopped());

  system_->Play();
  Step(3, 0.1f);
  system_->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_TRUE(system_->IsStopped());
  system_->Play();
  Step(3, 0.1f);
  system_->Clear();  // the play state stays
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_TRUE(system_->IsEmitting());
}

// Each call on the parent is made with and without children in turn, and the child's state shows
// whether it was reached.
TEST_F(ParticleSystemTest, ChildSystemsFollowOnlyWhenAsked) {
  ParticleSystem* child = AddChild("Sparks");
  system_->Play(false);
  EXPECT_FALSE(child->IsPlaying());
  system_->Play();
  EXPECT_TRUE(child->IsPlaying());
  system_->Stop(false);
  EXPECT_TRUE(child->IsEmitting());
  system_->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->IsStopped());
  system_->Pause();
  // Only the child is started here, so the particles that the parent's Clear has to remove were
  // emitted by the child itself.
  child->Play(false);
  Step(2, 0.1f);
  system_->Clear(true);
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationAndTheCapHolds) {
  system_->SetLoop(false);
  system_->SetDuration(0.5f);
  system_->SetEmissionRate(20);
  system_->SetStartLifetime(0.3f);
  system_->Play();
  Step(5, 0.1f);
  EXPECT_FALSE(system_->IsEmitting());
  EXPECT_NEAR(system_->ParticleCount(), 6, 1);  // the last 0.3 s of emission is alive
  Step(4, 0.1f);
  EXPECT_FALSE(system_->IsPlaying());

  system_->SetLoop(true);
  // The long lifetime keeps deaths from making room under the cap. One second at 20 per second
  // would give 20 particles, so a count of 5 can only come from the maximum.
  system_->SetStartLifetime(100);
  system_->SetMaxParticles(5);
  system_->Play();
  Step(10, 0.1f);
  EXPECT_EQ(system_->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirStartSpeedFromASeededShape) {
  // Radius 0 and angle 0 leave no random spread: the particle starts at the origin and flies along
  // +z. After 0.5 seconds at speed 2 it is at z = 1, with 100 - 0.5 = 99.5 seconds left. The
  // system was never played, so this also shows that emitted particles move while it is stopped.
  system_->SetShape({ParticleSystemShapeType::Cone, 0.0f, 0.0f, Vector3(1, 1, 1)});
  system_->SetStartSpeed(2);
  system_->Emit(1);
  Step(5, 0.1f);
  std::vector<Particle> one(1);
  ASSERT_EQ(system_->GetParticles(one), 1);
  EXPECT_NEAR(one[0].position.z, 1.0f, 1e-4f);
  EXPECT_NEAR(one[0].remaining_lifetime, 99.5f, 1e-3f);

  // The same seed gives the same particles.
  auto sphere_positions = [&](ParticleSystem* s) {
    s->SetShape({ParticleSystemShapeType::Sphere, 2.0f, 0.0f, Vector3(1, 1, 1)});
    // Seeding must come right before Emit, because every random draw advances the generator and
    // earlier draws would shift the sequence.
    s->SetRandomSeed(42);
    s->Emit(3);
    std::vector<Particle> out(3);
    s->GetParticles(out);
    return out;
  };
  ParticleSystem* other = AddChild("Twin");
  // Without this the cone particle would still be live, making four for a buffer of three, and the
  // two lists might not line up.
  system_->Clear(false);
  auto a = sphere_positions(system_);
  auto b = sphere_positions(other);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_LE(a[i].position.Magnitude(), 2.0f + 1e-4f);
  }
  // Different positions within one run show that the generator advances between particles, which
  // the comparison of the twins alone would not prove.
  EXPECT_NE(a[0].position, a[1].position);
}

TEST_F(ParticleSystemTest, SetParticlesReplacesTheLiveOnesAndBadSettingsAreRefused) {
  system_->SetStartColor(Color(1, 0, 0, 1));
  system_->Emit(4);
  std::vector<Particle> buffer(static_cast<size_t>(system_->ParticleCount()));
  system_->GetParticles(buffer);
  EXPECT_EQ(buffer[0].color, Color32(255, 0, 0, 255));
  buffer[2].color = Color32(0, 0, 255, 255);
  // Index 2 is the last one kept when 3 of the 4 are taken, so the blue colour coming back proves
  // both the edit and the cut.
  system_->SetParticles(buffer, 3);
  ASSERT_EQ(system_->ParticleCount(), 3);
  std::vector<Particle> back(3);
  system_->GetParticles(back);
  EXPECT_EQ(back[2].color, Color32(0, 0, 255, 255));

  // Each refused setter logs one error and keeps the old value: the default rate of 10 and the
  // lifetime of 100 from SetUp.
  system_->SetEmissionRate(-3);
  system_->SetStartLifetime(std::nanf(""));
  EXPECT_FLOAT_EQ(system_->EmissionRate(), 10.0f);
  EXPECT_FLOAT_EQ(system_->StartLifetime(), 100.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

TEST_F(ParticleSystemTest, CopiesTakeTheSettingsButNoLiveParticles) {
  system_->SetEmissionRate(40);
  system_->Play();
  Step(3, 0.1f);
  ASSERT_GT(system_->ParticleCount(), 0);
  // The source is playing with live particles when it is copied. The copy takes over the settings,
  // including play on awake being off, so it does not start by itself.
  auto* copy = Instantiate(object_)->GetComponent<ParticleSystem>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ParticleCount(), 0);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_FLOAT_EQ(copy->EmissionRate(), 40.0f);
}

// In world space a stored point is returned as it is; in local space it goes through the
// transform, so (2, 0, 0) on an object at height 1 becomes (2, 1, 0). Reading index 3 of 3 points
// gives a zero vector and a negative count is refused, which makes the two errors.
TEST_F(ParticleSystemTest, LinesKeepPointsInTheirSpace) {
  GameObject* trail = GameObject::Create("Trail");
  trail->GetTransform()->SetPosition({0, 1, 0});
  auto* line = trail->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});
  line->SetPositionCount(3);
  line->SetPosition(2, {2, 0, 0});
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
  EXPECT_EQ(line->WorldPosition(2), Vector3(2, 0, 0));
  line->SetUseWorldSpace(false);
  EXPECT_EQ(line->WorldPosition(2), Vector3(2, 1, 0));
  EXPECT_EQ(line->GetPosition(3), Vector3());
  line->SetPositionCount(-1);
  EXPECT_EQ(line->PositionCount(), 3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

// Loads a scene from text, writes it out, builds a second scene from that, and expects both to
// write the same objects.
TEST_F(ParticleSystemTest, SceneFilesRoundTripSystemsRenderersAndLines) {
  const char* text = R"({"objects": [{"name": "Fx", "components": [
      {"type": "ParticleSystem", "fields": {"duration": 2, "loop": false, "startSpeed": 3,
       "rateOverTime": 25, "maxParticles": 50, "playOnAwake": false, "randomSeed": 7,
       "simulationSpace": "World", "shape": {"type": "Box", "box": [1, 2, 3]}}},
      {"type": "ParticleSystemRenderer", "fields": {"maxParticleSize": 0.03}},
      {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 1, 0]], "loop": true,
       "startWidth": 0.1, "useWorldSpace": false}}]}]})";
  Scene* scene = MakeScene("Fx");
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, text, "test"));
  // A successful build is not enough here: the text must also load without a single warning.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
  GameObject* fx = scene->FindByPath("/Fx");
  auto* system = fx->GetComponent<ParticleSystem>();
  EXPECT_FALSE(system->Loop());
  EXPECT_FLOAT_EQ(system->EmissionRate(), 25.0f);
  EXPECT_EQ(system->RandomSeed(), 7u);
  EXPECT_EQ(system->Shape().type, ParticleSystemShapeType::Box);
  EXPECT_EQ(system->Shape().box, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(fx->GetComponent<ParticleSystemRenderer>()->MaxParticleSize(), 0.03f);
  EXPECT_EQ(fx->GetComponent<LineRenderer>()->PositionCount(), 2);

  Scene* copy = MakeScene("Copy");
  ASSERT_TRUE(SceneFile::Build(*copy, SceneFile::Write(*scene), "round trip"));
  GameObject* again = copy->FindByPath("/Fx");
  EXPECT_EQ(again->GetComponent<ParticleSystem>()->SimulationSpace(),
            ParticleSystemSimulationSpace::World);
  EXPECT_EQ(again->GetComponent<ParticleSystem>()->MaxParticles(), 50);
  EXPECT_TRUE(again->GetComponent<LineRenderer>()->Loop());
  EXPECT_EQ(again->GetComponent<LineRenderer>()->GetPosition(1), Vector3(0, 1, 0));
  // Only the objects are compared, since the two scenes were created under different names.
  EXPECT_EQ(SceneFile::Write(*copy)["objects"], SceneFile::Write(*scene)["objects"]);
}

}  // namespace
}  // namespace engine
