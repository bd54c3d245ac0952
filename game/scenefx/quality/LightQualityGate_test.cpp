// The quality gate: a shader level at the minimum keeps the light; below it the light lights
// nothing, or its object goes.
#include "game/scenefx/quality/LightQualityGate.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

class LightQualityGateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }
};

TEST_F(LightQualityGateTest, BelowTheMinimumTheLightIsSwitchedOffOrRemoved) {
  struct Case {
    int shader_level;
    bool remove;
    int culling_mask;  // -1: untouched
    bool object_kept;
  };
  // The gate's minimum stays at its default of 600. The first two rows pass, the second showing
  // that the remove flag has no effect then; 599 is the nearest level that fails.
  const Case cases[] = {
      {600, false, -1, true}, {800, true, -1, true}, {599, false, 0, true}, {200, true, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader_level);
    // Set before the step, because the gate reads the level in its Start.
    GraphicsQualitySettings::Current().shader_lod = c.shader_level;
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    auto* gate = lamp->AddComponent<LightQualityGate>();
    gate->SetRemoveObject(c.remove);
    // The Ref reads as null once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> kept(lamp);
    Step();
    EXPECT_EQ(kept.Get() != nullptr, c.object_kept);
    // The light goes with its object, so its mask may be read only when the object was kept.
    if (c.object_kept) {
      EXPECT_EQ(light->CullingMask(), c.culling_mask);
    }
  }
}

}  // namespace
}  // namespace cindral
