// The combined effect stack's passes and switches, and the gamma effect.
#include "game/rendering/QMPostFXStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GammaEffect.h"

namespace cindral {
namespace {

class QMPostFXStackTest : public engine::testing::EngineTest {
 protected:
  // The types are registered and the scene gets the stack's own name before a test adds a
  // component; in any other scene OnEnable would switch the stack off. Six passes are declared
  // because Render uses the indices 0 to 5.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene(QMPostFXStack::kSceneName);
    shader_ = std::make_unique<engine::Shader>("Stack");
    shader_->SetPasses({"p0", "p1", "p2", "p3", "p4", "p5"});
  }

  // The passes of one render (-1 for a plain copy); the temporaries must be back.
  std::vector<int> Passes(PostFXEffect* effect) {
    // Drops what earlier renders logged, so that only this call's blits are counted.
    engine::GraphicsLog::Current()->Clear();
    engine::RenderTexture source(64, 32);
    engine::RenderTexture destination(64, 32);
    // Starts as true so that an effect which clears the flag is caught.
    bool flip = true;
    effect->Render(&source, &destination, flip);
    EXPECT_TRUE(flip) << "left alone";
    std::vector<int> out;
    for (const auto* blit :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit))
      out.push_back(blit->has_material ? blit->pass : -1);
    // The count covers all temporaries, so a bloom texture that Render failed to release shows up
    // here.
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
    return out;
  }

  // The fixture owns the shader; the stacks only refer to it.
  std::unique_ptr<engine::Shader> shader_;
};

// Pass 0 closes each case. Bloom puts pass 1 before it, plus one pair per iteration: 2 and 3 for
// the standard blur, 4 and 5 for kSgx. Two iterations therefore give 1, 2, 3, 2, 3, 0, and zero
// iterations only 1, 0.
TEST_F(QMPostFXStackTest, DrawsBloomPassesThenTheStackPass) {
  struct Case {
    bool bloom;
    int iterations;
    QMBlurType blur;
    std::vector<int> passes;
  };
  const Case cases[] = {
      {false, 1, QMBlurType::kStandard, {0}},
      {true, 0, QMBlurType::kStandard, {1, 0}},
      {true, 2, QMBlurType::kStandard, {1, 2, 3, 2, 3, 0}},
      {true, 1, QMBlurType::kSgx, {1, 4, 5, 0}},
  };
  for (const Case& c : cases) {
    auto* stack = engine::GameObject::Create("Stack")->AddComponent<QMPostFXStack>();
    stack->SetShader(shader_.get());
    stack->SetFeatures(c.bloom, false, false, false, false);
    stack->SetBlurIterations(c.iterations);
    stack->SetBlurType(c.blur);
    EXPECT_EQ(Passes(stack), c.passes) << c.bloom << " " << c.iterations;
  }
}

TEST_F(QMPostFXStackTest, FeaturesSetTheirKeywordsAndFisheyeFollowsTheAspect) {
  auto* stack = engine::GameObject::Create("Stack")->AddComponent<QMPostFXStack>();
  stack->SetShader(shader_.get());
  stack->SetFeatures(true, false, true, true, false);
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kBloomKeyword));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kSaturationKeyword));
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kVignettingKeyword));
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kFisheyeKeyword));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kChromaticAberrationKeyword));

  // Two toggles return to the off state set above, while the log must show both steps.
  stack->ToggleSaturation();
  stack->ToggleSaturation();
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled(QMPostFXStack::kSaturationKeyword));
  EXPECT_FALSE(stack->SaturationOn());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "saturation on"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "saturation off"));

  stack->SetFisheyeStrength(0.1f, 0.2f);
  // The fisheye vector is uploaded only inside Render, so one render has to run before it can be
  // read. The 64x32 source makes the aspect 2, which is the extra factor expected in x.
  Passes(stack);
  engine::Vector4 fisheye = stack->StackMaterial()->GetVector("_Fisheye");
  EXPECT_FLOAT_EQ(fisheye.x, 0.1f * 2.0f * 0.15625f);
  EXPECT_FLOAT_EQ(fisheye.y, 0.2f * 0.15625f);
  EXPECT_FLOAT_EQ(fisheye.z, fisheye.x);
  // Keywords are global, so they are switched off here rather than left on for whichever test runs
  // next.
  stack->SetFeatures(false, false, false, false, false);
}

TEST_F(QMPostFXStackTest, RunsOnlyInTheGameSceneAndDropsItsMaterialWhenOff) {
  auto* stack = engine::GameObject::Create("Stack")->AddComponent<QMPostFXStack>();
  stack->SetShader(shader_.get());
  EXPECT_TRUE(stack->Enabled());
  // Rendering makes sure there is a material, so the later null check proves that disabling
  // dropped it.
  Passes(stack);
  ASSERT_NE(stack->StackMaterial(), nullptr);
  stack->SetEnabled(false);
  EXPECT_EQ(stack->StackMaterial(), nullptr);

  MakeScene("Other");
  auto* elsewhere = engine::GameObject::Create("Stack")->AddComponent<QMPostFXStack>();
  EXPECT_FALSE(elsewhere->Enabled());
  // Without a shader the image goes through, with one error.
  EXPECT_EQ(Passes(elsewhere), std::vector<int>{-1});
  // A second render of the same stack must add no second error. Render is called directly, so it
  // runs although the component is disabled.
  Passes(elsewhere);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(QMPostFXStackTest, GammaCopiesAtOneAndAtUnusableLevels) {
  engine::Shader gamma_shader(GammaEffect::kShaderName);
  gamma_shader.SetPasses({"gamma"});
  struct Case {
    float stored;
    std::vector<int> passes;
    float inverse;
  };
  // 1.00005 counts as 1 and is copied without a warning, while 2 is drawn with the inverse 1 / 2 =
  // 0.5. Zero, a negative level, NaN and infinity are copied as well, and these four give the
  // warnings counted below.
  const Case cases[] = {
      {1.00005f, {-1}, 0.0f}, {2.0f, {0}, 0.5f}, {0.0f, {-1}, 0.0f},
      {-1.0f, {-1}, 0.0f},    {NAN, {-1}, 0.0f}, {INFINITY, {-1}, 0.0f},
  };
  for (const Case& c : cases) {
    auto* gamma = engine::GameObject::Create("Gamma")->AddComponent<GammaEffect>();
    gamma->SetLevel(c.stored);
    EXPECT_EQ(Passes(gamma), c.passes) << c.stored;
    // Rendering twice shows that the warning comes once per effect, not once per frame.
    Passes(gamma);
    if (c.inverse > 0.0f) {
      EXPECT_FLOAT_EQ(gamma->GammaMaterial()->GetFloat("_InverseGamma"), c.inverse);
    }
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 4) << "once per effect";

  engine::PlayerPrefs::SetFloat(GammaEffect::kLevelKey, 2.0f);
  auto* stored = engine::GameObject::Create("Gamma")->AddComponent<GammaEffect>();
  EXPECT_FLOAT_EQ(stored->Level(), 2.0f) << "read at wake";
  // Under another name the shader is no longer found, so an effect created from here on can only
  // copy.
  gamma_shader.SetName("Renamed");
  auto* bare = engine::GameObject::Create("Gamma")->AddComponent<GammaEffect>();
  EXPECT_EQ(Passes(bare), std::vector<int>{-1});
  Passes(bare);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();

  // With the key gone, Reload takes its argument, 1.5, as the level. Once 0.8 has been saved, the
  // same call returns 0.8 and ignores the argument.
  engine::PlayerPrefs::DeleteKey(GammaEffect::kLevelKey);
  bare->Reload(1.5f);
  EXPECT_FLOAT_EQ(bare->Level(), 1.5f);
  bare->SetLevel(0.8f);
  bare->Save();
  bare->Reload(1.5f);
  EXPECT_FLOAT_EQ(bare->Level(), 0.8f);
}

}  // namespace
}  // namespace cindral
