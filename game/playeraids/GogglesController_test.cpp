// The eyepiece's on/off state, lens selection and events.
#include "game/playeraids/GogglesController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesOverlayEffect.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using Lines = std::vector<std::string>;

// Runs the controller without a HUD, shader or overlay textures. SetUp does not step the world, so
// most tests see only what Awake has done, and the events are recorded as text lines in the order
// they arrive.
class GogglesControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    goggles_ = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
    goggles_->SetLensNames({"Red", "Blue"});
    // Eyepiece events carry an empty lens name, so their lines end in a space: "on " against "lens
    // on Red". The sender is checked for every event.
    auto log = [this](const char* what) {
      return [this, what](engine::Object* sender, const GogglesEventArgs& args) {
        EXPECT_EQ(sender, goggles_);
        lines_.push_back(std::string(what) + " " + args.LensName());
      };
    };
    goggles_->Activated.Add(log("on"));
    goggles_->Deactivated.Add(log("off"));
    goggles_->LensActivated.Add(log("lens on"));
    goggles_->LensDeactivated.Add(log("lens off"));
  }

  // Hands over the lines and empties the log, so each check sees only the events since the
  // previous one.
  Lines Take() { return std::exchange(lines_, {}); }

  GogglesController* goggles_ = nullptr;
  Lines lines_;
};

// Of the five calls only the second and the fourth change the state, so exactly two lines are
// expected. The first call shows that switching off an eyepiece that was never on stays silent.
TEST_F(GogglesControllerTest, SwitchingActsOncePerChange) {
  EXPECT_EQ(GogglesController::Instance(), goggles_);
  goggles_->Deactivate(false);
  goggles_->Activate(false);
  goggles_->Activate(false);
  EXPECT_TRUE(goggles_->IsActive());
  goggles_->Deactivate(true);
  goggles_->Deactivate(true);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_EQ(Take(), (Lines{"on ", "off "}));
}

// The effect's enabled state depends on several permissions, of which the eyepiece is only one, so
// the others are granted first.
TEST_F(GogglesControllerTest, DepthOfFieldWaitsWhileTheEyepieceIsOn) {
  goggles_->Activate(false);  // no camera effects yet: nothing to hold back
  goggles_->Deactivate(false);
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->AddComponent<PostFXController>();
  auto* dof = camera->AddComponent<SimpleDofCircleEffect>();
  Step(1);
  dof->SetQualityAllowed(true);
  dof->SetFocusEnabled(true);
  // Without this check the next expectation could pass merely because the effect had never been
  // on.
  ASSERT_TRUE(dof->Enabled());
  goggles_->Activate(false);
  EXPECT_FALSE(dof->Enabled());
  goggles_->Deactivate(false);
  EXPECT_TRUE(dof->Enabled());
}

// Lens 0 is chosen while off and is only announced by Activate, after the eyepiece's own event. A
// change while on reports the old lens before the new one.
TEST_F(GogglesControllerTest, LensEventsFollowTheEyepieceEvents) {
  goggles_->SelectLens(0);  // off: no lens events
  EXPECT_TRUE(Take().empty());
  goggles_->Activate(false);
  goggles_->SelectLens(1);
  goggles_->SelectLens(1);  // the same lens: nothing
  goggles_->Deactivate(false);
  EXPECT_EQ(Take(),
            (Lines{"on ", "lens on Red", "lens off Red", "lens on Blue", "off ", "lens off Blue"}));
}

// The cases share one controller and build on each other: the third selects a lens while the
// eyepiece is still on from the second, so its Activate has nothing left to do.
TEST_F(GogglesControllerTest, TheActiveLens) {
  struct Case {
    bool on;
    int lens;
    bool result;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {false, 0, false, std::nullopt},
      {true, -1, true, std::nullopt},
      {true, 1, true, "Blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.on << " " << c.lens);
    goggles_->SelectLens(c.lens);
    if (c.on) {
      goggles_->Activate(false);
    } else {
      goggles_->Deactivate(false);
    }
    // Starts with a leftover value, to show that the call clears it even when it returns false.
    std::optional<std::string> name = "stale";
    EXPECT_EQ(goggles_->TryGetActiveLens(name), c.result);
    EXPECT_EQ(name, c.name);
  }
}

// The block applies to Toggle alone. Activate still works under it, and lifting the block lets
// Toggle switch off what the script switched on.
TEST_F(GogglesControllerTest, BlockedTogglingStopsThePlayerButNotScripts) {
  goggles_->SetToggleBlocked(true);
  goggles_->Toggle();
  EXPECT_FALSE(goggles_->IsActive());
  goggles_->Activate(false);
  EXPECT_TRUE(goggles_->IsActive());
  goggles_->SetToggleBlocked(false);
  goggles_->Toggle();
  EXPECT_FALSE(goggles_->IsActive());
}

// With two lenses the valid indices are -1 to 1. A refused index must leave the selection as it
// was.
TEST_F(GogglesControllerTest, AnUnknownLensIndexIsRefused) {
  goggles_->SelectLens(5);
  EXPECT_EQ(goggles_->SelectedLensIndex(), -1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No eyepiece lens has the index 5"));
}

// The overlay, ambient light, frame animation, touch remapping and saving, with overlay
// textures in the resources and the controller's start run.
class GogglesOverlayTest : public testing::SaveTest {
 protected:
  // The order matters: the resource files must exist before an overlay is loaded, and the shader
  // and lens paths must be set before the Step at the end runs Start, which builds the materials.
  void SetUp() override {
    SaveTest::SetUp();
    std::filesystem::create_directories(GetWorld().Settings().resources_path + "/Goggles");
    for (const char* name : {"Plain43", "PlainWide", "Red43", "RedWide"}) {
      ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(
          GetWorld().Settings().resources_path + "/Goggles/" + name + ".json",
          R"({"type": "Texture2D", "fields": {}})"));
    }
    // 2048 by 1536 is exactly 4:3, so tests that keep this size get the 4:3 overlays.
    engine::Screen::SetResolution(2048, 1536);
    scene_ = MakeSaveScene("Game", true);
    engine::SceneManager::SetActiveScene(scene_);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.5f, 0.4f, 0.2f, 1.0f));
    shader_ = engine::MakeObject<engine::Shader>("Overlay");
    // Seven passes cover the highest index that RenderOverlay uses, which is 6.
    shader_->SetPasses({"p0", "p1", "p2", "p3", "p4", "p5", "p6"});
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Goggles");
    goggles_ = object->AddComponent<GogglesController>();
    goggles_->SetOverlayShader(shader_.get());
    goggles_->SetPlainOverlays("Goggles/Plain43", "Goggles/PlainWide");
    goggles_->SetLensNames({"Red", "Blue"});
    // Only Red gets a shader, so Blue has no material of its own.
    goggles_->Lenses()[0].shader = shader_.get();
    goggles_->Lenses()[0].overlay_4x3 = "Goggles/Red43";
    goggles_->Lenses()[0].overlay_wide = "Goggles/RedWide";
    // Only the two switch-on events are counted; the saving test uses the count to show that
    // loading raises neither.
    goggles_->Activated.Add([this](engine::Object*, const GogglesEventArgs&) { ++events_; });
    goggles_->LensActivated.Add([this](engine::Object*, const GogglesEventArgs&) { ++events_; });
    Step();
  }

  void TearDown() override {
    // The mode is a process-wide value, so one left changed here would leak into later tests.
    GogglesController::SetOverlayMode(1);
    SaveTest::TearDown();
  }

  std::string LoadedName() const {
    // An empty name stands for no overlay, so a failed load shows up as a mismatch instead of a
    // null access.
    engine::Texture* loaded = goggles_->LoadedOverlay();
    return loaded != nullptr ? loaded->Name() : std::string();
  }

  engine::Scene* scene_ = nullptr;
  std::unique_ptr<engine::Shader> shader_;
  GogglesController* goggles_ = nullptr;
  int events_ = 0;
};

TEST_F(GogglesOverlayTest, TheOverlaySuitsTheScreenShapeAndOnlyOneIsResident) {
  struct Case {
    int width;
    int height;
    int lens;
    const char* overlay;
    float aspect;
  };
  const Case cases[] = {
      {1495, 1000, -1, "PlainWide", 1.5f},  // within 0.01 of 3:2
      {1480, 1000, -1, "Plain43", 1.3333334f},
      {2048, 1536, 0, "Red43", 1.3333334f},
      {1334, 750, 0, "RedWide", 1.5f},
  };
  // SelectLens loads overlays only once the eyepiece has been obtained.
  goggles_->AddGoggles();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetResolution(c.width, c.height);
    goggles_->SelectLens(c.lens);
    // Needed besides SelectLens, which returns early for an unchanged index: the second case keeps
    // lens -1 and changes only the resolution.
    goggles_->ChooseOverlay();
    EXPECT_EQ(LoadedName(), c.overlay);
    EXPECT_FLOAT_EQ(goggles_->OverlayAspect(), c.aspect);
    engine::Material* material =
        c.lens == -1 ? goggles_->OverlayMaterial() : goggles_->Lenses()[0].material.Get();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat(GogglesController::kOverlayAspectProperty), c.aspect);
    EXPECT_FLOAT_EQ(material->GetFloat(GogglesController::kDistortXProperty), 0.05f);
  }
  // One overlay more was loaded than unloaded, so each replaced overlay was released and only the
  // last remains.
  EXPECT_EQ(engine::Resources::LoadedCount() - engine::Resources::UnloadedCount(), 1);
}

TEST_F(GogglesOverlayTest, TheAmbientLightIsUndoneOnTheSceneThatWasDarkened) {
  engine::Color start = engine::RenderSettings::AmbientLight();
  // Two rounds show that the darkening neither adds up nor leaves a remainder behind.
  for (int i = 0; i < 2; ++i) {
    goggles_->Activate(false);
    EXPECT_NEAR(engine::RenderSettings::AmbientLight().r, start.r * 0.2f, 1e-6f);
    goggles_->Deactivate(false);
  }
  EXPECT_NEAR(engine::RenderSettings::AmbientLight().g, start.g, 1e-6f);

  // An area made active while the eyepiece is on keeps its own light.
  engine::Scene* area = MakeScene("Area");
  engine::RenderSettings::SetAmbientLightOf(area, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  goggles_->Activate(false);
  // The active scene changes between darkening and undoing. An undo on the active scene would
  // brighten the area fivefold and leave the first scene dark.
  engine::SceneManager::SetActiveScene(area);
  goggles_->Deactivate(false);
  EXPECT_NEAR(engine::RenderSettings::AmbientLightOf(area).r, 1.0f, 1e-6f);
  EXPECT_NEAR(engine::RenderSettings::AmbientLightOf(scene_).r, start.r, 1e-6f);

  // A factor of 0 is refused: the light stays as it is and comes back as it was.
  engine::SceneManager::SetActiveScene(scene_);
  goggles_->SetAmbientFactor(0.0f);
  goggles_->Activate(false);
  goggles_->Deactivate(false);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "ambient factor 0"));
  EXPECT_NEAR(engine::RenderSettings::AmbientLight().b, start.b, 1e-6f);
  // Had the 0 been applied, the undo would multiply 0 by infinity, which gives NaN.
  EXPECT_FALSE(std::isnan(engine::RenderSettings::AmbientLight().b));
}

// Checks that the controller's switch reaches the overlay effect, and that the effect gives each
// light its own intensity back rather than a common one.
TEST_F(GogglesOverlayTest, TheOverlayEffectDimsItsLightsWhileTheEyepieceIsOn) {
  engine::GameObject* camera = engine::GameObject::CreateIn(scene_, "Camera");
  auto* effect = camera->AddComponent<GogglesOverlayEffect>();
  effect->SetEnabled(false);
  const float intensities[] = {1.0f, 2.5f, 0.3f};
  std::vector<engine::Light*> lights;
  for (float intensity : intensities) {
    auto* light = engine::GameObject::CreateIn(scene_, "Lamp")->AddComponent<engine::Light>();
    light->SetIntensity(intensity);
    effect->Lights().push_back(light);
    lights.push_back(light);
  }
  // A missing light must lead to a warning, with the remaining lights still dimmed and restored.
  effect->Lights().push_back(nullptr);
  // The controller collects the effects at its start.
  goggles_->GetGameObject()->SetActive(false);
  // The fixture's controller ran its Start before this effect existed and so does not know it. A
  // second controller, started by the next Step, finds it.
  auto* second =
      engine::GameObject::CreateIn(scene_, "Goggles2")->AddComponent<GogglesController>();
  Step();
  second->Activate(false);
  EXPECT_TRUE(effect->Enabled());
  // The light of 2.5 falls to 0.5, a fifth of its intensity.
  EXPECT_FLOAT_EQ(lights[1]->Intensity(), 0.5f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Missing eyepiece light on Camera"));
  second->Deactivate(false);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(lights[i]->Intensity(), intensities[i], 1e-6f);

  // As with the ambient light, a factor of 0 could not be divided out again; it is reported and
  // the lights keep their intensities.
  effect->SetDimFactor(0.0f);
  second->Activate(false);
  second->Deactivate(false);
  EXPECT_NEAR(lights[2]->Intensity(), 0.3f, 1e-6f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "dim factor 0"));
}

// A count above the number of frames starts at index 1, not 0. A count of 0 or an empty frame list
// starts nothing and raises no finished event.
TEST_F(GogglesOverlayTest, TheFrameAnimationShowsTheLastFrames) {
  struct Case {
    int frames;
    int count;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {8, 3, {5, 6, 7}},
      {8, 20, {1, 2, 3, 4, 5, 6, 7}},
      {8, 0, {}},
      {0, 3, {}},  // no frames: nothing, nothing indexed
  };
  int finished = 0;
  goggles_->FrameAnimationFinished.Add(
      [&](engine::Object*, const engine::EventArgs&) { ++finished; });
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " of " << c.frames);
    goggles_->FrameTextures().clear();
    // Owns the textures for the length of the case, while the controller only refers to them; its
    // list is cleared at the start of the next case.
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    for (int i = 0; i < c.frames; ++i) {
      textures.push_back(engine::MakeObject<engine::Texture2D>());
      goggles_->FrameTextures().push_back(textures.back().get());
    }
    finished = 0;
    goggles_->PlayFrameAnimation(c.count);
    std::vector<int> shown;
    while (goggles_->IsFrameAnimationRunning()) {
      // The index is noted before time advances, so the list holds each frame that was on show,
      // beginning with the first.
      shown.push_back(goggles_->FrameIndex());
      Step(15);  // 0.25 s
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(finished, c.shown.empty() ? 0 : 1);
    // Drawing after the animation, or with no frames at all, must take the normal overlay path and
    // not read the frame list.
    goggles_->RenderOverlay(nullptr, nullptr);
  }
}

// The touches at the screen's centre have an offset of 0 and stay put in any mode, so those two
// cases mainly test the pass. In mode 3 no blit is expected.
TEST_F(GogglesOverlayTest, TouchesAreRemappedAndTheOverlayPassChosenByMode) {
  struct Case {
    int mode;
    engine::Vector2 touch;
    engine::Vector2 remapped;
    int pass;
  };
  // 2048 x 1536: d = (0.25, 0.25), v = (0.6667, 0.5), t = clamp(3 x 0.6944) = 1.6.
  const Case cases[] = {
      {0, {1536, 1152}, {0.5f + 1.05f * 0.25f, 0.5f + 1.03f * 0.25f}, 5},
      {1, {1536, 1152}, {0.5f + 0.25f * 1.08f, 0.5f + 0.25f * 1.048f}, 0},
      {2, {1024, 768}, {0.5f, 0.5f}, 6},
      {3, {1024, 768}, {0.5f, 0.5f}, -1},
  };
  EXPECT_EQ(goggles_->FilterTouchPosition({100, 200}), engine::Vector2(100, 200));  // off
  goggles_->Activate(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    GogglesController::SetOverlayMode(c.mode);
    engine::Vector2 p = goggles_->FilterTouchPosition(c.touch);
    EXPECT_NEAR(p.x, c.remapped.x * 2048.0f, 0.01f);
    EXPECT_NEAR(p.y, c.remapped.y * 1536.0f, 0.01f);
    // Moves on to a new frame, so the frame number below separates this case's blit from those of
    // earlier cases.
    Step();
    goggles_->RenderOverlay(nullptr, nullptr);
    // Keeps its -1 if no blit was recorded in this frame, which is what the unknown mode must
    // give.
    int pass = -1;
    for (const engine::GraphicsCommand& command : engine::GraphicsLog::Current()->Commands()) {
      if (command.kind == engine::GraphicsCommandKind::kBlit &&
          command.frame == engine::Time::FrameCount())
        pass = command.pass;
    }
    EXPECT_EQ(pass, c.pass);
  }
}

// The save is captured with the eyepiece on and passed through its XML form, so the test covers
// writing and reading as well as applying.
TEST_F(GogglesOverlayTest, AGameSavedWithTheEyepieceOnContinuesWithItOff) {
  goggles_->AddGoggles();
  // Obtaining the lens also selects it, so the save holds index 0.
  goggles_->AddLens("Red");
  goggles_->Activate(false);
  engine::Color dark = engine::RenderSettings::AmbientLight();
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;

  // A fresh game scene, as continuing the game loads it.
  goggles_->Deactivate(false);
  engine::Color start = engine::RenderSettings::AmbientLight();
  EXPECT_NEAR(dark.r, start.r * 0.2f, 1e-6f);
  // The state is moved away from the saved one, with Red lost and Blue selected, so the checks
  // below can pass only if loading really restores it.
  goggles_->RemoveLens("Red");
  goggles_->SelectLens(1);
  // Reset just before loading, so that only events raised by the load itself would be counted.
  events_ = 0;
  RegistrationOf(scene_)->ApplySceneState(*read);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_TRUE(goggles_->HasGoggles());
  EXPECT_TRUE(goggles_->IsLensObtained("Red"));
  EXPECT_FALSE(goggles_->IsLensObtained("Blue"));
  EXPECT_EQ(goggles_->SelectedLensIndex(), 0);
  EXPECT_EQ(events_, 0);
  // Loading also picks the overlay for the restored lens, in its 4:3 form because the screen is
  // still 2048 by 1536.
  EXPECT_EQ(LoadedName(), "Red43");
  // The light was dark at the moment of saving, yet loading must not bring that darkness back.
  EXPECT_NEAR(engine::RenderSettings::AmbientLight().r, start.r, 1e-6f);
}

}  // namespace
}  // namespace cindral
