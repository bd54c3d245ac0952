// Markers placed along a ray (a stretched beam segment and a spot at its end) and the rotation
// written into the material every frame.
#include "game/scenefx/materials/RotationShaderVector.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

class RotationShaderVectorTest : public engine::testing::EngineTest {};

TEST_F(RotationShaderVectorTest, MarkersSpanTheSegmentAndSitAtItsEnd) {
  MakeScene();
  engine::GameObject* beam = engine::GameObject::Create("Beam");
  beam->SetActive(false);
  RotationShaderVector::ShowMarker(beam, {1, 0, 0}, {0, 0, 2}, 3, 0.5f);
  EXPECT_TRUE(beam->ActiveSelf());
  // Not unit length: the centre moves by the direction's length, the scale by length alone.
  EXPECT_EQ(beam->GetTransform()->Position(), (Vector3{1, 0, 3}));
  EXPECT_EQ(beam->GetTransform()->LocalScale(), (Vector3{0.5f, 0.5f, 3}));
  EXPECT_NEAR(Vector3::Dot(beam->GetTransform()->Forward(), {0, 0, 1}), 1.0f, 1e-5f);
  engine::GameObject* spot = engine::GameObject::Create("Spot");
  RotationShaderVector::ShowMarkerScaled(spot, {1, 0, 0}, {0, 1, 0}, 4, 0.5f, 3);
  EXPECT_EQ(spot->GetTransform()->Position(), (Vector3{1, 4, 0}));
  EXPECT_EQ(spot->GetTransform()->LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  RotationShaderVector::ShowMarker(nullptr, {}, {0, 0, 1}, 1, 1);  // nothing, no crash
}

TEST_F(RotationShaderVectorTest, WritesTheSourcesWorldRotationIntoItsOwnMaterial) {
  MakeScene();
  engine::Shader shader{"Crystal"};
  engine::Material shared{&shader};
  engine::GameObject* parent = engine::GameObject::Create("Mount");
  parent->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  engine::GameObject* source = engine::GameObject::Create("Pivot", parent->GetTransform());
  source->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(30, 0, 0));
  engine::GameObject* object = engine::GameObject::Create("Crystal");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  object->AddComponent<RotationShaderVector>()->SetSource(source->GetTransform());
  Step();
  engine::Quaternion q = source->GetTransform()->Rotation();
  engine::Vector4 written =
      renderer->SharedMaterial()->GetVector(RotationShaderVector::kPropertyName);
  EXPECT_NEAR(written.x, q.x, 1e-6f);
  EXPECT_NEAR(written.y, q.y, 1e-6f);
  EXPECT_NEAR(written.z, q.z, 1e-6f);
  EXPECT_EQ(written.w, 0.0f);
  EXPECT_EQ(shared.GetVector(RotationShaderVector::kPropertyName).y, 0.0f);  // a copy was written

  // Without a renderer: one error, then quiet frames.
  engine::GameObject::Create("Bare")->AddComponent<RotationShaderVector>();
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
