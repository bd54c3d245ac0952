// Markers placed along a ray: a stretched beam segment and a spot at its end.
#include "game/scenefx/RotationShaderVector.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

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

}  // namespace
}  // namespace cindral
