// One hierarchy made to look like another: by name at each level, meshes and materials copied,
// missing children instantiated, extra ones left alone, and a second run that changes nothing.
#include "game/scenefx/meshes/HierarchyCopier.h"

#include <gtest/gtest.h>

#include "engine/physics/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture adds nothing of its own; it gives the test below the engine setup of its base class.
class HierarchyCopierTest : public engine::testing::EngineTest {};

TEST_F(HierarchyCopierTest, MatchesByNameAddsMissingChildrenAndIsStableOnASecondRun) {
  MakeScene();
  engine::Mesh mesh{"Chair"};
  engine::Shader shader{"Wood"};
  engine::Material wood{&shader};

  GameObject* source = GameObject::Create("Source");
  source->GetTransform()->SetLocalPosition({5, 0, 0});
  GameObject* seat = GameObject::Create("Seat", source->GetTransform());
  // Seat sits at +1 and Leg at -1 in y, so a pose copied from the wrong child would show in the
  // checks.
  seat->GetTransform()->SetLocalPosition({0, 1, 0});
  seat->AddComponent<engine::MeshFilter>()->SetSharedMesh(&mesh);
  seat->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&wood);
  GameObject* leg = GameObject::Create("Leg", source->GetTransform());
  leg->GetTransform()->SetLocalPosition({0, -1, 0});

  GameObject* destination = GameObject::Create("Destination");
  // This Seat starts with neither a mesh filter nor a renderer, so both have to be added before
  // their mesh and material can match.
  GameObject* old_seat = GameObject::Create("Seat", destination->GetTransform());
  GameObject::Create("Cushion", destination->GetTransform());  // not in the source
  GameObject* bare = GameObject::Create("Bare", destination->GetTransform());
  bare->AddComponent<engine::MeshRenderer>();
  GameObject::Create("Bare", source->GetTransform());  // has no renderer: it goes

  auto* copier = GameObject::Create("Copier")->AddComponent<HierarchyCopier>();
  copier->SetSource(source);
  copier->SetDestination(destination);
  // Both passes must meet the same expectations. The destination starts with Seat, Cushion and
  // Bare, and Leg makes four; adding Leg again on the second pass would give five.
  for (int run = 0; run < 2; ++run) {
    copier->CopyNow();
    EXPECT_EQ(destination->GetTransform()->LocalPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(destination->GetTransform()->ChildCount(), 4) << run;  // Leg added once
    EXPECT_EQ(old_seat->GetTransform()->LocalPosition(), (Vector3{0, 1, 0}));
    // Comparing addresses shows that the mesh itself is shared, not an equal duplicate.
    EXPECT_EQ(old_seat->GetComponent<engine::MeshFilter>()->SharedMesh(), &mesh);
    EXPECT_EQ(old_seat->GetComponent<engine::MeshRenderer>()->SharedMaterial(), &wood);
    EXPECT_EQ(bare->GetComponent<engine::Renderer>(), nullptr);
    // Index 3 holds because three children were there before the copy and the new one goes last.
    engine::Transform* added = destination->GetTransform()->GetChild(3);
    EXPECT_EQ(added->GetGameObject()->Name(), "Leg");
    EXPECT_EQ(added->LocalPosition(), (Vector3{0, -1, 0}));
  }
  // The source must keep its own three: Seat, Leg and Bare.
  EXPECT_EQ(source->GetTransform()->ChildCount(), 3);
}

}  // namespace
}  // namespace cindral
