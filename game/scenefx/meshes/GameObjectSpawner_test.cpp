// The planar shadow: the projection from a light above the plane, the companion following the
// component's enabled state, and a wobble that cannot move.
#include "game/scenefx/meshes/GameObjectSpawner.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector3;

// Places a light 3 units above a ground at the origin, so the expected shadows can be worked out
// by hand.
class GameObjectSpawnerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    light_ = engine::GameObject::Create("Light");
    light_->GetTransform()->SetPosition(Vector3(0, 3, 0));
    ground_ = engine::GameObject::Create("Ground");
    object_ = engine::GameObject::Create("Lantern");
    object_->AddComponent<engine::MeshRenderer>();
    spawner_ = object_->AddComponent<GameObjectSpawner>();
    // Configuring after AddComponent is early enough, because Start reads the references only in
    // the first Step.
    spawner_->Configure(&shadow_, light_->GetTransform(), ground_->GetTransform());
  }

  engine::Shader shader_{"Shadow"};
  engine::Material shadow_{&shader_};
  engine::GameObject* light_ = nullptr;
  engine::GameObject* ground_ = nullptr;
  engine::GameObject* object_ = nullptr;
  GameObjectSpawner* spawner_ = nullptr;
};

// A point at height h is spread from the light's axis by 3 / (3 - h).
TEST_F(GameObjectSpawnerTest, ALightAboveThePlaneScalesTheOutlineByItsHeightRatio) {
  engine::Matrix4x4 s =
      GameObjectSpawner::PlanarProjection(Vector3(0, 3, 0), Vector3(), Vector3(0, 1, 0));
  struct Case {
    Vector3 point;
    Vector3 shadow;
  };
  // Height 1 gives a factor of 3 / 2, height 2 gives 3, and a point already on the plane stays
  // where it is.
  const Case cases[] = {{{1, 1, 0}, {1.5f, 0, 0}}, {{0, 2, 1}, {0, 0, 3}}, {{2, 0, 2}, {2, 0, 2}}};
  for (const Case& c : cases) EXPECT_EQ(s.MultiplyPoint(c.point), c.shadow) << c.point;
  // One step lets Update publish the matrix built from the scene's light and ground, which must
  // equal the one computed directly.
  Step();
  EXPECT_EQ(engine::Shader::GetGlobalMatrix(GameObjectSpawner::kProjectionMatrix), s);
}

// Covers OnDisable and OnEnable on an existing companion, so a first step is needed for Start to
// create it.
TEST_F(GameObjectSpawnerTest, TheCompanionFollowsTheComponentsEnabledState) {
  Step();
  ASSERT_NE(spawner_->Companion(), nullptr);
  EXPECT_EQ(spawner_->Companion()->Name(), "Lantern Shadow");
  spawner_->SetEnabled(false);
  EXPECT_FALSE(spawner_->Companion()->ActiveSelf());
  // The object moves while its component is disabled; the companion must stand at the new position
  // after the next step.
  object_->GetTransform()->SetPosition(Vector3(4, 0, 0));
  spawner_->SetEnabled(true);
  Step();
  EXPECT_TRUE(spawner_->Companion()->ActiveSelf());
  EXPECT_EQ(spawner_->Companion()->GetTransform()->Position(), Vector3(4, 0, 0));
}

// No step is needed, since OpacityScale depends on its arguments and the default limits of 0.5 and
// 1.5. An offset of 1 against a reach of 2 lies halfway, which gives 1.0.
TEST_F(GameObjectSpawnerTest, AWobbleWithoutReachGivesTheLeastOpacity) {
  EXPECT_FLOAT_EQ(spawner_->OpacityScale(Vector3(), Vector3()), 0.5f);
  EXPECT_FLOAT_EQ(spawner_->OpacityScale(Vector3(0, 1, 0), Vector3(0, 2, 0)), 1.0f);
}

}  // namespace
}  // namespace cindral
