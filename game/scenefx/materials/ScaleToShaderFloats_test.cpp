// The stretch of an object handed to its shader: length = z scale, inverse width = 1 / x scale.
#include "game/scenefx/materials/ScaleToShaderFloats.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/motion/LocalTranslationDrivenLocalTranslation.h"

namespace cindral {
namespace {

class ScaleToShaderFloatsTest : public engine::testing::EngineTest {};

TEST_F(ScaleToShaderFloatsTest, WritesLengthAndInverseWidthOfADrivenSource) {
  MakeScene();
  engine::Shader shader{"Beam"};
  engine::Material shared{&shader};
  engine::GameObject* driver = engine::GameObject::Create("Driver");
  driver->GetTransform()->SetLocalPosition({1, 2, 3});
  driver->GetTransform()->SetLocalScale({4, 1, 6});
  engine::GameObject* beam = engine::GameObject::Create("Beam");
  auto* follow = beam->AddComponent<LocalTranslationDrivenLocalTranslation>();
  follow->SetDriver(driver->GetTransform());
  // The beam takes over the driver's scale of 4, 1, 6, so the expected length is z = 6 and the
  // inverse width 1 / 4 = 0.25.
  follow->SetCopyScale(true);
  auto* renderer = beam->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  // No source is set, so the component falls back to the beam's own transform, the one the driver
  // changes.
  beam->AddComponent<ScaleToShaderFloats>();
  // One frame has to be enough: the copied scale must be in place before the floats are written,
  // or the length would still show the beam's earlier scale.
  Step();
  EXPECT_EQ(beam->GetTransform()->LocalPosition(), (engine::Vector3{1, 2, 3}));
  engine::Material* own = renderer->SharedMaterial();
  EXPECT_FLOAT_EQ(own->GetFloat(ScaleToShaderFloats::kLengthProperty), 6.0f);
  EXPECT_FLOAT_EQ(own->GetFloat(ScaleToShaderFloats::kInverseWidthProperty), 0.25f);

  // Without copying the scale only the position follows.
  follow->SetCopyScale(false);
  // The driver's z scale drops to 1, but the beam keeps the 6 it copied before, so the length must
  // stay 6. The moved position shows that the driver is still being followed.
  driver->GetTransform()->SetLocalScale({2, 1, 1});
  driver->GetTransform()->SetLocalPosition({0, 0, 1});
  Step();
  EXPECT_EQ(beam->GetTransform()->LocalPosition(), (engine::Vector3{0, 0, 1}));
  EXPECT_FLOAT_EQ(own->GetFloat(ScaleToShaderFloats::kLengthProperty), 6.0f);
}

}  // namespace
}  // namespace cindral
