// Switch networks: a source powering a chain in join order, nodes already on blocking the
// spread, branches switched off downstream of a cut, and the spinning indicator.
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/audio/AudioEventSource.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"

namespace cindral {
namespace {

using engine::Color;

// Differs from the red default off colour, the blue default on colour and the shader's white, so
// reading green proves it came from the material.
const Color kGreen(0, 1, 0, 1);

// Builds small networks of nodes that share two materials; a step starts the nodes made since the
// last one.
class SwitchIndicatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    // The property has to exist on the shader, or a node would not read its off colour from the
    // material.
    shader_.AddProperty({SwitchIndicator::kDefaultColourProperty,
                         engine::ShaderPropertyType::kColor,
                         0.0f,
                         {1, 1, 1, 1},
                         ""});
    base_.SetShader(&shader_);
    lamp_.SetShader(&shader_);
    lamp_.SetColor(SwitchIndicator::kDefaultColourProperty, kGreen);
  }

  // A node shown by slot 1 of its renderer (green when made), in group.
  template <class T = SwitchIndicator>
  T* Node(const std::string& name, SwitchIndicatorGroup* group) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Slot 1, the default material index, holds the green lamp; slot 0 must exist for that index
    // to be valid.
    renderer->SetSharedMaterials({&base_, &lamp_});
    T* node = object->AddComponent<T>();
    node->SetRenderer(renderer);
    // Given no group, a source becomes its own group and other nodes stay without one.
    node->SetGroup(group != nullptr ? group : dynamic_cast<SwitchIndicatorGroup*>(node));
    return node;
  }
  static Color Shown(SwitchIndicator* node) {
    // Reads the renderer's own material, not the shared lamp_, which would not show one node's
    // colour.
    return node->GetGameObject()->GetComponent<engine::MeshRenderer>()->Materials()[1]->GetColor(
        SwitchIndicator::kDefaultColourProperty);
  }
  static void Link(SwitchIndicator* from, std::vector<engine::Ref<SwitchIndicator>> to) {
    from->SetLinks(std::move(to));
  }
  static std::vector<std::string> MemberNames(const SwitchIndicatorGroup* group) {
    std::vector<std::string> names;
    for (const auto& m : group->Members())
      names.push_back(m.Get() ? m->GetGameObject()->Name() : "-");
    return names;
  }

  // source -> a -> b -> c, started.
  void BuildChain() {
    source_ = Node<SwitchIndicatorGroup>("Source", nullptr);
    a_ = Node("A", source_);
    b_ = Node("B", source_);
    c_ = Node("C", source_);
    Link(source_, {a_});
    Link(a_, {b_});
    Link(b_, {c_});
    // The source walks its links when it starts, so they have to be set before this step.
    Step();
  }

  engine::Shader shader_{"Indicator"};
  engine::Material base_;
  engine::Material lamp_;
  SwitchIndicatorGroup* source_ = nullptr;
  SwitchIndicator* a_ = nullptr;
  SwitchIndicator* b_ = nullptr;
  SwitchIndicator* c_ = nullptr;
};

TEST_F(SwitchIndicatorTest, AChainFromTheSourceIsSwitchedOnAtStartInJoinOrder) {
  BuildChain();
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A", "B", "C"}));
  // The source is made first and may power A, B and C before their own Start; each must still have
  // saved green, not the on colour.
  for (SwitchIndicator* node : {static_cast<SwitchIndicator*>(source_), a_, b_, c_}) {
    EXPECT_TRUE(node->IsOn());
    EXPECT_EQ(Shown(node), source_->OnColour());
    // The colour it had before becomes its off colour.
    EXPECT_EQ(node->OffColour(), kGreen);
  }
}

TEST_F(SwitchIndicatorTest, ANodeAlreadyOnIsNotTakenOverAndBlocksTheSpreadBeyondIt) {
  // x is powered by another source; y lies beyond x on the first source's chain only.
  SwitchIndicatorGroup* other = Node<SwitchIndicatorGroup>("Other", nullptr);
  other->SetOnColour(Color(1, 1, 0, 1));
  SwitchIndicator* x = Node("X", other);
  Link(other, {x});
  // Other powers X in this step, before the second source exists, so X is already on when that one
  // starts.
  Step();
  ASSERT_TRUE(x->IsOn());
  source_ = Node<SwitchIndicatorGroup>("Source", nullptr);
  a_ = Node("A", source_);
  SwitchIndicator* y = Node("Y", source_);
  Link(source_, {a_});
  Link(a_, {x});
  // Other walked its links before this one was set, so Y is not powered from that side either.
  Link(x, {y});
  Step();
  // Source reaches X through A, finds it on and stops, which leaves Y beyond it unvisited.
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A"}));
  EXPECT_EQ(MemberNames(other), (std::vector<std::string>{"Other", "X"}));
  EXPECT_EQ(Shown(x), other->OnColour());
  EXPECT_FALSE(y->IsOn());
  EXPECT_EQ(Shown(y), kGreen);
  // Connecting what another group holds changes nothing.
  source_->Connect(x);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A"}));
}

TEST_F(SwitchIndicatorTest, DisconnectSwitchesOffTheBranchDownstreamOfTheCutAndConnectRestoresIt) {
  BuildChain();
  // B leads to C by a link, so both go off. No link leads from B back to A, which stays on.
  source_->Disconnect(b_);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A"}));
  EXPECT_TRUE(a_->IsOn());
  EXPECT_FALSE(b_->IsOn());
  EXPECT_FALSE(c_->IsOn());
  EXPECT_EQ(Shown(c_), kGreen);
  // Not members: nothing happens.
  source_->Disconnect(c_);
  source_->Disconnect(nullptr);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A"}));
  // The walk starts at B itself and finds C through it; both join at the end of the list, which
  // here restores the old order.
  source_->Connect(b_);
  EXPECT_EQ(MemberNames(source_), (std::vector<std::string>{"Source", "A", "B", "C"}));
  EXPECT_EQ(Shown(c_), source_->OnColour());
  // A member is not connected twice.
  source_->Connect(a_);
  EXPECT_EQ(source_->Members().size(), 4u);
}

TEST_F(SwitchIndicatorTest, IsUpstreamComparesJoinOrderWithinOneGroup) {
  BuildChain();
  SwitchIndicatorGroup* other = Node<SwitchIndicatorGroup>("Other", nullptr);
  // Loose has the source as its group, but no link leads to it, so it never joins and its index
  // stays -1.
  SwitchIndicator* loose = Node("Loose", source_);
  Step();
  struct Case {
    SwitchIndicator* a;
    SwitchIndicator* b;
    bool upstream;
  };
  const Case cases[] = {
      {b_, a_, true},  // a joined before b
      {a_, b_, false},    {c_, source_, true},
      {a_, a_, false},    {a_, other, false},  // another group
      {a_, loose, true},                       // not a member: counts as first
      {loose, a_, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(source_->IsUpstream(c.a, c.b), c.upstream)
        << c.a->GetGameObject()->Name() << " / " << c.b->GetGameObject()->Name();
}

TEST_F(SwitchIndicatorTest, ARotatingIndicatorSpinsUpWhileOnAndCoastsDownToSilenceWhenOff) {
  auto* spinner = Node<RotatingSwitchIndicator>("Spinner", nullptr);
  auto* loop = spinner->GetGameObject()->AddComponent<AudioEventSource>();
  spinner->SetLoopSource(loop);
  spinner->SetAcceleration(1.0f);
  spinner->SetMaxSpeed(2.0f);
  Step();
  spinner->SetOn(true);
  // An acceleration of 1 per second gives a speed of 1 after 60 steps; the volume is the share of
  // the maximum, 1 / 2 = 0.5.
  Step(60);
  EXPECT_NEAR(spinner->SpinSpeed(), 1.0f, 1e-3f);
  EXPECT_NEAR(loop->Volume(), 0.5f, 1e-3f);
  // Without the limit the speed would have reached 3 by now.
  Step(120);
  EXPECT_NEAR(spinner->SpinSpeed(), 2.0f, 1e-4f);  // held at the maximum
  // Degrees per frame: the next frame turns it by exactly the speed.
  const engine::Quaternion before = spinner->GetTransform()->LocalRotation();
  Step();
  EXPECT_NEAR(engine::Quaternion::Angle(before, spinner->GetTransform()->LocalRotation()), 2.0f,
              1e-2f);
  spinner->SetOn(false);
  // Slows down at the same rate: 2 - 1 = 1 after 60 steps. The 70 below are 10 more than needed,
  // so the speed must stop at 0 and not go negative.
  Step(60);
  EXPECT_NEAR(spinner->SpinSpeed(), 1.0f, 1e-2f);
  Step(70);
  EXPECT_NEAR(spinner->SpinSpeed(), 0.0f, 1e-6f);
  EXPECT_EQ(loop->Volume(), 0.0f);
  const engine::Quaternion rest = spinner->GetTransform()->LocalRotation();
  // At zero speed further frames must leave the rotation exactly as it is.
  Step(10);
  EXPECT_EQ(spinner->GetTransform()->LocalRotation(), rest);
}

TEST_F(SwitchIndicatorTest, ActivatedIsRaisedOnTheFirstSwitchOnOnlyEvenWithNobodyListening) {
  auto* spinner = Node<RotatingSwitchIndicator>("Spinner", nullptr);
  Step();
  // Switching off does not use up the event.
  spinner->SetOn(false);
  EXPECT_FALSE(spinner->ActivatedRaised());
  spinner->SetOn(true);  // nobody listens yet
  EXPECT_TRUE(spinner->ActivatedRaised());
  int raised = 0;
  // The listener comes after the first switch-on, so the off and on below must not reach it.
  spinner->Activated.Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  spinner->SetOn(false);
  spinner->SetOn(true);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace cindral
