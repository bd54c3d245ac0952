// The zoom's ramps and switching, and the flip protocol through zoom and vignette.
#include "game/rendering/ZoomFX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/VignettePostEffect.h"

namespace cindral {
namespace {

// Ten steps make one second, which the step counts below rely on.
constexpr float kDt = 0.1f;

class ZoomFXTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    shader_ = std::make_unique<engine::Shader>("Zoom");
    // The order matters: ZoomFX draws pass 0 normally and pass 1 when the flip flag is set.
    shader_->SetPasses({"upright", "flipped"});
    rig_ = engine::GameObject::Create("Rig");
    zoom_ = rig_->AddComponent<ZoomFX>();
    zoom_->SetShader(shader_.get());
    // The maximum also sets the ramp rates: 0.2 per second for a 3 s zoom in, and 1.5 per second
    // for the default 0.4 s release.
    zoom_->SetMaxAmount(0.6f);
  }

  // SetShader takes a raw pointer, so the fixture owns the shader.
  std::unique_ptr<engine::Shader> shader_;
  engine::GameObject* rig_ = nullptr;
  ZoomFX* zoom_ = nullptr;
};

// Follows one effect through refusal, permission, a partial ramp, release and a second zoom, so
// each part starts from the state the last one left.
TEST_F(ZoomFXTest, RampsInOverTheGivenTimeAndOutAtTheReleaseRate) {
  EXPECT_FALSE(zoom_->Enabled()) << "off after waking";
  zoom_->ZoomTo(3.0f);
  // ZoomTo returns before it stores the request, so the refused call has no effect once permission
  // comes.
  EXPECT_FALSE(zoom_->IsRequested()) << "no quality permission";
  zoom_->SetQualityEnabled(true);
  EXPECT_TRUE(zoom_->Enabled());
  // The permission enabled the effect, but the target and the strength are both 0, so a single
  // Update turns it off.
  Step(1, kDt);
  EXPECT_FALSE(zoom_->Enabled()) << "nothing asked: the amount is 0";

  zoom_->ZoomTo(3.0f);
  Step(15, kDt);  // 1.5 s: half way
  EXPECT_NEAR(zoom_->Amount(), 0.3f, 1e-4f);
  zoom_->Release();
  Step(1, kDt);  // down at 0.6 / 0.4 per second
  EXPECT_NEAR(zoom_->Amount(), 0.15f, 1e-4f);
  // The remaining 0.15 is exactly one step of the release rate, so the strength falls below
  // kOffAmount and the effect switches itself off.
  Step(1, kDt);
  EXPECT_NEAR(zoom_->Amount(), 0.0f, 1e-6f);
  EXPECT_FALSE(zoom_->Enabled());

  // Switching itself off does not take the permission away, so a new request enables the effect
  // again.
  zoom_->ZoomTo(3.0f);
  // 4 s is longer than the 3 s ramp; the extra steps show that the strength stays at its target
  // instead of passing it.
  Step(40, kDt);
  EXPECT_FLOAT_EQ(zoom_->Amount(), 0.6f) << "held at the maximum";
  EXPECT_TRUE(zoom_->Enabled());
}

// Covers the two ends of the ramp rule: a time of 0 or less sets the strength directly, and a
// maximum of 0 gives a target below kOffAmount, so the effect stops after one Update.
TEST_F(ZoomFXTest, NoTimeJumpsAndNoMaximumStopsAtOnce) {
  struct Case {
    float max_amount;
    float time;
    float amount;
    bool enabled;
  };
  // The last row combines both: the jump lands on a maximum of 0, so the strength stays 0 and the
  // effect goes off.
  const Case cases[] = {{0.6f, 0.0f, 0.6f, true},
                        {0.6f, -1.0f, 0.6f, true},
                        {0.0f, 3.0f, 0.0f, false},
                        {0.0f, 0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    // These effects get no shader, so the ramp is also shown to work without a material.
    auto* zoom = engine::GameObject::Create("Zoom")->AddComponent<ZoomFX>();
    zoom->SetQualityEnabled(true);
    zoom->SetMaxAmount(c.max_amount);
    zoom->ZoomTo(c.time);
    Step(1, kDt);
    EXPECT_FALSE(std::isnan(zoom->Amount())) << c.max_amount << " " << c.time;
    EXPECT_FLOAT_EQ(zoom->Amount(), c.amount) << c.max_amount << " " << c.time;
    EXPECT_EQ(zoom->Enabled(), c.enabled) << c.max_amount << " " << c.time;
  }
}

// Checks the centre first without a target and then with one, on the same running effect.
TEST_F(ZoomFXTest, TheCentreIsTheTargetsViewportPointOrTheMiddle) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition(engine::Vector3(0, 0, -10));
  zoom_->SetQualityEnabled(true);
  // The request is never released, so the strength stays above zero and Update goes on writing the
  // centre.
  zoom_->ZoomTo(1.0f);
  Step(2, kDt);
  int centre = engine::Shader::PropertyToID("_Center");
  EXPECT_EQ(zoom_->ZoomMaterial()->GetVector(centre), engine::Vector4(0.5f, 0.5f, 0, 0));
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->GetTransform()->SetPosition(engine::Vector3(2, 1, 0));
  zoom_->SetTarget(target->GetTransform());
  Step(1, kDt);
  // The expected centre comes from the same camera call that Update makes, so the test does not
  // depend on the projection's numbers.
  engine::Vector3 point = camera->WorldToViewportPoint(engine::Vector3(2, 1, 0));
  EXPECT_EQ(zoom_->ZoomMaterial()->GetVector(centre), engine::Vector4(point.x, point.y, 0, 0));
}

// Runs both orders of the two effects. The first effect to see the flag uses it up: the zoom by
// drawing its flipped pass, the vignette by clearing it.
TEST_F(ZoomFXTest, OnlyTheFirstFlippingEffectFlipsAndTheVignetteEndsIt) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  // Declared outside the loop, so it outlives the effects of both cases.
  engine::Shader vignette_shader("Vignette");
  vignette_shader.SetPasses({"vignette"});
  struct Case {
    bool vignette_first;
    int zoom_pass;
  };
  // With the zoom first it finds the flag set and draws pass 1; with the vignette first the flag
  // is already cleared and the zoom draws pass 0.
  for (Case c : {Case{false, 1}, Case{true, 0}}) {
    engine::GameObject* object = engine::GameObject::Create("Effects");
    VignettePostEffect* vignette = nullptr;
    // The order in which the components are added is what differs between the cases, and the blits
    // are expected in that order.
    if (c.vignette_first) vignette = object->AddComponent<VignettePostEffect>();
    ZoomFX* zoom = object->AddComponent<ZoomFX>();
    if (!c.vignette_first) vignette = object->AddComponent<VignettePostEffect>();
    vignette->SetShader(&vignette_shader);
    zoom->SetShader(shader_.get());
    zoom->SetMaxAmount(1.0f);
    auto* controller = object->AddComponent<PostFXController>();
    auto* mirror = eye->AddComponent<PostFXStackMirror>();
    Step(1, kDt);
    zoom->SetQualityEnabled(true);
    zoom->ZoomTo(1.0f);
    // Set just before the step whose blits are checked.
    controller->FlipNextEffect() = true;
    Step(1, kDt);
    std::vector<int> passes;
    std::vector<std::string> shaders;
    for (const auto* blit :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit)) {
      shaders.push_back(blit->material.shader);
      passes.push_back(blit->pass);
    }
    std::vector<std::string> order = c.vignette_first
                                         ? std::vector<std::string>{"Vignette", "Zoom"}
                                         : std::vector<std::string>{"Zoom", "Vignette"};
    // Comparing whole lists also proves that no further blit was logged, so the index below does
    // find the zoom.
    EXPECT_EQ(shaders, order);
    EXPECT_EQ(passes[c.vignette_first ? 1 : 0], c.zoom_pass);
    EXPECT_FALSE(controller->FlipNextEffect());
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
    // The camera object is shared by both cases, so the mirror and its effects must go before the
    // next case adds its own.
    PostFXStackMirror::RemoveEffects(mirror);
    engine::DestroyImmediate(mirror);
    engine::DestroyImmediate(object);
  }
  // The vignette logs an error when it has no material, so this also shows that it drew with its
  // shader.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
