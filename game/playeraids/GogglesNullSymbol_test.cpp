// The flickering symbol scripts show and hide.
#include "game/playeraids/GogglesNullSymbol.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Builds a symbol on an object with a mesh renderer and its own material, already past its first
// step when a test begins.
class GogglesNullSymbolTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    material_ = std::make_unique<engine::Material>();
    // The fade starts outside the 0.8 to 1.0 range, so a flicker that never wrote to the material
    // would fail the range checks.
    material_->SetFloat(GogglesNullSymbol::kFadeProperty, -1.0f);
    engine::GameObject* object = engine::GameObject::Create("Symbol");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material_.get());
    symbol_ = object->AddComponent<GogglesNullSymbol>();
    // This step lets Start hide the object before a test calls Show; a Start running after Show
    // would hide it again.
    Step();
  }

  float Fade() const {
    // Reads through the renderer's Material(), the same call Flicker writes through, rather than
    // through material_.
    return symbol_->GetComponent<engine::Renderer>()->Material()->GetFloat(
        GogglesNullSymbol::kFadeProperty);
  }

  std::unique_ptr<engine::Material> material_;
  GogglesNullSymbol* symbol_ = nullptr;
};

TEST_F(GogglesNullSymbolTest, StartsHiddenAndFlickersWithinItsRangeWhileShown) {
  EXPECT_FALSE(symbol_->GetGameObject()->ActiveSelf());
  symbol_->Show();
  EXPECT_TRUE(symbol_->GetGameObject()->ActiveSelf());
  bool varied = false;
  float first = -1.0f;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    float fade = Fade();
    EXPECT_GE(fade, 0.8f);
    EXPECT_LE(fade, 1.0f);
    // The first frame is the reference for the later ones, so a value that stays in range but
    // never changes still fails the test.
    if (frame == 0) first = fade;
    varied = varied || fade != first;
  }
  EXPECT_TRUE(varied);
  symbol_->Hide();
  EXPECT_FALSE(symbol_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(symbol_->IsShowing());
}

TEST_F(GogglesNullSymbolTest, CopiesTheLocalPoseOfItsFollowSource) {
  engine::GameObject* source = engine::GameObject::Create("Source");
  source->GetTransform()->SetLocalPosition({1, 2, 3});
  source->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  source->GetTransform()->SetLocalScale({2, 2, 2});
  symbol_->SetFollowSource(source->GetTransform());
  symbol_->Show();
  // The pose is copied in Update, not in SetFollowSource, so a step is needed before the checks.
  Step();
  engine::Transform* own = symbol_->GetTransform();
  EXPECT_EQ(own->LocalPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(own->LocalScale(), engine::Vector3(2, 2, 2));
  EXPECT_NEAR(
      engine::Quaternion::Angle(own->LocalRotation(), source->GetTransform()->LocalRotation()),
      0.0f, 1e-3f);
}

}  // namespace
}  // namespace cindral
