// The global shader offset: its value in each post-render mode, and nothing written in the
// mode the service answers.
#include "game/scenefx/observatory/GlobalShaderOffset.h"

#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/screen/PostRenderService.h"

namespace cindral {
namespace {

// Puts one component with its default offsets into a fresh scene for each test, so the expected
// numbers below are the defaults of the class.
class GlobalShaderOffsetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    offset_ = engine::GameObject::Create("Offset")->AddComponent<GlobalShaderOffset>();
  }
  GlobalShaderOffset* offset_ = nullptr;
};

TEST_F(GlobalShaderOffsetTest, EachModeAndActivityHasItsValueAndOtherModesNone) {
  struct Case {
    int mode;
    bool active;
    bool writes;
    float value;
  };
  // Modes 2, 4 and -1 all fall to the default branch, on both sides of the two handled modes.
  const Case cases[] = {{0, true, true, -0.0015f}, {0, false, true, -0.059f},
                        {1, true, true, -0.0015f}, {1, false, true, -0.15f},
                        {2, true, false, 0.0f},    {4, false, false, 0.0f},
                        {-1, true, false, 0.0f}};
  for (const Case& c : cases) {
    c.active ? offset_->SetActive() : offset_->SetInactive();
    // A value that no case expects: if it survives, the output was not touched.
    float value = 123.0f;
    EXPECT_EQ(offset_->ValueForMode(c.mode, &value), c.writes) << c.mode;
    EXPECT_EQ(value, c.writes ? c.value : 123.0f) << c.mode << " " << c.active;
  }
}

TEST_F(GlobalShaderOffsetTest, InTheServicesModeFourTheGlobalValueIsLeftAlone) {
  // The rest proves something only in a mode that writes nothing, so the test stops here if the
  // service answers another.
  ASSERT_EQ(PostRenderService::Instance().Mode(), 4);
  // 7 is none of the four offsets, so any write by Update would show, first while active and then
  // while inactive.
  engine::Shader::SetGlobalFloat(GlobalShaderOffset::kProperty, 7.0f);
  Step(3);
  offset_->SetInactive();
  Step();
  EXPECT_EQ(engine::Shader::GetGlobalFloat(GlobalShaderOffset::kProperty), 7.0f);
}

}  // namespace
}  // namespace cindral
