/*
 * Checks that lighting belongs to a scene and that the functions without a scene follow whichever
 * one is active. Two scenes get different values, and switching the active one must change what is
 * read without changing what is stored.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RenderSettingsTest : public testing::EngineTest {};

TEST_F(RenderSettingsTest, EachSceneKeepsItsAmbientLightAndTheActiveOneIsInForce) {
  Scene* main = MakeScene("Main");
  EXPECT_EQ(RenderSettings::AmbientLight(), RenderSettings::kDefaultAmbientLight);
  RenderSettings::SetAmbientLight(Color::Red());

  Scene* area = SceneManager::CreateScene("Area");
  EXPECT_EQ(RenderSettings::AmbientLightOf(area), RenderSettings::kDefaultAmbientLight);
  RenderSettings::SetAmbientLightOf(area, Color::Blue());
  // Main is still active, so a change to the other scene's light must not show.
  EXPECT_EQ(RenderSettings::AmbientLight(), Color::Red());

  ASSERT_TRUE(SceneManager::SetActiveScene(area));
  EXPECT_EQ(RenderSettings::AmbientLight(), Color::Blue());
  RenderSettings::SetAmbientLight(Color::Green());
  // Green went to Area, the active scene at that moment, so Main keeps its red.
  EXPECT_EQ(RenderSettings::AmbientLightOf(main), Color::Red());

  ASSERT_TRUE(SceneManager::SetActiveScene(main));
  EXPECT_EQ(RenderSettings::AmbientLight(), Color::Red());
  EXPECT_EQ(RenderSettings::AmbientLightOf(area), Color::Green());
}

TEST_F(RenderSettingsTest, AReloadedSceneStartsFromTheDefault) {
  MakeScene("Main");
  Scene* area = SceneManager::CreateScene("Area");
  RenderSettings::SetAmbientLightOf(area, Color::Blue());
  SceneManager::UnloadSceneAsync(area);
  // The unload is asynchronous; stepping a frame lets it finish before the name is used again.
  Step();
  // Has the same name but is a different scene, so Blue must not come back with it.
  Scene* again = SceneManager::CreateScene("Area");
  EXPECT_EQ(RenderSettings::AmbientLightOf(again), RenderSettings::kDefaultAmbientLight);
}

TEST_F(RenderSettingsTest, NoSceneReadsTheDefaultAndIgnoresWrites) {
  RenderSettings::SetAmbientLightOf(nullptr, Color::Red());
  EXPECT_EQ(RenderSettings::AmbientLightOf(nullptr), RenderSettings::kDefaultAmbientLight);
  // The one warning is from the write; the read falls back without logging.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1);
}

TEST_F(RenderSettingsTest, EachSceneKeepsItsSkybox) {
  Scene* main = MakeScene("Main");
  Material day, night;
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);
  RenderSettings::SetSkybox(&day);
  Scene* area = SceneManager::CreateScene("Area");
  RenderSettings::SetSkyboxOf(area, &night);
  // The scene just created is not active yet, so the first one's material is still returned.
  EXPECT_EQ(RenderSettings::Skybox(), &day);
  ASSERT_TRUE(SceneManager::SetActiveScene(area));
  EXPECT_EQ(RenderSettings::Skybox(), &night);
  EXPECT_EQ(RenderSettings::SkyboxOf(main), &day);
}

}  // namespace
}  // namespace engine
