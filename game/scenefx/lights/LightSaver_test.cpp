// The light saver: the light's enabled flag and render mode through a save and a restarted
// game; a bad stored mode is refused; without a light nothing happens.
#include "game/scenefx/lights/LightSaver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::LightRenderMode;

// Builds a save scene with one lamp and passes its state through the scene's XML text.
class LightSaverTest : public testing::SaveTest {
 protected:
  // Called again after a restart, it replaces the scene, light and saver pointers with new
  // objects. With with_light false, light_ is null and must not be used.
  void Build(bool with_light = true) {
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* lamp = engine::GameObject::CreateIn(scene_, "Lamp");
    light_ = with_light ? lamp->AddComponent<engine::Light>() : nullptr;
    saver_ = lamp->AddComponent<LightSaver>();
    Step();
  }

  std::string Capture() { return CaptureSceneXml(scene_); }
  void Apply(const std::string& xml) { ApplySceneXml(scene_, xml); }

  engine::Scene* scene_ = nullptr;
  engine::Light* light_ = nullptr;
  LightSaver* saver_ = nullptr;
};

// Mode 2 comes back as kForceVertex, the same number stored as an int and cast to the light's
// enum.
TEST_F(LightSaverTest, TheFlagAndRenderModeComeBackAfterARestart) {
  Build();
  saver_->SetRenderMode(2);
  light_->SetEnabled(false);
  std::string saved = Capture();
  EXPECT_NE(saved.find("renderMode"), std::string::npos);

  RestartWorld();
  // The light is a new one that nothing here has changed, so the disabled flag and vertex mode can
  // only come from the saved text.
  Build();
  Apply(saved);
  EXPECT_FALSE(light_->Enabled());
  EXPECT_EQ(light_->RenderMode(), LightRenderMode::kForceVertex);
}

// The record is built by hand, since a mode of 7 cannot be reached by saving a light that refuses
// it.
TEST_F(LightSaverTest, AStoredModeOutsideTheLightsModesIsRefusedAndTheFlagStillApplies) {
  Build();
  // Sets a mode other than the record's default 0, so the check below shows that the refusal left
  // the light's mode alone.
  light_->SetRenderMode(LightRenderMode::kForcePixel);
  LightSaverState bad;
  bad.light_enabled = false;
  bad.render_mode = 7;
  saver_->LoadState(bad, 0);
  EXPECT_FALSE(light_->Enabled());
  EXPECT_EQ(light_->RenderMode(), LightRenderMode::kForcePixel);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "render mode 7"));
}

// Goes through setting, saving and loading; the saver must skip each one quietly, so no error may
// be logged.
TEST_F(LightSaverTest, WithoutALightEveryOperationDoesNothing) {
  Build(/*with_light=*/false);
  saver_->SetRenderMode(1);
  std::string saved = Capture();
  Apply(saved);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
