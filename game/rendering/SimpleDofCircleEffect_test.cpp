// Depth of field: its four permissions, the fade, the blur modes and the flip protocol.
#include "game/rendering/SimpleDofCircleEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

constexpr float kDt = 0.1f;

// Fixture with one effect whose two shaders are bare lists of passes, so a render can be checked
// by the order of its blits. Permissions and fade are tested through Step in frames of 0.1 s,
// which at the default fade time move the amount by 0.2. The blur modes are tested by calling
// Render directly, which works although the effect is disabled.
class SimpleDofCircleEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    composite_ = std::make_unique<engine::Shader>("DofComposite");
    // The pass lists reach as far as the highest indices Render can use: 5 in the composite shader
    // and 4 in the blur shader.
    composite_->SetPasses({"c0", "c1", "c2", "c3", "c4", "c5"});
    blur_ = std::make_unique<engine::Shader>("DofBlur");
    blur_->SetPasses({"b0", "b1", "b2", "b3", "b4"});
    dof_ = engine::GameObject::Create("Rig")->AddComponent<SimpleDofCircleEffect>();
    // Set before the step, so that Start already finds both shaders when it makes the materials.
    dof_->SetShaders(composite_.get(), blur_.get());
    Step(1, kDt);
  }

  // "shader:pass" of every blit of one render, and the temporaries left.
  std::vector<std::string> RenderOnce(bool& flip) {
    engine::GraphicsLog::Current()->Clear();
    engine::RenderTexture source(64, 48);
    source.SetName("Image");
    engine::RenderTexture destination(64, 48);
    dof_->Render(&source, &destination, flip);
    std::vector<std::string> out;
    // Dropping three characters removes the "Dof" of both shader names: pass 3 of "DofBlur"
    // becomes "Blur3". A shader with a name shorter than that would make substr throw.
    for (const auto* blit :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit))
      out.push_back(blit->material.shader.substr(3) + std::to_string(blit->pass));
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
    return out;
  }

  std::unique_ptr<engine::Shader> composite_;
  std::unique_ptr<engine::Shader> blur_;
  SimpleDofCircleEffect* dof_ = nullptr;
};

// Quality is the one permission that starts as false, so granting focus alone changes nothing.
// After that, taking away any one of the others is enough to switch the effect off.
TEST_F(SimpleDofCircleEffectTest, RunsOnlyWithEveryPermission) {
  EXPECT_FALSE(dof_->Enabled()) << "no quality permission yet";
  dof_->SetFocusEnabled(true);
  EXPECT_FALSE(dof_->Enabled());
  dof_->SetQualityAllowed(true);
  EXPECT_TRUE(dof_->Enabled());
  dof_->SetGogglesAllowed(false);
  EXPECT_FALSE(dof_->Enabled());
  dof_->SetGogglesAllowed(true);
  dof_->SetOwnAllowed(false);
  EXPECT_FALSE(dof_->Enabled());
  dof_->SetOwnAllowed(true);
  EXPECT_TRUE(dof_->Enabled());
}

TEST_F(SimpleDofCircleEffectTest, FadesInAndOutAndEasesOnlyWhileFaded) {
  dof_->SetQualityAllowed(true);
  dof_->SetFocusDistance(7.0f);
  dof_->SetFocusStrength(2.0f);
  dof_->SetFocusEnabled(true);
  Step(1, kDt);
  // One step of 0.1 / 0.5 = 0.2. The amount was 0 before it, so the focus jumps to 7 instead of
  // easing.
  EXPECT_FLOAT_EQ(dof_->Amount(), 0.2f);
  EXPECT_FLOAT_EQ(dof_->FocusDistance(), 7.0f) << "the first frame takes the target at once";
  EXPECT_FLOAT_EQ(dof_->FocusRange(), 2.0f);
  dof_->SetFocusDistance(9.0f);
  Step(1, kDt);
  // Already visible now, so the focus covers 0.1 * 4 = 0.4 of the way from 7 to 9 and reaches 7.8.
  EXPECT_FLOAT_EQ(dof_->FocusDistance(), 7.0f + 2.0f * 0.4f) << "eased at 4 per second";
  Step(5, kDt);
  EXPECT_FLOAT_EQ(dof_->Amount(), 1.0f);

  dof_->ClearFocus();
  EXPECT_TRUE(dof_->Enabled()) << "fades out first";
  // Three steps down from 1 leave 0.4; the renewed request then climbs from there to 0.6 rather
  // than starting again at 0.
  Step(3, kDt);
  EXPECT_NEAR(dof_->Amount(), 0.4f, 1e-5f);
  dof_->SetFocusEnabled(true);  // back in from where it is
  Step(1, kDt);
  EXPECT_NEAR(dof_->Amount(), 0.6f, 1e-5f);
  dof_->ClearFocus();
  // Two steps leave about 0.2, still enabled. The next brings the amount to about 0 and one more
  // takes it below, so two further frames are sure to switch the effect off, whichever way the
  // rounding falls.
  Step(2, kDt);
  EXPECT_TRUE(dof_->Enabled());
  Step(2, kDt);
  EXPECT_FALSE(dof_->Enabled());
  EXPECT_FLOAT_EQ(dof_->Amount(), 0.0f);
  EXPECT_FALSE(dof_->HasFocusPermission());
}

TEST_F(SimpleDofCircleEffectTest, BlursByModeAndFlipsTheFirstImageOnly) {
  struct Case {
    int mode;
    bool metal;
    std::vector<std::string> blits;
    int mode_after;
  };
  // Mode 0 blurs in two rounds of passes 3 and 4, mode 1 in one, and mode 2 leaves the blur shader
  // alone. The third row is the one where the mode changes: 1 without Metal becomes 2 before
  // anything is drawn.
  const Case cases[] = {
      {0, false, {"Blur0", "Blur3", "Blur4", "Blur3", "Blur4", "Composite4"}, 0},
      {1, true, {"Blur0", "Blur3", "Blur4", "Composite4"}, 1},
      {1, false, {"Composite2", "Composite3", "Composite4"}, 2},
      {2, true, {"Composite2", "Composite3", "Composite4"}, 2},
  };
  for (const Case& c : cases) {
    SimpleDofCircleEffect::SetMode(c.mode);
    GraphicsQualitySettings::Current().use_metal = c.metal;
    bool flip = true;
    EXPECT_EQ(RenderOnce(flip), c.blits) << c.mode << " " << c.metal;
    EXPECT_FALSE(flip);
    EXPECT_EQ(SimpleDofCircleEffect::Mode(), c.mode_after) << c.mode << " " << c.metal;
    // The first render has cleared flip, so the same variable now selects composite pass 0 instead
    // of 4.
    std::vector<std::string> again = RenderOnce(flip);
    EXPECT_EQ(again.back(), "Composite0") << "not flipped";
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// No composite shader is assigned, so no composite material can be made. The single blit without a
// material is the plain copy, and flip remains set because the copy does not use it up.
TEST_F(SimpleDofCircleEffectTest, WithoutShadersTheImageIsCopied) {
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<SimpleDofCircleEffect>();
  engine::RenderTexture source(8, 8);
  engine::RenderTexture destination(8, 8);
  bool flip = true;
  bare->Render(&source, &destination, flip);
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_FALSE(blits[0]->has_material);
  EXPECT_TRUE(flip) << "left for the next effect";
}

}  // namespace
}  // namespace cindral
