// The post-effect controller, its followers on cameras and the mirror that makes them.
#include "game/rendering/PostFXController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXToggleFollower.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/posteffects/FogFX.h"
#include "game/scenefx/posteffects/HeatHazeFX.h"

namespace cindral {
namespace {

// Points at the running fixture's list and is null between tests, so Render checks it before
// recording.
std::vector<std::string>* g_drawn = nullptr;

// An effect that records its draws and the flip flag it was handed, and clears the flag.
template <int kTag, bool kDepth, bool kSwitched>
class TestEffect : public PostFXEffect {
 public:
  bool wants = false;
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override {
    // A draw by Plain is recorded as "1 flipped" when the flag is set and as "1" when it is clear.
    if (g_drawn) g_drawn->push_back(std::to_string(kTag) + (flip ? " flipped" : ""));
    // Clearing the shared flag is what leaves the next effect of the same image unflipped.
    flip = false;
    engine::Graphics::Blit(source, destination);
  }
  bool NeedsDepthTexture() const override { return kDepth; }
  bool IsSwitchedByController() const override { return kSwitched; }
  bool WantsEnabled() override { return wants; }
  static void RegisterType(engine::TypeBuilder<TestEffect>& t) { t.template Base<PostFXEffect>(); }
};
using Plain = TestEffect<1, false, false>;
using Deep = TestEffect<2, true, false>;
using Switched = TestEffect<3, false, true>;

class PostFXControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<Plain>("PostFXControllerTest.Plain");
    engine::TypeRegistry::Global().Register<Deep>("PostFXControllerTest.Deep");
    engine::TypeRegistry::Global().Register<Switched>("PostFXControllerTest.Switched");
    g_drawn = &drawn_;
    MakeScene("Game");
    rig_ = engine::GameObject::Create("Rig");
  }
  void TearDown() override {
    // Reset before the base teardown, so that a late draw cannot write to the list of a fixture
    // that is going away.
    g_drawn = nullptr;
    EngineTest::TearDown();
  }

  // Called only by tests that need a main camera; in the others Refresh runs its branch for a null
  // camera.
  engine::Camera* MakeMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    return object->AddComponent<engine::Camera>();
  }

  std::vector<std::string> drawn_;
  engine::GameObject* rig_ = nullptr;
};

// Deep is disabled yet still brings the depth texture, because Refresh asks each live effect
// whatever its state.
TEST_F(PostFXControllerTest, DepthIsAskedForWhenAnyEffectNeedsItEnabledOrNot) {
  engine::Camera* camera = MakeMainCamera();
  rig_->AddComponent<Plain>();
  Deep* deep = rig_->AddComponent<Deep>();
  // Added after the effects, so its Awake has to find them with GetComponents.
  auto* controller = rig_->AddComponent<PostFXController>();
  deep->SetEnabled(false);
  controller->Refresh();
  EXPECT_EQ(camera->DepthTextureMode(), engine::kDepthTextureDepth);
  EXPECT_FALSE(deep->Enabled()) << "not switched by the controller";

  // The table entry stays behind with an empty reference; Refresh skips it, and with only Plain
  // left the mode falls back to none.
  engine::DestroyImmediate(deep);
  controller->Refresh();
  EXPECT_EQ(camera->DepthTextureMode(), engine::kDepthTextureNone);
}

// Plain's wish is false throughout, so its staying enabled after the second refresh shows that the
// controller does not consult it.
TEST_F(PostFXControllerTest, OnlySwitchedEffectsTakeTheirWish) {
  Plain* plain = rig_->AddComponent<Plain>();
  Switched* switched = rig_->AddComponent<Switched>();
  auto* controller = rig_->AddComponent<PostFXController>();
  plain->SetEnabled(false);
  switched->wants = false;
  controller->Refresh();  // no main camera: nothing else changes
  EXPECT_FALSE(plain->Enabled());
  EXPECT_FALSE(switched->Enabled());
  switched->wants = true;
  plain->SetEnabled(true);
  controller->Refresh();
  EXPECT_TRUE(plain->Enabled());
  EXPECT_TRUE(switched->Enabled());
  EXPECT_FALSE(controller->FlipNextEffect());
}

// The first two cases meet all conditions. The third fails on the target texture, the fourth on
// anti-aliasing 0 and the last two on the platform alone.
TEST_F(PostFXControllerTest, FlipsOnlyOnWindowsOnScreenWithAntiAliasing) {
  struct Case {
    const char* platform;
    bool target_texture;
    int anti_aliasing;
    bool flip;
  };
  const Case cases[] = {
      {"WindowsPlayer", false, 2, true}, {"WindowsEditor", false, 4, true},
      {"WindowsPlayer", true, 2, false}, {"WindowsPlayer", false, 0, false},
      {"IPhonePlayer", false, 2, false}, {"OSXEditor", false, 8, false},
  };
  engine::Camera* camera = MakeMainCamera();
  engine::RenderTexture target(16, 16);
  for (const Case& c : cases) {
    // Set before the controller starts, because Start reads the platform once and keeps the
    // answer.
    GetWorld().MutableSettings().platform = c.platform;
    engine::GameObject* object = engine::GameObject::Create("Controller");
    auto* controller = object->AddComponent<PostFXController>();
    Step();  // starts it
    // Set after Step, so that the settings applied in Start cannot come between the case's value
    // and the refresh that reads it.
    GraphicsQualitySettings::Current().anti_aliasing = c.anti_aliasing;
    camera->SetTargetTexture(c.target_texture ? &target : nullptr);
    controller->Refresh();
    EXPECT_EQ(controller->FlipNextEffect(), c.flip)
        << c.platform << " " << c.target_texture << " " << c.anti_aliasing;
    // Removed at once, so that each case runs with a fresh controller that reads its own platform.
    engine::DestroyImmediate(object);
  }
  // The texture is local to this test, so the camera must not keep a pointer to it, whichever case
  // ran last.
  camera->SetTargetTexture(nullptr);
}

// No main camera is needed: Refresh sets anti-aliasing outside its camera checks. The setting
// itself stays 4, which is how the value returns once the eyepiece is off.
TEST_F(PostFXControllerTest, AntiAliasingIsOffWhileTheEyepieceIsOn) {
  auto* controller = rig_->AddComponent<PostFXController>();
  auto* goggles = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
  GraphicsQualitySettings::Current().anti_aliasing = 4;
  controller->Refresh();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4);
  goggles->Activate(false);
  controller->Refresh();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0);
  goggles->Deactivate(false);
  controller->Refresh();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4);
}

// Nothing here calls Refresh directly, so a changed anti-aliasing value after a Step shows that
// the mirror did.
TEST_F(PostFXControllerTest, TheMirrorRefreshesWhenTheEyepieceIsSwitched) {
  engine::Camera* camera = MakeMainCamera();
  rig_->AddComponent<PostFXController>();
  camera->GetGameObject()->AddComponent<PostFXStackMirror>();
  auto* goggles = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
  GraphicsQualitySettings::Current().anti_aliasing = 4;
  Step();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4);
  goggles->Activate(false);
  Step();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0);
  // A marker value: the eyepiece is still on, so a refresh would overwrite the 2 with 0. Its
  // survival shows that none ran.
  engine::QualitySettings::SetAntiAliasing(2);
  Step();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 2) << "no refresh while nothing switches";
  goggles->Deactivate(false);
  Step();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4);
  // The eyepiece is switched on again so that anti-aliasing is 0 before the goggles are destroyed;
  // the 4 at the end then needs a new refresh.
  goggles->Activate(false);
  Step();
  engine::DestroyImmediate(goggles->GetGameObject());
  Step();
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4) << "an eyepiece gone counts as off";
}

TEST_F(PostFXControllerTest, StartPassesThePermissionsOfTheSettings) {
  auto* zoom = rig_->AddComponent<ZoomFX>();
  auto* fog = rig_->AddComponent<FogFX>();
  auto* haze = rig_->AddComponent<HeatHazeFX>();
  // Added last, so that its Awake finds all three effects before Start hands them their
  // permissions.
  rig_->AddComponent<PostFXController>();
  GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  settings.use_metal = true;  // applying makes the permissions follow it
  // Runs the controller's Start, which applies the settings first and passes the permissions on
  // afterwards.
  Step();
  EXPECT_TRUE(zoom->QualityEnabled());
  EXPECT_TRUE(fog->QualityEnabled());
  EXPECT_TRUE(haze->QualityEnabled());
  EXPECT_TRUE(GraphicsQualitySettings::IsApplied());
}

TEST_F(PostFXControllerTest, FollowersSwitchWithTheirEffectAndDrawInComponentOrder) {
  engine::Camera* camera = MakeMainCamera();
  Plain* plain = rig_->AddComponent<Plain>();
  Deep* deep = rig_->AddComponent<Deep>();
  auto* controller = rig_->AddComponent<PostFXController>();
  auto* mirror = camera->GetGameObject()->AddComponent<PostFXStackMirror>();
  // The mirror makes its followers during this step; the lookup below would be too early without
  // it.
  Step();
  std::vector<PostFXToggleFollower*> followers =
      camera->GetGameObject()->GetComponents<PostFXToggleFollower>();
  ASSERT_EQ(followers.size(), 2u);
  EXPECT_EQ(followers[0]->Effect(), plain);
  EXPECT_EQ(followers[1]->Effect(), deep);

  // The effect raises EnabledChanged from OnDisable and the follower's handler runs inside that
  // call, so no Step is needed before the check.
  deep->SetEnabled(false);
  EXPECT_FALSE(followers[1]->Enabled()) << "in the same call";
  drawn_.clear();
  // Set by hand, since the conditions under which Refresh would set it are not arranged here.
  controller->FlipNextEffect() = true;
  Step();
  EXPECT_EQ(drawn_, (std::vector<std::string>{"1 flipped"}));
  deep->SetEnabled(true);
  EXPECT_TRUE(followers[1]->Enabled());
  drawn_.clear();
  controller->FlipNextEffect() = true;
  Step();
  // Plain draws first with the flag set and clears it, so Deep receives false and is recorded as a
  // bare "2".
  EXPECT_EQ(drawn_, (std::vector<std::string>{"1 flipped", "2"})) << "only the first flips";
  // A count of zero shows that drawing through two followers leaves no temporary texture
  // unreleased.
  EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
  (void)mirror;
}

TEST_F(PostFXControllerTest, AddEffectRegistersOnceAndRemakesTheMainCamerasFollowers) {
  EXPECT_EQ(PostFXController::AddEffect<Plain>(), nullptr) << "no controller";
  engine::Camera* camera = MakeMainCamera();
  Plain* plain = rig_->AddComponent<Plain>();
  rig_->AddComponent<PostFXController>();
  camera->GetGameObject()->AddComponent<PostFXStackMirror>();
  Step();
  // The registered effect comes back as it is; no second Plain is added to the rig.
  EXPECT_EQ(PostFXController::AddEffect<Plain>(), plain);
  Deep* deep = PostFXController::AddEffect<Deep>();
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->GetGameObject(), rig_);
  EXPECT_EQ(PostFXController::GetEffect<Deep>(), deep);
  // Fetched only after AddEffect, because that call removes the followers made earlier and creates
  // new ones. A count of 2 shows that no old one remains.
  std::vector<PostFXToggleFollower*> followers =
      camera->GetGameObject()->GetComponents<PostFXToggleFollower>();
  ASSERT_EQ(followers.size(), 2u);
  EXPECT_EQ(followers[0]->Effect(), plain);
  EXPECT_EQ(followers[1]->Effect(), deep);

  PostFXController::SetEffectEnabled<Deep>(false);
  EXPECT_FALSE(deep->Enabled());
  EXPECT_FALSE(followers[1]->Enabled());
  PostFXController::SetEffectEnabled<Switched>(true);  // not there: nothing
}

TEST_F(PostFXControllerTest, WithoutTheControllerFollowersCopyTheImage) {
  engine::Camera* camera = MakeMainCamera();
  rig_->AddComponent<Plain>();
  rig_->AddComponent<PostFXController>();
  camera->GetGameObject()->AddComponent<PostFXStackMirror>();
  Step();
  // Only the controller goes; the effect and its follower stay, so the follower still gets the
  // camera's image.
  engine::DestroyImmediate(rig_->GetComponent<PostFXController>());
  EXPECT_EQ(PostFXController::Instance(), nullptr);
  drawn_.clear();
  // Two steps, so that the single warning expected below also proves that the follower does not
  // repeat it.
  Step(2);
  EXPECT_TRUE(drawn_.empty());
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 1u);
  // No material means a plain copy, as opposed to an effect's draw.
  EXPECT_FALSE(blits[0]->has_material);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();

  // With the effect gone its follower is off: the image is left as it is.
  engine::DestroyImmediate(rig_);
  Step();
  EXPECT_TRUE(engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit).empty());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
