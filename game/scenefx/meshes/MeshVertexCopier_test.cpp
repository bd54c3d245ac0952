// Morph targets: moved vertices only, weights blended when the first weight changes, and the
// lists of unequal length, missing targets and other vertex counts that leave the mesh as is.
#include "game/scenefx/meshes/MeshVertexCopier.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

class MeshVertexCopierTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    base_.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    base_.SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    smile_.SetVertices({{0, 0, 0}, {1, 0, 2}, {0, 1, 0}});
    smile_.SetNormals({{0, 0, 1}, {0, 1, 1}, {0, 0, 1}});
    frown_.SetVertices({{0, 0, -1}, {1, 0, 0}, {0, 1, 0}});
    frown_.SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    small_.SetVertices({{0, 0, 0}});
  }

  MeshVertexCopier* Make(std::vector<engine::Ref<engine::Mesh>> targets,
                         std::vector<float> weights) {
    engine::GameObject* face = engine::GameObject::Create("Face");
    face->AddComponent<engine::MeshFilter>();
    auto* copier = face->AddComponent<MeshVertexCopier>();
    copier->SetBaseMesh(&base_);
    copier->SetTargets(std::move(targets));
    copier->Weights() = std::move(weights);
    Step();
    return copier;
  }

  engine::Mesh base_{"Base"};
  engine::Mesh smile_{"Smile"};
  engine::Mesh frown_{"Frown"};
  engine::Mesh small_{"Small"};
};

TEST_F(MeshVertexCopierTest, RecordsOnlyMovedVerticesAndBlendsOnAChangeOfTheFirstWeight) {
  MeshVertexCopier* copier = Make({&smile_, &frown_}, {0.0f, 0.0f});
  ASSERT_EQ(copier->DeltaSets().size(), 2u);
  EXPECT_EQ(copier->DeltaSets()[0].deltas.size(), 1u);
  EXPECT_EQ(copier->DeltaSets()[0].deltas[0].vertex_index, 1);
  engine::Mesh* mesh = copier->WorkingMesh();
  ASSERT_NE(mesh, &base_);

  copier->Weights()[1] = 1.0f;  // a later weight alone shows nothing
  Step();
  EXPECT_EQ(mesh->Vertices()[0], (Vector3{0, 0, 0}));

  copier->SetWeight(1.0f);
  Step();
  EXPECT_EQ(mesh->Vertices()[1], (Vector3{1, 0, 2}));   // exactly the target
  EXPECT_EQ(mesh->Vertices()[0], (Vector3{0, 0, -1}));  // the second target at 1 too
  EXPECT_EQ(mesh->Normals()[1], (Vector3{0, 1, 1}));    // base + difference, not renormalised
  EXPECT_EQ(copier->Weights()[0], 1.0f);
  EXPECT_EQ(base_.Vertices()[1], (Vector3{1, 0, 0}));
}

TEST_F(MeshVertexCopierTest, ListsOfUnequalLengthUseTheShortestAndSayWhy) {
  struct Case {
    std::vector<float> weights;
    int targets;
  };
  const Case cases[] = {{{0.5f}, 1}, {{}, 0}, {{0.5f, 0.5f, 0.5f}, 2}};
  for (const Case& c : cases) {
    Logged().Clear();
    MeshVertexCopier* copier = Make({&smile_, &frown_}, c.weights);
    EXPECT_EQ(copier->TargetCount(), c.targets);
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1) << Logged().Dump();
    copier->SetWeight(1.0f);
    Step();  // no weight is read past its list
    if (c.targets > 0) {
      EXPECT_EQ(copier->WorkingMesh()->Vertices()[1], (Vector3{1, 0, 2}));
    }
    if (c.targets > 1) {
      EXPECT_EQ(copier->WorkingMesh()->Vertices()[0], (Vector3{0, 0, -0.5f}));
    }
  }
}

TEST_F(MeshVertexCopierTest, AMissingTargetOrAnotherVertexCountLeavesTheMeshUnmorphed) {
  const std::vector<engine::Ref<engine::Mesh>> bad[] = {{&smile_, nullptr}, {&smile_, &small_}};
  for (const auto& targets : bad) {
    Logged().Clear();
    MeshVertexCopier* copier = Make(targets, {0.0f, 0.0f});
    copier->SetWeight(1.0f);
    Step();
    EXPECT_EQ(Logged().Count(LogLevel::kInfo), 1) << Logged().Dump();
    // A missing target stops before the filter gets the base; a bad count just after.
    engine::Mesh* shown = copier->GetComponent<engine::MeshFilter>()->SharedMesh();
    if (shown != nullptr) {
      EXPECT_EQ(shown->Vertices()[1], (Vector3{1, 0, 0}));
    }
    EXPECT_EQ(copier->TargetCount(), 0);
  }
}

}  // namespace
}  // namespace cindral
