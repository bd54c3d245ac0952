// The distance blend: near value at the start position, far value at Range or beyond, and a
// zero range that gives near at the start and far anywhere else.
#include "game/scenefx/materials/DistanceMaterialFloat.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Fixture with one material that all the objects of a test start from; the shader comes first
// because the material is built from its address.
class DistanceMaterialFloatTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }

  engine::Shader shader_{"Part"};
  engine::Material material_{&shader_};
};

TEST_F(DistanceMaterialFloatTest, TheValueFollowsTheDistanceFromTheStart) {
  struct Case {
    float range;
    float moved;
    float expected;
  };
  // With near 10 and far 2, moving 2 of a range of 4 is halfway and gives 6, while moving 9 is
  // past the range and stays at the far value.
  const Case cases[] = {
      {4.0f, 0.0f, 10.0f}, {4.0f, 2.0f, 6.0f},  {4.0f, 4.0f, 2.0f},
      {4.0f, 9.0f, 2.0f},  {0.0f, 0.0f, 10.0f}, {0.0f, 0.5f, 2.0f},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    // Starts away from the origin, so measuring from the origin instead of the start position
    // would give wrong values.
    object->GetTransform()->SetLocalPosition(engine::Vector3(1, 1, 1));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material_);
    auto* blend = object->AddComponent<DistanceMaterialFloat>();
    blend->Configure("_Glow", 2.0f, 10.0f, c.range);
    // This step runs Start, which records the position; the move has to come after it or the
    // distance would be 0. The second step writes the value for the new distance.
    Step();
    object->GetTransform()->SetLocalPosition(engine::Vector3(1 + c.moved, 1, 1));
    Step();
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_Glow"), c.expected)
        << c.range << " " << c.moved;
    EXPECT_FLOAT_EQ(material_.GetFloat("_Glow"), 0.0f);  // the shared asset is untouched
    // Removed at once, so the object isn't stepped along with the later cases.
    engine::DestroyImmediate(object);
  }
}

TEST_F(DistanceMaterialFloatTest, ADisabledRendererIsNotWritten) {
  engine::GameObject* object = engine::GameObject::Create("Lamp");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&material_);
  object->AddComponent<DistanceMaterialFloat>()->Configure("_Glow", 2.0f, 10.0f, 1.0f);
  // Disabled before the first step, so no update ever sees the renderer enabled.
  renderer->SetEnabled(false);
  Step(2);
  // A write would have replaced the material with a copy, so the same pointer shows that nothing
  // was written.
  EXPECT_EQ(renderer->SharedMaterial(), &material_);
}

}  // namespace
}  // namespace cindral
