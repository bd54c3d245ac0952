/*
 * Checks that a light keeps its last good values when given bad ones, and that its fields survive
 * a trip through scene text.
 */
#include "engine/render/Light.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class LightTest : public testing::EngineTest {};

TEST_F(LightTest, RangeAndRenderModeRefuseBadValues) {
  MakeScene();
  auto* light = GameObject::Create("Lamp")->AddComponent<Light>();
  light->SetRange(4.0f);
  light->SetRange(-1.0f);
  light->SetRange(NAN);
  light->SetRenderMode(LightRenderMode::kForceVertex);
  // 3 is one past the last mode, and only a cast can produce it.
  light->SetRenderMode(static_cast<LightRenderMode>(3));
  EXPECT_EQ(light->Range(), 4.0f);
  EXPECT_EQ(light->RenderMode(), LightRenderMode::kForceVertex);
  // Two refused ranges and one refused mode.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(LightTest, SceneFilesRoundTripTheNewFields) {
  Scene* scene = MakeScene();
  // The type is given by name and the render mode by number, so both ways of writing an enum are
  // read.
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [{"name": "Lamp", "components": [
      {"type": "Light", "fields": {"type": "Spot", "range": 2.5, "renderMode": 1,
                                   "spotAngle": 45}}]}]})",
                                       "test"));
  auto* light = scene->FindByPath("/Lamp")->GetComponent<Light>();
  EXPECT_EQ(light->Type(), LightType::kSpot);
  EXPECT_EQ(light->Range(), 2.5f);
  EXPECT_EQ(light->RenderMode(), LightRenderMode::kForcePixel);
  nlohmann::json fields = SceneFile::Write(*scene)["objects"][0]["components"][0]["fields"];
  EXPECT_EQ(fields["range"], 2.5);
  // Enums are written by name, so the 1 that was read comes back as text.
  EXPECT_EQ(fields["renderMode"], "ForcePixel");
  EXPECT_EQ(fields["spotAngle"], 45);
}

}  // namespace
}  // namespace engine
