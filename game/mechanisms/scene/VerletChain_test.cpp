// The Verlet chain: sleeping at rest, the alternating relaxation passes, slack and rigid links,
// moving the chain, sideways damping, pins, the list operations, and particles that give no
// direction.
#include "game/mechanisms/scene/VerletChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/scene/ChainLink.h"
#include "game/mechanisms/scene/ChainParticle.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Keeps the chain component and the particles on separate objects, so the particles hang under
// Holder and not under the chain. The two vectors mirror the chain's lists, with links_ one
// shorter than particles_.
class VerletChainTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    scene_ = MakeScene();
    holder_ = GameObject::CreateIn(scene_, "Holder");
    chain_ = GameObject::CreateIn(scene_, "Chain")->AddComponent<VerletChain>();
  }

  // Particles at the points, each linked to the next at its present distance; the chain starts
  // with the next frame.
  void MakeChain(const std::vector<Vector3>& points) {
    ChainParticle* previous = nullptr;
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject* object = GameObject::Create("P" + std::to_string(i), holder_->GetTransform());
      object->GetTransform()->SetPosition(points[i]);
      ChainParticle* particle = object->AddComponent<ChainParticle>();
      // The particle has to be listed before its link is added below, because AddLink looks up
      // both ends.
      chain_->AddParticle(particle);
      particles_.push_back(particle);
      if (previous != nullptr) {
        ChainLink* link = object->AddComponent<ChainLink>();
        link->Initialise(previous, particle);
        // Measuring after both particles are placed gives a chain that starts without strain.
        link->MeasureRestLength();
        chain_->AddLink(link);
        links_.push_back(link);
      }
      previous = particle;
    }
  }

  engine::Scene* scene_ = nullptr;
  GameObject* holder_ = nullptr;
  VerletChain* chain_ = nullptr;
  std::vector<ChainParticle*> particles_;
  std::vector<ChainLink*> links_;
};

TEST_F(VerletChainTest, AChainAtRestWithoutGravitySleepsAfterHalfASecond) {
  MakeChain({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
  // At sixty steps a second, 29 steps make 0.483 seconds and 32 make 0.533, so the two checks lie
  // on either side of the 0.5 second delay without depending on the exact step.
  Step(29);
  EXPECT_TRUE(chain_->Enabled());
  Step(3);
  EXPECT_FALSE(chain_->Enabled());
  chain_->Wake();
  EXPECT_TRUE(chain_->Enabled());
}

TEST_F(VerletChainTest, ThePassesRunBackwardForwardBackwardAndTheToggleCarriesOver) {
  MakeChain({{0, 0, 0}, {0, -1, 0}});
  std::string passes;
  // The observer is a plain function pointer, so the lambda can capture nothing and reaches the
  // string through the context argument.
  chain_->SetPassObserver(
      [](void* context, bool backward) {
        *static_cast<std::string*>(context) += backward ? 'B' : 'F';
      },
      &passes);
  Step();
  EXPECT_EQ(passes, "BFB");
  // Three iterations per update is an odd number, so this second update has to open with a forward
  // pass.
  Step();
  EXPECT_EQ(passes, "BFBFBF");
}

TEST_F(VerletChainTest, ASlackLinkLeavesShortParticlesAloneAndARigidOnePushesThemApart) {
  for (bool slack : {true, false}) {
    SCOPED_TRACE(slack);
    MakeChain({{0, 0, 0}, {0.5f, 0, 0}});
    Step();  // starts at rest
    links_.back()->SetRestLength(1.0f);
    links_.back()->SetSlack(slack);
    // A zero time step from rest leaves the links as the only thing that can move the particles.
    // The rigid link pushes its ends from 0 and 0.5 to -0.25 and 0.75, which keeps the midpoint at
    // 0.25.
    chain_->Simulate(0.0f);
    EXPECT_NEAR(links_.back()->CurrentLength(), slack ? 0.5f : 1.0f, 1e-5f);
    EXPECT_NEAR(links_.back()->Midpoint().x, 0.25f, 1e-5f);
    // A slack link still pulls when stretched.
    particles_.back()->SetPosition({3, 0, 0});
    // Without this the jump to 3 would be read as a velocity of 2.5 a step.
    particles_.back()->SetPreviousPosition({3, 0, 0});
    chain_->Simulate(0.0f);
    EXPECT_NEAR(links_.back()->CurrentLength(), 1.0f, 1e-5f);
    // The chain is shared by both rounds, so its lists and the vectors are emptied before
    // MakeChain appends again.
    for (ChainParticle* p : particles_) chain_->RemoveParticle(p);
    for (ChainLink* l : links_) chain_->RemoveLink(l);
    particles_.clear();
    links_.clear();
  }
}

TEST_F(VerletChainTest, TranslatingAMovingChainKeepsItsMotion) {
  // One particle without links or gravity leaves its own motion as the only thing that can change
  // its position.
  MakeChain({{0, 0, 0}});
  Step();
  ChainParticle* p = particles_[0];
  p->SetPreviousPosition({-0.1f, 0, 0});  // moving +x at 0.1 a step
  chain_->Translate({0, 5, 0});
  EXPECT_EQ(p->Position(), Vector3(0, 5, 0));
  EXPECT_EQ(p->PreviousPosition(), Vector3(-0.1f, 5, 0));
  // The carried step of 0.1 along x is still there, and the shift of 5 adds nothing to y.
  Step();
  EXPECT_NEAR(p->Position().x, 0.1f, 1e-6f);
  EXPECT_NEAR(p->Position().y, 5.0f, 1e-6f);
}

TEST_F(VerletChainTest, HorizontalRetentionDampsSidewaysButNotTheFall) {
  MakeChain({{0, 0, 0}});
  Step();
  chain_->SetHorizontalRetention(0.5f);
  ChainParticle* p = particles_[0];
  p->SetPreviousPosition({-0.2f, 0.1f, 0.2f});  // moving (0.2, -0.1, -0.2) a step
  // With a zero time step no acceleration enters, so the result is the carried step after damping
  // alone.
  chain_->Simulate(0.0f);
  EXPECT_NEAR(p->Position().x, 0.1f, 1e-6f);
  EXPECT_NEAR(p->Position().y, -0.1f, 1e-6f);
  EXPECT_NEAR(p->Position().z, -0.1f, 1e-6f);
}

TEST_F(VerletChainTest, APinnedParticleStaysOnItsPinUnderGravity) {
  MakeChain({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
  GameObject* pin = GameObject::CreateIn(scene_, "Pin");
  pin->GetTransform()->SetPosition({0, 0, 0});
  particles_[0]->SetPin(pin->GetTransform());
  chain_->SetGravity({0, -9.81f, 0});
  // Sixty steps leave room for the half-second delay to run out once the chain hangs still.
  Step(60);
  // Hanging straight down it has settled and slept: a moved pin waits for a wake.
  EXPECT_FALSE(chain_->Enabled());
  pin->GetTransform()->SetPosition({1, 0, 0});
  // A sleeping chain gets no update, so the particle stays where the pin used to be.
  Step();
  EXPECT_EQ(particles_[0]->Position(), Vector3(0, 0, 0));
  chain_->Wake();
  Step(60);
  EXPECT_EQ(particles_[0]->Position(), Vector3(1, 0, 0));
  // Three relaxation passes do not remove the whole length error, so the links get a wider
  // tolerance than the pinned particle, which is compared exactly.
  EXPECT_NEAR(links_[0]->CurrentLength(), 1.0f, 0.05f);
  EXPECT_NEAR(links_[1]->CurrentLength(), 1.0f, 0.05f);
}

TEST_F(VerletChainTest, ParticlesWithoutADirectionStayFinite) {
  struct Case {
    const char* name;
    std::vector<Vector3> points;
  };
  // The cases are a zero-length link, a chain parallel to the first reference axis in Orient, and
  // a chain whose only particle has no neighbour.
  for (const Case& c : {Case{"one point", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}},
                        Case{"along world right", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                        Case{"single", {{0, 0, 0}}}}) {
    SCOPED_TRACE(c.name);
    MakeChain(c.points);
    GameObject* pin = GameObject::CreateIn(scene_, "Pin");
    particles_[0]->SetPin(pin->GetTransform());
    engine::Quaternion turned = engine::Quaternion::Euler(10, 20, 30);
    particles_.back()->SetRotation(turned);
    // An earlier round may have put the shared chain to sleep or run up its timer; waking resets
    // both.
    chain_->Wake();
    chain_->SetGravity({0, -9.81f, 0});
    Step(30);
    for (ChainParticle* p : particles_) {
      EXPECT_TRUE(Finite(p->Position()));
      engine::Quaternion q = p->Rotation();
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                  std::isfinite(q.w));
    }
    // The particle's forward stays across the chain's direction.
    if (particles_.size() > 1) {
      Vector3 d = particles_[1]->Position() - particles_[0]->Position();
      Vector3 forward = particles_[0]->Rotation() * Vector3::Forward();
      // Below this length the direction is too poorly defined to normalise and compare.
      if (d.Magnitude() > 1e-3f) {
        EXPECT_NEAR(Vector3::Dot(forward, d.Normalized()), 0.0f, 1e-3f);
      }
    } else {
      // With one particle, back() above was this same particle, so the rotation set there has to
      // survive the thirty steps.
      EXPECT_LT(engine::Quaternion::Angle(particles_[0]->Rotation(), turned), 1e-3f);
    }
    for (ChainParticle* p : particles_) chain_->RemoveParticle(p);
    for (ChainLink* l : links_) chain_->RemoveLink(l);
    particles_.clear();
    links_.clear();
  }
}

TEST_F(VerletChainTest, TheListsKeepEachMemberOnceAndLinkOnlyTheirParticles) {
  MakeChain({{0, 0, 0}, {0, -1, 0}, {0, -2, 0}});
  // A second add of the middle particle must not move it to the end or cut off the third.
  chain_->AddParticle(particles_[1]);
  EXPECT_EQ(chain_->LastParticle(), particles_[2]);
  GameObject* stranger = GameObject::CreateIn(scene_, "Stranger");
  ChainParticle* outside = stranger->AddComponent<ChainParticle>();
  ChainLink* loose = stranger->AddComponent<ChainLink>();
  loose->Initialise(particles_[2], outside);
  // Only one end of this link is in the chain, and the link list is not empty, so it is refused.
  chain_->AddLink(loose);
  EXPECT_FALSE(chain_->ContainsLink(loose));
  chain_->RemoveParticle(particles_[0]);
  EXPECT_EQ(chain_->FirstParticle(), particles_[1]);
  EXPECT_EQ(particles_[1]->PreviousParticle(), nullptr);
  // This link still names the particle removed above; taking it out moves the head on, and the
  // remaining link is both first and last.
  chain_->RemoveLink(links_[0]);
  EXPECT_EQ(chain_->FirstLink(), links_[1]);
  EXPECT_EQ(chain_->LastLink(), links_[1]);
}

TEST_F(VerletChainTest, StartPutsEveryParticleUnderTheFirstParticlesParent) {
  MakeChain({{0, 0, 0}, {0, -1, 0}});
  // Nesting the second particle under the first would make it move twice, so the first frame's
  // Start has to lift it out.
  particles_[1]->GetTransform()->SetParent(particles_[0]->GetTransform(), true);
  Step();
  EXPECT_EQ(particles_[1]->GetTransform()->Parent(), holder_->GetTransform());
  EXPECT_EQ(particles_[1]->Position(), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace cindral
