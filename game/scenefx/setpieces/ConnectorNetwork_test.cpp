// The connector network: a piece dragged by a real finger lights the path from the source,
// sparks where contacts are made or broken, and the solved network locks its lit nodes; the
// nodes' glow, freezing and chaining, the pulse, and the nodes through the save system.
#include "game/scenefx/setpieces/ConnectorNetwork.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/scenefx/setpieces/ConnectorNode.h"
#include "game/scenefx/setpieces/ConnectorPiece.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// In the plane z = 5: the source's outgoing end at x = -2, the lamp's incoming end at x = 0.
// The piece ("Item", a slider along +x from x = -2 to -1) has node contacts 1 either side of
// its centre, so at its end it joins both. The lamp is chained to a second lamp; a third node
// lies off the path.
class ConnectorNetworkTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    Build();
  }

  void Build() {
    network_ = MakeItem<ConnectorNetwork>("Combo", {0, 5, 20});
    GameObject* root = network_->GetGameObject();
    source_ = MakeNode(root, "Source", nullptr, Point(root, "SourceB", {-2, 0, 5}));
    source_->SetIsSource(true);
    lamp_ =
        MakeNode(root, "Lamp", Point(root, "LampA", {0, 0, 5}), Point(root, "LampB", {0, 3, 5}));
    chained_ = MakeNode(root, "Chained", Point(root, "ChainedA", {4, 4, 5}), nullptr);
    lamp_->SetNext(chained_);
    off_ = MakeNode(root, "Off", Point(root, "OffA", {-4, -4, 5}), nullptr);

    slider_ = MakeItem<PuzzleItemSlider>("Item", {-2, 0, 5});
    GameObject* piece_object = slider_->GetGameObject();
    piece_object->GetTransform()->SetParent(root->GetTransform(), true);
    slider_->SetSlideAxis({1, 0, 0});
    slider_->SetLength(1.0f);
    slider_->SetSolvedPosition(1.0f);
    piece_ = piece_object->AddComponent<ConnectorPiece>();
    piece_->NodeContacts() = {Point(piece_object, "Left", {-3, 0, 5}),
                              Point(piece_object, "Right", {-1, 0, 5})};

    spark_ = GameObject::CreateIn(game_scene_, "Spark");
    spark_->SetActive(false);
    pulse_renderer_ =
        GameObject::CreateIn(game_scene_, "Pulse")->AddComponent<engine::MeshRenderer>();
    pulse_renderer_->SetSharedMaterial(&pulse_material_);
    network_->SetNodes({source_, lamp_, chained_, off_});
    network_->SetPieces({piece_});
    network_->SetSparkPrefabs({spark_});
    network_->Pulse().renderer_a = pulse_renderer_;
    Step();
  }

  static Transform* Point(GameObject* parent, const std::string& name, const Vector3& at) {
    GameObject* point = GameObject::Create(name, parent->GetTransform());
    point->GetTransform()->SetPosition(at);
    return point->GetTransform();
  }

  ConnectorNode* MakeNode(GameObject* root, const std::string& name, Transform* a, Transform* b) {
    GameObject* object = GameObject::Create(name, root->GetTransform());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&node_material_);
    auto* node = object->AddComponent<ConnectorNode>();
    node->SetEnds(a, b);
    return node;
  }

  static float Glow(const ConnectorNode* node) {
    return node->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetFloat(
        SolveGlowFader::kPropertyA);
  }
  float PulseA() const { return pulse_renderer_->SharedMaterial()->GetFloat("_Intensity"); }

  static int Sparks() {
    int n = 0;
    engine::ForEachGameObject([&](GameObject* o) {
      if (o->Name() == "Spark(Clone)") ++n;
    });
    return n;
  }

  // A finger on the piece's front face, carried `dx` along x in 20 moves and held there.
  void DragPiece(float dx) {
    Vector3 from = slider_->GetTransform()->Position() + Vector3(0, 0, -0.5f);
    DragLine(from, from + Vector3(dx, 0, 0), 20);
    Hold(10);
  }

  engine::Shader shader_{"Glow"};
  engine::Material node_material_{&shader_};
  engine::Material pulse_material_{&shader_};
  ConnectorNetwork* network_ = nullptr;
  ConnectorNode* source_ = nullptr;
  ConnectorNode* lamp_ = nullptr;
  ConnectorNode* chained_ = nullptr;
  ConnectorNode* off_ = nullptr;
  PuzzleItemSlider* slider_ = nullptr;
  ConnectorPiece* piece_ = nullptr;
  GameObject* spark_ = nullptr;
  engine::MeshRenderer* pulse_renderer_ = nullptr;
};

TEST_F(ConnectorNetworkTest, StartFindsTheSourceItsOutgoingEndAndThePlaneAcrossTheSlide) {
  EXPECT_EQ(network_->StartNode(), source_);
  EXPECT_TRUE(network_->OutgoingIsB());  // the source has no end A
  EXPECT_NEAR(network_->PlaneNormal().z, 1.0f, 1e-5f);
  EXPECT_TRUE(source_->IsLit());
  EXPECT_FALSE(lamp_->IsLit());
  EXPECT_FALSE(network_->IsEvaluating());
}

TEST_F(ConnectorNetworkTest, DraggingThePieceIntoPlaceLightsThePathSparksAndSolvingLocksIt) {
  DragPiece(1.2f);
  EXPECT_TRUE(network_->IsEvaluating());
  EXPECT_EQ(network_->TouchedPiece(), piece_);
  EXPECT_TRUE(lamp_->IsLit());
  EXPECT_TRUE(chained_->IsLit());  // follows the lamp, though off the path
  EXPECT_FALSE(off_->IsLit());
  // Both ends of the one new contact spark, once.
  ASSERT_EQ(network_->Contacts().size(), 2u);
  EXPECT_EQ(Sparks(), 2);
  Step(10);
  EXPECT_EQ(Sparks(), 2);

  Up();
  EXPECT_TRUE(StepUntil([&] { return network_->IsSolved(); }, 300));
  EXPECT_TRUE(lamp_->IsSource());
  EXPECT_TRUE(source_->IsSource());
  EXPECT_TRUE(chained_->IsSource());
  EXPECT_FALSE(off_->IsSource());

  // Taken away again while the network still evaluates, the locked lamps stay lit.
  ASSERT_TRUE(network_->IsEvaluating());
  slider_->SetPosition(0.0f);
  Step();
  EXPECT_TRUE(network_->Contacts().empty());
  EXPECT_TRUE(lamp_->IsLit());
  EXPECT_TRUE(chained_->IsLit());
}

TEST_F(ConnectorNetworkTest, ReleasedThePathKeepsBeingEvaluatedForTheReleaseTime) {
  slider_->SetSolvedPosition(0.5f);  // resting at its end does not solve (and lock) it
  DragPiece(1.2f);
  Up();
  EXPECT_TRUE(network_->IsEvaluating());
  // Moved without a finger inside the release time, the lamp follows.
  slider_->SetPosition(0.0f);
  Step();
  EXPECT_FALSE(lamp_->IsLit());
  Step(static_cast<int>(2.0f / kFrameTime) + 2);
  EXPECT_FALSE(network_->IsEvaluating());
  slider_->SetPosition(1.0f);
  Step(3);
  EXPECT_FALSE(lamp_->IsLit());
}

TEST_F(ConnectorNetworkTest, AChangeOfFourContactsSparksNothingAndSparksWaitTheirInterval) {
  // Two more node contacts join the lamp's end B to a second lamp's end A with the same move.
  GameObject* root = network_->GetGameObject();
  ConnectorNode* second = MakeNode(root, "Second", Point(root, "SecondA", {1.5f, 0, 5}), nullptr);
  lamp_->SetEnds(lamp_->GetEnd(false), Point(root, "LampB2", {0.5f, 0, 5}));
  piece_->NodeContacts().push_back(Point(piece_->GetGameObject(), "C", {-0.5f, 0, 5}));
  piece_->NodeContacts().push_back(Point(piece_->GetGameObject(), "D", {0.5f, 0, 5}));
  network_->SetNodes({source_, lamp_, chained_, off_, second});
  DragPiece(1.2f);
  EXPECT_TRUE(second->IsLit());
  EXPECT_EQ(network_->Contacts().size(), 4u);
  EXPECT_EQ(Sparks(), 0);
  Up();
}

TEST_F(ConnectorNetworkTest, TheGlowCoversAFifthOfTheRemainingDifferencePerFrame) {
  Step(60);
  ASSERT_FALSE(lamp_->Enabled());  // settled at its off level
  EXPECT_NEAR(lamp_->Level(), 0.2f, 1e-4f);
  lamp_->SetLit(true);
  float expected = lamp_->Level();
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    expected += (1.0f - expected) * 0.2f;
    EXPECT_NEAR(lamp_->Level(), expected, 1e-5f);
    EXPECT_NEAR(Glow(lamp_), expected, 1e-5f);
  }
  // Per frame, not per second: a frame of a tenth of a second covers the same fifth.
  Step(1, 0.1f);
  expected += (1.0f - expected) * 0.2f;
  EXPECT_NEAR(lamp_->Level(), expected, 1e-5f);
  Step(120);
  EXPECT_FALSE(lamp_->Enabled());
}

TEST_F(ConnectorNetworkTest, FrozenNodesOnlyGoDarkAndTakeTheirChainWithThem) {
  lamp_->SetLit(true);
  ASSERT_TRUE(chained_->IsLit());
  ConnectorNetwork::FreezeAllUnder(lamp_->GetGameObject());
  EXPECT_TRUE(lamp_->IsLit());  // dark at the next SetLit
  lamp_->SetLit(true);
  EXPECT_FALSE(lamp_->IsLit());
  EXPECT_FALSE(chained_->IsLit());
  // The path reaching it leaves it dark.
  DragPiece(1.2f);
  EXPECT_FALSE(lamp_->IsLit());
  Up();
  ConnectorNetwork::FreezeAllUnder(nullptr);
  EXPECT_TRUE(Logged().Contains("nothing is frozen"));
}

TEST_F(ConnectorNetworkTest, APulseRunsWhileActiveAndAfterSolvingRunsOutToItsLowPoint) {
  Step(20);
  float p = PulseA();
  EXPECT_GE(p, 0.4f);
  EXPECT_LE(p, 1.0f);
  Step(5);
  EXPECT_NE(PulseA(), p);
  network_->ItemSolved();
  network_->SetState(PuzzleItem::kLocked);
  EXPECT_TRUE(network_->IsFinishingPulse());
  EXPECT_TRUE(StepUntil([&] { return !network_->IsFinishingPulse(); }, 400));
  EXPECT_FLOAT_EQ(PulseA(), 0.4f);
  Step(30);
  EXPECT_FLOAT_EQ(PulseA(), 0.4f);
}

TEST_F(ConnectorNetworkTest, NodesComeBackFromTheSaveAndAFrozenOneDarkens) {
  DragPiece(1.2f);
  Up();
  ASSERT_TRUE(StepUntil([&] { return network_->IsSolved(); }, 300));
  off_->Freeze();
  std::string saved = SavedGameScene();

  Restart();
  MakeDefinitionsAndScene();
  Build();
  ASSERT_FALSE(lamp_->IsSource());
  LoadGameScene(saved);
  EXPECT_TRUE(lamp_->IsSource());
  EXPECT_TRUE(lamp_->IsLit());
  EXPECT_TRUE(off_->IsFrozen());
  EXPECT_FALSE(off_->IsLit());
  Step(60);
  EXPECT_NEAR(Glow(lamp_), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace cindral
