/*
 * Checks that the effect is off once awake, that switching it on reaches listeners, and that
 * rendering records one plain copy. The recorded graphics commands are examined, not pixels.
 */
#include "game/mechanisms/driven/EmptyFX.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/PostFXController.h"

namespace cindral {
namespace {

class EmptyFXTest : public engine::testing::EngineTest {
 protected:
  // The game's types are registered before the scene and its components are made.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }

  // The world's teardown disables the effect once more, after the test's body has returned: what
  // the handler writes must outlive the body.
  bool last_enabled_ = true;
};

TEST_F(EmptyFXTest, SwitchesItselfOffAtWakeAndCopiesTheImageUnchanged) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->AddComponent<engine::Camera>();
  auto* effect = eye->AddComponent<EmptyFX>();
  effect->EnabledChanged.Add(
      [this](engine::Object*, const PostFXEnabledArgs& e) { last_enabled_ = e.enabled; });
  Step();
  EXPECT_FALSE(effect->Enabled());
  EXPECT_FALSE(effect->NeedsDepthTexture());
  EXPECT_FALSE(effect->WantsEnabled());

  engine::RenderTexture source(8, 8);
  engine::RenderTexture destination(8, 8);
  // Starts as true, so that an effect which cleared the flag would be noticed.
  bool flip = true;
  effect->SetEnabled(true);
  EXPECT_TRUE(last_enabled_);
  effect->Render(&source, &destination, flip);
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  // An assertion that ends the test, because the next check reads the first element and an empty
  // list has none.
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_FALSE(blits[0]->has_material) << "a plain copy";
  EXPECT_TRUE(flip) << "the flip is left to an effect that draws one";
}

}  // namespace
}  // namespace cindral
