// Recolouring particles by a spotlight's cone, a few a frame.
#include "game/rendering/ColourBySpotlight.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

const Color kBase(0, 0, 1, 1);
const Color kLit(1, 1, 0, 1);
// The same white as a particle nobody has coloured, so a test that looks for untouched particles
// has to keep sparkles away.
const Color kSparkle(1, 1, 1, 1);

// A spotlight at the origin shining along +z with a 90-degree cone.
class ColourBySpotlightTest : public engine::testing::EngineTest {
 protected:
  // Everything is set before the first Step(), because Start() runs in it and fixes the cone's
  // cosine and the start colour.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    GameObject* object = GameObject::Create("Dust");
    system_ = object->AddComponent<engine::ParticleSystem>();
    // Keeps the system from emitting particles among the placed ones.
    system_->Stop();
    colour_ = object->AddComponent<ColourBySpotlight>();
    colour_->SetSpotlight(GameObject::Create("Spot")->GetTransform());
    colour_->SetConeAngle(90.0f);
    colour_->SetColours(kBase, kLit, kSparkle);
  }

  // Hands the system one particle per position, in order. The long lifetime keeps them all alive
  // over the few frames a test runs.
  void Place(const std::vector<Vector3>& positions) {
    std::vector<engine::Particle> particles(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      particles[i].position = positions[i];
      particles[i].remaining_lifetime = particles[i].start_lifetime = 100.0f;
    }
    system_->SetParticles(particles, static_cast<int>(particles.size()));
  }

  // Reads the colours back in the system's order, so index i belongs to the i-th position placed.
  std::vector<Color32> Colours() {
    std::vector<engine::Particle> out(static_cast<size_t>(system_->ParticleCount()));
    system_->GetParticles(out);
    std::vector<Color32> colours;
    for (const engine::Particle& p : out) colours.push_back(p.color);
    return colours;
  }

  engine::ParticleSystem* system_ = nullptr;
  ColourBySpotlight* colour_ = nullptr;
};

TEST_F(ColourBySpotlightTest, InsideTheConeLitOrSparkleOutsideAndOnTheEdgeBase) {
  // One in a million, so a particle in the cone is practically certain to be plain lit.
  colour_->SetSparkleOdds(1000000);
  // Ahead, behind, and exactly on the 45-degree edge (dot product equal to cos 45).
  Place({{0, 0, 5}, {0, 0, -5}, {1, 0, 1}});
  // As many steps as particles: the cursor goes 1, 2, 0 and reaches all three in one frame.
  colour_->SetParticlesPerFrame(3);
  Step();
  // Start() set this, not the recolouring.
  EXPECT_EQ(system_->StartColor(), kBase);
  std::vector<Color32> colours = Colours();
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[0], Color32(kLit));
  EXPECT_EQ(colours[1], Color32(kBase));
  EXPECT_EQ(colours[2], Color32(kBase));
}

TEST_F(ColourBySpotlightTest, SparkleOddsPickOneInSoMany) {
  struct Case {
    int odds;
    int min_sparkles;
    int max_sparkles;
  };
  // Odds of 1 leave 0 as the only draw, so all 200 sparkle. Odds of 10 give about 20, and the
  // bounds leave room for chance.
  const Case cases[] = {{1, 200, 200}, {10, 8, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.odds);
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(7);
    colour_->SetSparkleOdds(c.odds);
    Place(std::vector<Vector3>(200, Vector3(0, 0, 5)));
    // 200 steps over 200 particles colour each exactly once, wherever the cursor starts.
    colour_->SetParticlesPerFrame(200);
    Step();
    int sparkles = 0;
    for (const Color32& colour : Colours()) sparkles += colour == Color32(kSparkle) ? 1 : 0;
    EXPECT_GE(sparkles, c.min_sparkles);
    EXPECT_LE(sparkles, c.max_sparkles);
  }
}

TEST_F(ColourBySpotlightTest, TheCursorWrapsAndTouchesOnlySoManyAFrame) {
  // A sparkle would look the same as an untouched particle here.
  colour_->SetSparkleOdds(1000000);
  Place({{0, 0, 5}, {0, 0, 5}, {0, 0, 5}, {0, 0, 5}, {0, 0, 5}});
  colour_->SetParticlesPerFrame(2);
  Step();
  // From the cursor's start at 0: particles 1 and 2.
  std::vector<Color32> colours = Colours();
  // Place() sets no colour, so a particle the cursor has not reached still has its initial white.
  const Color32 untouched(255, 255, 255, 255);
  EXPECT_EQ(colours[0], untouched);
  EXPECT_EQ(colours[1], Color32(kLit));
  EXPECT_EQ(colours[2], Color32(kLit));
  EXPECT_EQ(colours[3], untouched);
  // More steps than particles, so the pass goes round again; a second visit gives the same colour
  // because nothing has moved.
  colour_->SetParticlesPerFrame(10);
  Step();
  // Ten from 2: 3, 4, 0, 1, ... twice round; ends on 2.
  EXPECT_EQ(colour_->Cursor(), 2);
  for (const Color32& colour : Colours()) EXPECT_EQ(colour, Color32(kLit));
}

}  // namespace
}  // namespace cindral
