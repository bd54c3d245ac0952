// The bloom effects' passes, from the blit log.
#include "game/rendering/BloomFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/BloomOptimisedFX.h"

namespace cindral {
namespace {

using engine::GraphicsCommandKind;
using engine::RenderTexture;
using Passes = std::vector<std::string>;

// The passes all share one name because the traces tell them apart by index alone. The count has
// to cover the highest index used: "SB" gets 11 so that SB10 exists.
std::unique_ptr<engine::Shader> MakeShader(const char* name, int passes) {
  auto shader = std::make_unique<engine::Shader>(name);
  shader->SetPasses(std::vector<std::string>(static_cast<size_t>(passes), "p"));
  return shader;
}

// Each blit of the log as "<shader><pass>", or "copy" for a plain one.
Passes Trace() {
  // Reads everything in the current log, so a caller clears the log first to see one render only.
  Passes out;
  for (const engine::GraphicsCommand* c :
       engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit))
    out.push_back(c->has_material ? c->material.shader + std::to_string(c->pass) : "copy");
  return out;
}

// Joins runs in the order given, so expected traces can be built from shared pieces such as
// kBlurPair.
Passes Concat(std::initializer_list<Passes> parts) {
  Passes out;
  for (const Passes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Puts a BloomFX with four shaders on an object. The short shader names become the prefixes in the
// traces, so "BL4" is pass 4 of the blur shader.
class BloomFXTest : public engine::testing::EngineTest {
 protected:
  // The shaders are set before Step(), because that first frame runs Start().
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    lens_ = MakeShader("LF", 1);
    blend_ = MakeShader("SB", 11);
    blur_ = MakeShader("BL", 5);
    bright_ = MakeShader("BP", 2);
    bloom_ = engine::GameObject::Create("Camera")->AddComponent<BloomFX>();
    bloom_->SetShaders(lens_.get(), blend_.get(), blur_.get(), bright_.get());
    Step();
  }

  // Renders once and returns that render's trace alone. The flip flag goes in as true so that a
  // write of false would show, and the check for leftover temporaries runs on every call.
  Passes Render() {
    engine::GraphicsLog::Current()->Clear();
    bool flip = true;
    bloom_->Render(&source_, &destination_, flip);
    EXPECT_TRUE(flip) << "bloom leaves the flip flag alone";
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0) << "every temporary back in the frame";
    return Trace();
  }

  // Owned here, since the effect is handed plain pointers.
  std::unique_ptr<engine::Shader> lens_, blend_, blur_, bright_;
  BloomFX* bloom_ = nullptr;
  // The quarter size that follows from this is 512 by 384.
  RenderTexture source_{2048, 1536};
  RenderTexture destination_{2048, 1536};
};

// One blur iteration is two blits with the same pass. The default of two iterations therefore
// shows as two of these pairs.
const Passes kBlurPair = {"BL4", "BL4"};

// The flare intensity is still 0 here, so neither trace holds flare passes. At quality 1 each blur
// pair is followed by a step that gathers its result, first a copy and then SB10; at quality 0 the
// pairs run back to back.
TEST_F(BloomFXTest, PassOrderOfBothQualities) {
  struct Case {
    int quality;
    Passes passes;
  };
  const Case cases[] = {
      {1, Concat({{"SB2", "SB2", "SB6", "BP1"},
                  kBlurPair,
                  {"copy"},
                  kBlurPair,
                  {"SB10"},
                  {"SB6", "copy", "SB1"}})},
      // Cheap: no clearing or accumulating into the quarter; the blurred bloom alone composites.
      {0, Concat({{"copy", "SB6", "BP1"}, kBlurPair, kBlurPair, {"SB1"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    bloom_->SetQuality(c.quality);
    EXPECT_EQ(Render(), c.passes);
  }
}

TEST_F(BloomFXTest, PassOrderOfTheFlareModes) {
  bloom_->SetLensFlareIntensity(1.0f);
  // The part of the full-quality trace before the flares, the same for each mode.
  const Passes front =
      Concat({{"SB2", "SB2", "SB6", "BP1"}, kBlurPair, {"copy"}, kBlurPair, {"SB10", "SB6"}});
  // Ends in two blur pairs, matching the default of two flare blur iterations.
  const Passes streaks = Concat({{"BL2", "BL3", "BL1", "BL1", "BL1"}, kBlurPair, kBlurPair});
  struct Case {
    int mode;
    Passes flares;
  };
  const Case cases[] = {
      {0, {"BP0", "BL4", "BL4", "LF0"}},
      {1, Concat({streaks, {"SB9"}})},
      {2, Concat({streaks, {"copy", "LF0", "SB9"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    bloom_->SetLensFlareMode(c.mode);
    EXPECT_EQ(Render(), Concat({front, c.flares, {"copy", "SB1"}}));
  }
  // No intensity, no flares.
  bloom_->SetLensFlareIntensity(0.0f);
  // Mode 2 is still set, so it is the intensity alone that removes the flares.
  EXPECT_EQ(Render(), Concat({front, {"copy", "SB1"}}));
}

TEST_F(BloomFXTest, BlurIterationsAreClampedAndStored) {
  struct Case {
    int set;
    int stored;
  };
  const Case cases[] = {{0, 1}, {15, 10}, {4, 4}};
  // At quality 0 BL4 comes from the bloom blur only, so its count is twice the iterations: 15 is
  // cut to 10 and gives 20 blits.
  bloom_->SetQuality(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    bloom_->SetBlurIterations(c.set);
    Passes passes = Render();
    // Read after Render(), because the setter itself does not clamp.
    EXPECT_EQ(bloom_->BlurIterations(), c.stored);
    EXPECT_EQ(std::count(passes.begin(), passes.end(), "BL4"), 2 * c.stored);
  }
}

TEST_F(BloomFXTest, TheOptimisedBloomWorksOnQuarterTexturesOfTheSourceFormat) {
  auto shader = MakeShader("BO", 6);
  auto* bloom = engine::GameObject::Create("Cheap")->AddComponent<BloomOptimisedFX>();
  bloom->SetShader(shader.get());
  // Starts as point filtering so that the bilinear check below proves the render changed it.
  source_.SetFilterMode(engine::FilterMode::kPoint);
  source_.SetFormat(engine::kRenderTextureARGBHalf);
  struct Case {
    int blur_type;
    int iterations;
    Passes passes;
  };
  // Type 0 blurs with passes 2 and 3, type 1 with 4 and 5, one pair per iteration. BO1 fills the
  // reduced texture and BO0 composites.
  const Case cases[] = {{0, 1, {"BO1", "BO2", "BO3", "BO0"}},
                        {1, 2, {"BO1", "BO4", "BO5", "BO4", "BO5", "BO0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iterations);
    bloom->SetBlurType(c.blur_type);
    bloom->SetBlurIterations(c.iterations);
    engine::GraphicsLog::Current()->Clear();
    bool flip = false;
    bloom->Render(&source_, &destination_, flip);
    EXPECT_EQ(Trace(), c.passes);
    EXPECT_EQ(source_.FilterMode(), engine::FilterMode::kBilinear);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  }
  // What it used sits idle in the pool: a quarter of the source, in the source's format.
  int allocations = RenderTexture::TemporaryAllocationCount();
  // The allocation count stays the same only if the pool already holds an idle texture that fits
  // this request, which is what proves the size and format.
  RenderTexture* quarter = RenderTexture::GetTemporary(512, 384, 0, engine::kRenderTextureARGBHalf);
  EXPECT_EQ(RenderTexture::TemporaryAllocationCount(), allocations);
  RenderTexture::ReleaseTemporary(quarter);
  // Disabling drops the material; the next render makes it again.
  bloom->SetEnabled(false);
  EXPECT_FALSE(bloom->HasMaterial());
  bool flip = false;
  // Called directly while the effect is still disabled, so the material comes back through
  // Render() and not through Start().
  bloom->Render(&source_, &destination_, flip);
  EXPECT_TRUE(bloom->HasMaterial());
}

}  // namespace
}  // namespace cindral
